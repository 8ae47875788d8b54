// Where the game's files are on Linux: the installed data beside the
// program's folder, the player's folder by the XDG base directory rules.
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/FileStorageSystem.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

fs::path Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Surroundings ThisProcess() {
  Surroundings around;
  std::error_code error;
  around.Current = fs::current_path(error);
  around.ProgramFolder = ProgramFolder();
  around.XdgDataHome = Variable("XDG_DATA_HOME");
  around.Home = Variable("HOME");
  if (around.Home.empty()) {
    const passwd* user = ::getpwuid(::getuid());
    if (user && user->pw_dir) around.Home = user->pw_dir;
  }
  return around;
}

void FindInstalledFolders(const Surroundings& around, GameFolders& folders) {
  if (!around.ProgramFolder.empty())
    folders.Data = (around.ProgramFolder / ".." / "share" / "tarvik").lexically_normal();
  // A relative XDG_DATA_HOME is not to be used, by the base directory rules.
  if (around.XdgDataHome.is_absolute())
    folders.Player = around.XdgDataHome / "tarvik";
  else if (!around.Home.empty())
    folders.Player = around.Home / ".local" / "share" / "tarvik";
}

void KeepPlayerFiles() {}

}  // namespace platform
