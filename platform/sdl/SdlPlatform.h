#pragma once
#include <memory>
#include <string>

#include "platform/Display.h"
#include "platform/Platform.h"

namespace platform {

// The real platform on SDL2, showing the frame as `settings` ask. Returns
// nothing, with the reason in `error`, when there is no display to open a window on.
std::unique_ptr<Platform> CreateSdlPlatform(const DisplaySettings& settings, std::string* error);
inline std::unique_ptr<Platform> CreateSdlPlatform(std::string* error) { return CreateSdlPlatform({}, error); }

}  // namespace platform
