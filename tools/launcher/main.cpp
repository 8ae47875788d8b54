// tarvik: the installed game's launcher. The game reads and writes its files in
// its current directory, and the installation is read-only, so the launcher
// prepares the player's folder and starts the game there with the same options.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/sdl/StartupMessage.h"
#include "tools/launcher/PlayerFolder.h"

namespace fs = std::filesystem;

namespace {

// Where the game and its data lie from the launcher's folder (set by the build
// from the install layout, so the installation can move as a whole).
constexpr const char* GameFromLauncher = TARVIK_GAME_FROM_LAUNCHER;
constexpr const char* DataFromLauncher = TARVIK_DATA_FROM_LAUNCHER;

int Fail(const std::string& text) {
  platform::ShowStartupMessage(text);
  return 1;
}

}  // namespace

int main(int, char** argv) {
  std::error_code ec;
  const fs::path here = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return Fail("Cannot find where the game is installed: " + ec.message());
  const fs::path game = (here / GameFromLauncher).lexically_normal();

  const fs::path folder = launcher::PlayerFolder();
  if (folder.empty()) return Fail("Cannot find a folder for the game: neither XDG_DATA_HOME nor HOME is set.");
  std::string error;
  if (!launcher::PrepareFolder((here / DataFromLauncher).lexically_normal(), folder, &error)) return Fail(error);
  if (chdir(folder.c_str()) != 0) return Fail("Cannot enter " + folder.string() + ": " + std::strerror(errno));

  // The options go to the game unchanged.
  execv(game.c_str(), argv);
  return Fail("Cannot start the game " + game.string() + ": " + std::strerror(errno));
}
