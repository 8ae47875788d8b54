#include "platform/FileStorage.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <system_error>

#include "platform/FileStorageSystem.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Where a save goes: the file itself, or the one a link leads to. Nothing
// when a link leads nowhere: replacing it would lose the player's way to a
// record kept elsewhere (a disk that is not mounted, say).
std::optional<fs::path> SaveTarget(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  if (!fs::exists(path, error)) return std::nullopt;
  fs::path target = fs::canonical(path, error);
  if (error) return std::nullopt;
  return target;
}

// Writes the whole of `bytes` into a new file and flushes it to the disk;
// false on any failure, the closing included.
bool WriteNewFile(const fs::path& path, const std::string& bytes, std::optional<Permissions> permissions) {
  std::FILE* file = OpenFile(path, true);
  if (!file) return false;
  bool written = !permissions || SetPermissions(file, *permissions);
  written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && written;
  written = std::fflush(file) == 0 && written;
  written = FlushToDisk(file) && written;
  written = std::fclose(file) == 0 && written;
  return written;
}

}  // namespace

GameFolders FindGameFolders(const Surroundings& around) {
  GameFolders folders;
  std::error_code error;
  if (fs::exists(fs::symlink_status(around.Current / "Levels.dat", error))) {
    folders.Data = folders.Player = around.Current;
    folders.InGameFolder = true;
    return folders;
  }
  FindInstalledFolders(around, folders);
  return folders;
}

FolderFault PreparePlayerFolder(const GameFolders& folders, const std::string& seeded) {
  if (folders.InGameFolder) return FolderFault::None;
  if (folders.Player.empty()) return FolderFault::NoHome;
  std::error_code error;
  fs::create_directories(folders.Player, error);
  if (error || !fs::is_directory(folders.Player, error)) return FolderFault::CannotMake;

  const fs::path own = folders.Player / seeded;
  // (A name that is not there is also an error to std::filesystem.)
  if (!folders.Data.empty() && fs::symlink_status(own, error).type() == fs::file_type::not_found) {
    // The first start: the shipped file. Without one the game says what is missing.
    const auto shipped = ReadWholeFile(folders.Data / seeded, std::numeric_limits<std::size_t>::max());
    if (shipped) return SaveFileAtomically(own, *shipped) ? FolderFault::None : FolderFault::CannotWrite;
  }
  return CanWriteBeside(own) ? FolderFault::None : FolderFault::CannotWrite;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::size_t maxBytes) {
  File file(OpenFile(path, false));
  if (!file) return std::nullopt;
  // Read in place into room for the whole file (and the byte that finds its
  // end): the level file is megabytes, and a string grown chunk by chunk
  // copied it over and over into fresh memory. A file of unknown size (a pipe)
  // grows a chunk at a time.
  constexpr std::size_t Chunk = 1 << 16;
  std::string bytes;
  std::error_code unknown;
  const std::uintmax_t size = fs::file_size(path, unknown);
  if (!unknown) bytes.reserve(std::size_t(std::min<std::uintmax_t>(size, maxBytes)) + 1);
  while (bytes.size() < maxBytes) {
    const std::size_t have = bytes.size();
    const std::size_t room = bytes.capacity() > have ? bytes.capacity() - have : Chunk;
    const std::size_t wanted = std::min(room, maxBytes - have);
    bytes.resize(have + wanted);
    const std::size_t read = std::fread(bytes.data() + have, 1, wanted, file.get());
    bytes.resize(have + read);
    if (read < wanted) break;
  }
  // A folder opens on some systems but cannot be read.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

fs::path TemporaryPathFor(const fs::path& target) {
  fs::path name = target.filename();
  name += "." + std::to_string(ProcessId()) + ".new";
  return target.parent_path() / name;
}

bool CanWriteBeside(const fs::path& file) {
  const fs::path probe = TemporaryPathFor(file);
  const bool written = WriteNewFile(probe, "", std::nullopt);
  std::error_code ignored;
  fs::remove(probe, ignored);
  return written;
}

bool SaveFileAtomically(const fs::path& path, const std::string& bytes) {
  const std::optional<fs::path> target = SaveTarget(path);
  if (!target) return false;
  // The old file stays until the new one is wholly on disk beside it.
  const fs::path part = TemporaryPathFor(*target);
  if (WriteNewFile(part, bytes, PermissionsOf(*target)) && PutInPlace(part, *target)) return true;
  std::error_code ignored;
  fs::remove(part, ignored);
  return false;
}

std::optional<std::string> FileStorage::ReadData(const std::string& name, std::size_t maxBytes) {
  return ReadWholeFile(DataPath(name), maxBytes);
}

fs::path FileStorage::DataPath(const std::string& name) const { return folders_.Data / name; }

std::optional<std::string> FileStorage::ReadPlayerFile(const std::string& name, std::size_t maxBytes) {
  return ReadWholeFile(folders_.Player / name, maxBytes);
}

bool FileStorage::SavePlayerFile(const std::string& name, const std::string& bytes) {
  if (!SaveFileAtomically(folders_.Player / name, bytes)) return false;
  KeepPlayerFiles();
  return true;
}

Storage& CurrentFolderStorage() {
  static FileStorage here(GameFolders{"", "", true});
  return here;
}

}  // namespace platform
