#include "platform/FileStorage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <system_error>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace platform {

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

#ifdef _WIN32
// Paths are wide on Windows: a player's folder may well be named in Cyrillic.
std::FILE* OpenFile(const fs::path& path, bool write) { return _wfopen(path.c_str(), write ? L"wb" : L"rb"); }
unsigned long ProcessId() { return static_cast<unsigned long>(_getpid()); }
bool FlushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }
// std::rename does not replace an existing file here.
bool ReplaceFile(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
using Permissions = int;  // not kept: the folder's rights decide
std::optional<Permissions> PermissionsOf(const fs::path&) { return std::nullopt; }
bool SetPermissions(std::FILE*, Permissions) { return true; }
#else
std::FILE* OpenFile(const fs::path& path, bool write) { return std::fopen(path.c_str(), write ? "wb" : "rb"); }
unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }
bool FlushToDisk(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }
bool ReplaceFile(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }
using Permissions = mode_t;
std::optional<Permissions> PermissionsOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_mode & 07777;
}
bool SetPermissions(std::FILE* file, Permissions bits) { return ::fchmod(::fileno(file), bits) == 0; }
#endif

#ifdef __EMSCRIPTEN__
// In the browser the player's folder lives in memory, copied from the
// browser's own storage when the page starts; the page copies it back after
// each save (a closed tab loses at most the save under way).
void KeepPlayerFiles() {
  EM_ASM({
    if (Module.tarvikKeepPlayerFiles) Module.tarvikKeepPlayerFiles();
  });
}
#else
void KeepPlayerFiles() {}
#endif

fs::path ProgramFolder() {
#if defined(_WIN32)
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
    if (length == 0) return {};
    if (length < name.size()) return fs::path(name.substr(0, length)).parent_path();
    name.resize(name.size() * 2);
  }
#elif defined(__EMSCRIPTEN__)
  return "/";
#else
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
#endif
}

#ifndef _WIN32
fs::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
#endif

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

Surroundings ThisProcess() {
  Surroundings around;
  std::error_code error;
  around.Current = fs::current_path(error);
  around.ProgramFolder = ProgramFolder();
#ifdef _WIN32
  if (const wchar_t* appData = _wgetenv(L"APPDATA")) around.AppData = appData;
#else
  around.XdgDataHome = Variable("XDG_DATA_HOME");
  around.Home = Variable("HOME");
  if (around.Home.empty()) {
    const passwd* user = ::getpwuid(::getuid());
    if (user && user->pw_dir) around.Home = user->pw_dir;
  }
#endif
  return around;
}

GameFolders FindGameFolders(const Surroundings& around) {
  GameFolders folders;
  std::error_code error;
  if (fs::exists(fs::symlink_status(around.Current / "Levels.dat", error))) {
    folders.Data = folders.Player = around.Current;
    folders.InGameFolder = true;
    return folders;
  }
#if defined(_WIN32)
  folders.Data = around.ProgramFolder;
  if (!around.AppData.empty()) folders.Player = around.AppData / "Tarvik";
#elif defined(__EMSCRIPTEN__)
  // The page preloads the data and mounts the browser's storage for the player.
  folders.Data = "/data";
  folders.Player = "/player";
#else
  if (!around.ProgramFolder.empty())
    folders.Data = (around.ProgramFolder / ".." / "share" / "tarvik").lexically_normal();
  // A relative XDG_DATA_HOME is not to be used, by the base directory rules.
  if (around.XdgDataHome.is_absolute())
    folders.Player = around.XdgDataHome / "tarvik";
  else if (!around.Home.empty())
    folders.Player = around.Home / ".local" / "share" / "tarvik";
#endif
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
  if (WriteNewFile(part, bytes, PermissionsOf(*target)) && ReplaceFile(part, *target)) return true;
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
