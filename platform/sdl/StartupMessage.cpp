#include "platform/sdl/StartupMessage.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Platform.h"

namespace platform {

void ShowStartupMessage(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", ApplicationTitle, text.c_str());
  // Without a display the box fails on its own; stderr has said it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, ApplicationTitle, text.c_str(), nullptr);
}

}  // namespace platform
