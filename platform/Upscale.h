#pragma once
// The frame made bigger by a whole number, pixel by pixel: every pixel becomes
// an n × n block, no smoothing.
#include <cstdint>

#include "platform/Canvas.h"

namespace platform {

// Writes `source` of `from`, scaled by `n`, into 32-bit pixels whose rows lie
// `pitch` bytes apart; the block of the rectangle's top-left pixel begins at
// `to`. The caller makes sure the scaled rectangle lies inside the pixels.
void Upscale(const Canvas& from, const Rect& source, int n, std::uint32_t* to, int pitch);

}  // namespace platform
