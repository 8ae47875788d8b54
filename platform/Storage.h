#pragma once
// The game's files. The read-only data (the levels, the cues) lie in the data
// folder; the player's own files (the record) in the player's folder. In a
// game folder both are the current folder. Whoever reads a file gets its
// bytes; whoever saves one hands over all of its bytes at once.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

class Storage {
 public:
  virtual ~Storage() = default;

  // The beginning of a data file ("Levels.dat", "Sound/step.wav"), at most
  // `maxBytes` of it; nothing when it cannot be opened or read (a folder).
  virtual std::optional<std::string> ReadData(const std::string& name, std::size_t maxBytes) = 0;
  // Where a data file lies, for a reader that opens it on its own.
  virtual std::filesystem::path DataPath(const std::string& name) const = 0;

  // The same for a file of the player's ("Rec.dat").
  virtual std::optional<std::string> ReadPlayerFile(const std::string& name, std::size_t maxBytes) = 0;
  // Replaces a file of the player's with `bytes` as a whole. False when that
  // failed; the old file is then as it was.
  virtual bool SavePlayerFile(const std::string& name, const std::string& bytes) = 0;
};

// The current folder as a game folder, whatever folder that is at each read.
Storage& CurrentFolderStorage();

}  // namespace platform
