#pragma once
// The game's files on disk, and where they are.
//
// When the current folder holds "Levels.dat" it is a game folder: everything
// is read and written there. Otherwise the program is an installed one: the
// data comes from the installed data folder found relative to the program
// (../share/tarvik on Linux, the program's own folder on Windows, /data in the
// browser), and the player's files live in the player's folder
// ($XDG_DATA_HOME/tarvik or ~/.local/share/tarvik, %APPDATA%\Tarvik, /player
// in the browser), which starts with copies of the shipped ones.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Storage.h"

namespace platform {

// What the rule looks at.
struct Surroundings {
  std::filesystem::path Current;        // the current folder
  std::filesystem::path ProgramFolder;  // the folder the program lies in; empty when unknown
  // The environment's word on the player's folder; empty when unset.
  std::filesystem::path XdgDataHome, Home;  // Linux
  std::filesystem::path AppData;            // Windows
};
// This process's surroundings.
Surroundings ThisProcess();

struct GameFolders {
  std::filesystem::path Data;    // read-only: the levels and the cues
  std::filesystem::path Player;  // the record; empty when there is no home to keep it in
  bool InGameFolder = false;     // both are the current folder
};
GameFolders FindGameFolders(const Surroundings& around);

// Why the player's folder cannot hold the record.
enum class FolderFault { None, NoHome, CannotMake, CannotWrite };
// Makes the player's folder when it is missing and gives it a copy of the
// shipped data file `seeded` when it has none of its own; anything of that
// name, a link to a missing file too, is the player's and stays. Then makes
// sure a save can write there. A game folder needs nothing of this.
FolderFault PreparePlayerFolder(const GameFolders& folders, const std::string& seeded);

// A file name the player typed, UTF-8 on every system, as the file system
// takes it (on Windows a plain string would be read in the local code page).
inline std::filesystem::path PathFromUtf8(const std::string& name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The beginning of the file, at most `maxBytes` of it; nothing when it cannot
// be opened or read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes);
// Writes `bytes` beside `path` under a name of this process's own, flushes
// them to the disk and renames the new file over the old, which keeps its
// permission bits. A link is followed, so the link stays and the file it leads
// to is replaced; a link that leads nowhere is a failure. False on any
// failure, and then the old file is as it was.
bool SaveFileAtomically(const std::filesystem::path& path, const std::string& bytes);
// The name SaveFileAtomically writes first, beside `target`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);
// A save of `file` can write beside it (tried with an empty file under that name).
bool CanWriteBeside(const std::filesystem::path& file);

class FileStorage final : public Storage {
 public:
  explicit FileStorage(GameFolders folders) : folders_(std::move(folders)) {}

  std::optional<std::string> ReadData(const std::string& name, std::size_t maxBytes) override;
  std::filesystem::path DataPath(const std::string& name) const override;
  std::optional<std::string> ReadPlayerFile(const std::string& name, std::size_t maxBytes) override;
  bool SavePlayerFile(const std::string& name, const std::string& bytes) override;

 private:
  GameFolders folders_;
};

}  // namespace platform
