/*
 * Enlarges canvas pixels into a caller's 32-bit buffer in two ways. Upscale widens a source row
 * once and copies it down its block. For other sizes, MakeResampleAxis first works out source
 * indices and blend weights for one direction; Resample then takes one axis for columns and one
 * for rows, blending along x as it widens a row and along y between two kept rows.
 */
#include "platform/Upscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

std::uint32_t* RowAt(std::uint32_t* to, int pitch, int row) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(to) + std::ptrdiff_t(pitch) * row);
}

// One source row widened n times; the compiler unrolls the common factors.
template <int N>
void WidenRow(const Color* from, int width, std::uint32_t* to) {
  for (int x = 0; x < width; ++x, to += N)
    for (int k = 0; k < N; ++k) to[k] = from[x];
}

void WidenRow(const Color* from, int width, int n, std::uint32_t* to) {
  switch (n) {
    case 1: std::memcpy(to, from, std::size_t(width) * sizeof(Color)); break;
    case 2: WidenRow<2>(from, width, to); break;
    case 3: WidenRow<3>(from, width, to); break;
    case 4: WidenRow<4>(from, width, to); break;
    default:
      for (int x = 0; x < width; ++x) std::fill_n(to + std::size_t(x) * n, n, from[x]);
  }
}

// p and q mixed, w/256 of q; two channels at a time.
std::uint32_t Blend(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
  // Red and blue sit 16 bits apart, so their products cannot run into each other. The weights add
  // up to 256, which keeps the sum within 32 bits; the top byte of the result is 0.
  const std::uint32_t rb = (((p & 0xFF00FF) * (256 - w) + (q & 0xFF00FF) * w) >> 8) & 0xFF00FF;
  const std::uint32_t g = (((p & 0x00FF00) * (256 - w) + (q & 0x00FF00) * w) >> 8) & 0x00FF00;
  return rb | g;
}

// Plain division rounds towards zero and would put -1 / 2 in pixel 0; here it gives -1, so
// positions before the source stay outside it.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

void Upscale(const Canvas& from, const Rect& source, int n, std::uint32_t* to, int pitch) {
  const int width = source.Width();
  if (width <= 0 || n <= 0) return;
  const std::size_t rowBytes = std::size_t(width) * n * sizeof(std::uint32_t);
  for (int y = source.Top; y < source.Bottom; ++y) {
    std::uint32_t* first = RowAt(to, pitch, (y - source.Top) * n);
    WidenRow(from.Pixels() + std::size_t(y) * from.Width() + source.Left, width, n, first);
    // The other rows of the block are copies of the first.
    for (int k = 1; k < n; ++k) std::memcpy(RowAt(first, pitch, k), first, rowBytes);
  }
}


ResampleAxis MakeResampleAxis(double origin, double scale, int prescale, int count, int sources) {
  ResampleAxis axis;
  if (count <= 0 || sources <= 0 || scale <= 0 || prescale <= 0) return axis;
  axis.From.resize(std::size_t(count));
  axis.Next.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) {
    // The output pixel's centre among the centres of the blown-up pixels.
    const double at = (i + 0.5 - origin) / scale * prescale - 0.5;
    const int first = int(std::floor(at));
    int from = FloorDiv(first, prescale);
    // Blending needs two neighbours from different source pixels that both exist. A nonzero Next
    // therefore promises Resample that From + 1 is a valid index.
    const bool blends = FloorDiv(first + 1, prescale) != from && from >= 0 && from + 1 < sources;
    from = std::clamp(from, 0, sources - 1);
    axis.From[std::size_t(i)] = from;
    // Rounding can give 256, which Blend takes as the next pixel entirely.
    axis.Next[std::size_t(i)] = blends ? std::uint16_t(std::lround((at - first) * 256)) : 0;
  }
  return axis;
}

void Resample(const Canvas& from, const ResampleAxis& columns, const ResampleAxis& rows, const Rect& area,
              std::uint32_t* to, int pitch) {
  const int width = area.Width();
  if (width <= 0 || area.Height() <= 0) return;
  // Output rows take one or two source rows, in order: each source row is
  // widened once and kept while rows still need it.
  const std::size_t rowLength = std::size_t(width);
  std::vector<std::uint32_t> upper(rowLength), lower(rowLength);
  // No row has index -1, so both buffers start out as unfilled.
  int upperRow = -1, lowerRow = -1;
  const int* fromX = columns.From.data() + area.Left;
  const std::uint16_t* nextX = columns.Next.data() + area.Left;
  const auto widen = [&](int row, std::vector<std::uint32_t>& out) {
    const Color* source = from.Pixels() + std::size_t(row) * from.Width();
    for (int i = 0; i < width; ++i) {
      const Color* p = source + fromX[i];
      out[std::size_t(i)] = nextX[i] ? Blend(p[0], p[1], nextX[i]) : p[0];
    }
  };
  for (int y = area.Top; y < area.Bottom; ++y) {
    const int row = rows.From[std::size_t(y)];
    const std::uint32_t next = rows.Next[std::size_t(y)];
    if (upperRow != row) {
      // Moving down one source row, the old lower row becomes the upper one without being widened
      // again.
      if (lowerRow == row) {
        std::swap(upper, lower);
        std::swap(upperRow, lowerRow);
      } else {
        widen(row, upper);
        upperRow = row;
      }
    }
    std::uint32_t* out = RowAt(to, pitch, y - area.Top);
    if (!next) {
      std::memcpy(out, upper.data(), std::size_t(width) * sizeof(std::uint32_t));
      continue;
    }
    if (lowerRow != row + 1) {
      widen(row + 1, lower);
      lowerRow = row + 1;
    }
    for (int i = 0; i < width; ++i) out[i] = Blend(upper[std::size_t(i)], lower[std::size_t(i)], next);
  }
}

}  // namespace platform
