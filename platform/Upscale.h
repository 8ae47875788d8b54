#pragma once
// The frame made bigger by a whole number, pixel by pixel: every pixel becomes
// an n × n block, no smoothing. Or to any size, crisply: blown up so, then
// shrunk smoothly, which blends colours only along the blocks' edges.
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

// Writes `source` of `from`, scaled by `n`, into 32-bit pixels whose rows lie
// `pitch` bytes apart; the block of the rectangle's top-left pixel begins at
// `to`. The caller makes sure the scaled rectangle lies inside the pixels.
void Upscale(const Canvas& from, const Rect& source, int n, std::uint32_t* to, int pitch);

// One axis of a smooth scale: for each output pixel, the source pixel it takes
// and how much of the next one it blends in, out of 256.
struct ResampleAxis {
  std::vector<int> From;
  std::vector<std::uint16_t> Next;
};

// The axis of `count` output pixels showing `sources` pixels at `scale`, the
// first source pixel beginning at output position `origin`, each source pixel
// blown up to `prescale` pixels before the shrink. Beyond the source's ends the
// edge pixels go on.
ResampleAxis MakeResampleAxis(double origin, double scale, int prescale, int count, int sources);

// Writes the output pixels `area` (indices into the axes) from `from`, into
// 32-bit pixels whose rows lie `pitch` bytes apart, `to` being the area's first.
void Resample(const Canvas& from, const ResampleAxis& columns, const ResampleAxis& rows, const Rect& area,
              std::uint32_t* to, int pitch);

}  // namespace platform
