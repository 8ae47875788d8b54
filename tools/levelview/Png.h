#pragma once
// Writes a picture as an 8-bit RGB PNG file.
#include <string>

#include "platform/Canvas.h"

namespace levelview {

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::string& path, const platform::Canvas& picture, std::string& error);

}  // namespace levelview
