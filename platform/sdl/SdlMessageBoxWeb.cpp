// The system's message box in the browser: the page's alert, which runs in this process.

#include "platform/Platform.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

void ShowMessageBox(Uint32 flags, const std::string& text, SDL_Window* parent) {
  SDL_ShowSimpleMessageBox(flags, ApplicationTitle, text.c_str(), parent);
}

}  // namespace platform
