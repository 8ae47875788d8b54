// Where the game's files are in the browser: the page preloads the data into
// /data and mounts the browser's storage for the player at /player.
#include <emscripten.h>

#include <system_error>

#include "platform/FileStorageSystem.h"

namespace fs = std::filesystem;

namespace platform {

// The installed folders are fixed here: only the current folder counts.
Surroundings ThisProcess() {
  Surroundings around;
  std::error_code error;
  around.Current = fs::current_path(error);
  around.ProgramFolder = "/";
  return around;
}

void FindInstalledFolders(const Surroundings&, GameFolders& folders) {
  folders.Data = "/data";
  folders.Player = "/player";
}

// The player's folder lives in memory, copied from the browser's own storage
// when the page starts; the page copies it back after each save (a closed tab
// loses at most the save under way).
void KeepPlayerFiles() {
  EM_ASM({
    if (Module.tarvikKeepPlayerFiles) Module.tarvikKeepPlayerFiles();
  });
}

}  // namespace platform
