// The game window in the browser: the page's canvas.

#include "platform/sdl/SdlScreenSystem.h"

namespace platform {

// The canvas is the frame's own size; the page scales it to the browser's
// window and handles its full screen.
DisplaySettings ForThisSystem(DisplaySettings settings) {
  settings.Scale = DisplaySettings::Scaling::Fixed;
  settings.Factor = 1;
  settings.Window = true;
  return settings;
}

Uint32 SystemWindowFlags() { return 0; }

bool MachineHasGpu() { return false; }

Size RealWindowSize(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

}  // namespace platform
