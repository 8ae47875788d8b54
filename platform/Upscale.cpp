#include "platform/Upscale.h"

#include <algorithm>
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

}  // namespace platform
