#include "platform/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {
// Unchanged rows that may lie inside one rectangle: one update of a few more
// rows costs less than two updates.
constexpr int MergeGap = 8;
}  // namespace

std::vector<Rect> TakeChanges(const Canvas& now, Canvas& kept) {
  const int w = now.Width(), h = now.Height();
  if (kept.Width() != w || kept.Height() != h) {
    kept = now;
    if (w <= 0 || h <= 0) return {};
    return {Rect{0, 0, w, h}};
  }
  std::vector<Rect> changes;
  const std::size_t rowBytes = std::size_t(w) * sizeof(Color);
  for (int y = 0; y < h; ++y) {
    const Color* from = now.Pixels() + std::size_t(y) * w;
    Color* to = kept.Pixels() + std::size_t(y) * w;
    if (std::memcmp(from, to, rowBytes) == 0) continue;
    int left = 0, right = w;
    while (from[left] == to[left]) ++left;
    while (from[right - 1] == to[right - 1]) --right;
    std::copy(from + left, from + right, to + left);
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
