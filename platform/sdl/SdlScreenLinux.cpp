// The game window on Linux.

#include "platform/sdl/SdlScreenSystem.h"

#include <dirent.h>
#ifdef TARVIK_X11
#include <SDL_syswm.h>  // Xlib with it, after our own names (it defines None)
#endif

#include <cstring>

namespace platform {

DisplaySettings ForThisSystem(DisplaySettings settings) { return settings; }

Uint32 SystemWindowFlags() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

// Mesa serves OpenGL without a GPU through a software rasteriser; a machine with
// a GPU has a render node for it.
bool MachineHasGpu() {
  DIR* dir = opendir("/dev/dri");
  if (!dir) return false;
  bool found = false;
  while (dirent* entry = readdir(dir))
    if (std::strncmp(entry->d_name, "renderD", 7) == 0) found = true;
  closedir(dir);
  return found;
}

// SDL answers with the size it asked for, and on X11 without a window manager
// a switch to the full screen is never granted while SDL reports the screen's
// size: there the X server is asked.
Size RealWindowSize(SDL_Window* window) {
#ifdef TARVIK_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  XWindowAttributes real;
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
      XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &real))
    return {real.width, real.height};
#endif
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  return {w, h};
}

}  // namespace platform
