// The system's message box on Windows: the system's own dialog, which runs in this process.

#include "platform/Platform.h"
#include "platform/sdl/SdlMessageBox.h"

namespace platform {

void ShowMessageBox(Uint32 flags, const std::string& text, SDL_Window* parent) {
  SDL_ShowSimpleMessageBox(flags, ApplicationTitle, text.c_str(), parent);
}

}  // namespace platform
