#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace platform {

double ChooseScale(const DisplaySettings& settings, Size output, Size frame) {
  if (frame.Width <= 0 || frame.Height <= 0) return 1;
  const double fit = std::min(double(output.Width) / frame.Width, double(output.Height) / frame.Height);
  if (settings.Scale == DisplaySettings::Scaling::Fit) return fit > 0 ? fit : 1;
  const int whole = std::max(1, int(fit));
  return settings.Scale == DisplaySettings::Scaling::Fixed ? std::clamp(settings.Factor, 1, whole) : whole;
}

Size LogicalScreen(Size output, double scale) {
  return {int(std::floor(output.Width / scale)), int(std::floor(output.Height / scale))};
}

Rect Viewport::ToOutput(const Rect& logical) const {
  const auto x = [this](int v) { return int(std::lround(OffsetX + v * Scale)); };
  const auto y = [this](int v) { return int(std::lround(OffsetY + v * Scale)); };
  return {x(logical.Left), y(logical.Top), x(logical.Right), y(logical.Bottom)};
}

void Viewport::ToLogical(int x, int y, int* lx, int* ly) const {
  *lx = int(std::floor((x - OffsetX) / Scale));
  *ly = int(std::floor((y - OffsetY) / Scale));
}

Rect Viewport::VisibleLogical(Size output) const {
  return {int(std::ceil(-OffsetX / Scale)), int(std::ceil(-OffsetY / Scale)),
          int(std::floor((output.Width - OffsetX) / Scale)), int(std::floor((output.Height - OffsetY) / Scale))};
}

Viewport CentreBox(const Rect& gameBox, double scale, Size output) {
  // The margins are whole output pixels, so a whole scale keeps every block on the pixel grid.
  const double left = std::floor((output.Width - gameBox.Width() * scale) / 2);
  const double top = std::floor((output.Height - gameBox.Height() * scale) / 2);
  return {scale, left - gameBox.Left * scale, top - gameBox.Top * scale};
}

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (IsEmpty(r)) return {};
  return r;
}

}  // namespace platform
