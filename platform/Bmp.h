#pragma once
// Decoding of the embedded pictures: uncompressed BMP files with 8-bit palettes
// (24-bit is read too).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"

namespace platform {

// Empty result and a reason in `error` when the bytes are not such a BMP.
std::optional<Canvas> DecodeBmp(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace platform
