/*
 * Compares two pictures row by row, copies each differing span into the kept one and gathers the
 * spans into rectangles for the caller to redraw.
 */
#include "platform/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Unchanged rows that may lie inside one rectangle: one update of a few more
// rows costs less than two updates.
constexpr int MergeGap = 8;
}  // namespace

std::vector<Rect> TakeChanges(const Canvas& now, Canvas& kept, Rect within) {
  const int w = now.Width(), h = now.Height();
  if (kept.Width() != w || kept.Height() != h) {
    kept = now;
    if (w <= 0 || h <= 0) return {};
    return {Rect{0, 0, w, h}};
  }
  // Clipping keeps the row pointers inside both pictures; an area wholly outside leaves no columns
  // or no rows.
  within = {std::max(within.Left, 0), std::max(within.Top, 0), std::min(within.Right, w), std::min(within.Bottom, h)};
  std::vector<Rect> changes;
  if (within.Left >= within.Right) return changes;
  const std::size_t rowBytes = std::size_t(within.Width()) * sizeof(Color);
  Color* keptPixels = kept.PixelsToDraw(within);
  for (int y = within.Top; y < within.Bottom; ++y) {
    const Color* from = now.Pixels() + std::size_t(y) * w;
    Color* to = keptPixels + std::size_t(y) * w;
    if (std::memcmp(from + within.Left, to + within.Left, rowBytes) == 0) continue;
    // The row is known to differ, so both scans stop at a changed pixel.
    int left = within.Left, right = within.Right;
    while (from[left] == to[left]) ++left;
    while (from[right - 1] == to[right - 1]) --right;
    std::copy(from + left, from + right, to + left);
    // Bottom is exclusive: after a rectangle ending at 10, row 18 still joins it, while row 19
    // starts another.
    if (!changes.empty() && y - changes.back().Bottom <= MergeGap) {
      Rect& last = changes.back();
      last = {std::min(last.Left, left), last.Top, std::max(last.Right, right), y + 1};
    } else {
      changes.push_back({left, y, right, y + 1});
    }
  }
  return changes;
}

}  // namespace platform
