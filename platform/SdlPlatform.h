#pragma once
#include <memory>
#include <string>

#include "platform/Platform.h"

namespace platform {

// The real platform on SDL2. Returns nothing, with the reason in `error`, when
// there is no display to open a window on.
std::unique_ptr<Platform> CreateSdlPlatform(std::string* error);

}  // namespace platform
