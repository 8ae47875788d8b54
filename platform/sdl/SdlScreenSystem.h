#pragma once
// What the game window does differently on each system: one file each
// (SdlScreenLinux, SdlScreenWindows, SdlScreenWeb).
#include <SDL.h>

#include "platform/Display.h"

namespace platform {

// The player's settings as this system can honour them.
DisplaySettings ForThisSystem(DisplaySettings settings);
// The flags every game window is made with.
Uint32 SystemWindowFlags();
// Whether a renderer could draw on a GPU here; without one our own blit wins.
bool MachineHasGpu();
// The size the window really has.
Size RealWindowSize(SDL_Window* window);

}  // namespace platform
