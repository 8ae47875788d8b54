#pragma once
// The player's own game folder: the installed game is read-only, so each player
// plays in a folder of their own that holds the record and fresh copies of the
// levels and sounds.
#include <filesystem>
#include <string>

namespace launcher {

// $XDG_DATA_HOME/tarvik, or ~/.local/share/tarvik when it is unset or not an
// absolute path; empty when there is no home folder either.
std::filesystem::path PlayerFolder();

// Makes `folder` ready to play in: creates it, copies Levels.dat and Sound/ from
// `shipped` every time (an upgrade brings its levels) and Rec.dat only when the
// folder has none (the record survives). False with a message for the player
// in `error` when the folder cannot be made or written.
bool PrepareFolder(const std::filesystem::path& shipped, const std::filesystem::path& folder,
                   std::string* error);

}  // namespace launcher
