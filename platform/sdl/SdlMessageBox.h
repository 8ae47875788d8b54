#pragma once
// The system's message box, for the messages that come before the game
// window is up (once it is, messages are drawn in it). It does not hold the
// program hostage: while it is up, SIGTERM and SIGINT (and the window's
// close, once there is one) take it down and reach the program as they would
// without it. One file per system: SdlMessageBox{Posix,Windows,Web}.cpp.
#include <SDL.h>

#include <string>

namespace platform {

// Shows `text` in a box of the kind `flags` with the application title as
// caption, over `parent` when given; returns once it is closed or taken down.
void ShowMessageBox(Uint32 flags, const std::string& text, SDL_Window* parent);

}  // namespace platform
