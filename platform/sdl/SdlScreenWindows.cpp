// The game window on Windows.

#include "platform/sdl/SdlScreenSystem.h"

namespace platform {

DisplaySettings ForThisSystem(DisplaySettings settings) { return settings; }

Uint32 SystemWindowFlags() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

// The window's own pixels: they serve every Windows machine, Wine included.
bool MachineHasGpu() { return false; }

Size RealWindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

}  // namespace platform
