// The game's files on Windows: wide paths (a player's folder may well be
// named in Cyrillic), the installed data in the program's own folder, the
// player's folder under %APPDATA%.
#include <io.h>
#include <process.h>
#include <windows.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/FileStorageSystem.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path ProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), DWORD(name.size()));
    if (length == 0) return {};
    if (length < name.size()) return fs::path(name.substr(0, length)).parent_path();
    name.resize(name.size() * 2);
  }
}

}  // namespace

std::FILE* OpenFile(const fs::path& path, bool write) { return _wfopen(path.c_str(), write ? L"wb" : L"rb"); }

unsigned long ProcessId() { return static_cast<unsigned long>(_getpid()); }

bool FlushToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

// std::rename does not replace an existing file here.
bool PutInPlace(const fs::path& from, const fs::path& to) {
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

// Not kept: the folder's rights decide.
std::optional<Permissions> PermissionsOf(const fs::path&) { return std::nullopt; }

bool SetPermissions(std::FILE*, Permissions) { return true; }

Surroundings ThisProcess() {
  Surroundings around;
  std::error_code error;
  around.Current = fs::current_path(error);
  around.ProgramFolder = ProgramFolder();
  if (const wchar_t* appData = _wgetenv(L"APPDATA")) around.AppData = appData;
  return around;
}

void FindInstalledFolders(const Surroundings& around, GameFolders& folders) {
  folders.Data = around.ProgramFolder;
  if (!around.AppData.empty()) folders.Player = around.AppData / "Tarvik";
}

void KeepPlayerFiles() {}

}  // namespace platform
