#include "platform/sdl/StartupMessage.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Platform.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

void ShowStartupMessage(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", ApplicationTitle, text.c_str());
  // Without a display the box fails on its own; stderr has said it already.
  ShowMessageBox(SDL_MESSAGEBOX_ERROR, text, nullptr);
}

}  // namespace platform
