#pragma once
// A message box that does not hold the program hostage: while it is up,
// SIGTERM and SIGINT (and the game window's close, once there is one) take it
// down and reach the program as they would without it.
#include <SDL.h>

#include <string>

namespace platform {

// Shows `text` in a box of the kind `flags` with the application title as
// caption, over `parent` when given; returns once it is closed or taken down.
void ShowMessageBox(Uint32 flags, const std::string& text, SDL_Window* parent);

}  // namespace platform
