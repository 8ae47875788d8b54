#include "platform/Display.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// A one-pixel line keeps this share of its contrast with its neighbours.
constexpr double LineContrast = 0.8;

ScaleChoice Whole(int scale) { return {double(scale), scale}; }

// Whole numbers of pixels from divisions by a scale that is no whole number:
// 880 / 1.1 must give 800, not 799.99….
constexpr double Slack = 1e-9;
int FloorOf(double v) { return int(std::floor(v + Slack)); }
int CeilOf(double v) { return int(std::ceil(v - Slack)); }

}  // namespace

int SharpPrescale(double scale) {
  if (scale <= 1) return 1;
  // Blown up by n and shrunk to the scale, a pixel blends with its neighbour
  // only over the last 1/n of its width; the samples, 1/scale apart, must hit
  // the part of a line where the blend keeps LineContrast: 1 - (2c - 1)/n of it.
  const int least = int(std::ceil(scale));
  const int enough = int(std::ceil((2 * LineContrast - 1) * scale / (scale - 1)));
  // Capped: just above a whole number it would grow without end.
  return std::clamp(enough, least, 2 * least);
}

ScaleChoice ChooseScale(const DisplaySettings& settings, Size output, Size frame) {
  if (frame.Width <= 0 || frame.Height <= 0) return {};
  const double fit = std::min(double(output.Width) / frame.Width, double(output.Height) / frame.Height);
  if (fit <= 0) return {};
  const int whole = std::max(1, int(fit));
  using S = DisplaySettings::Scaling;
  const bool smooth = settings.Scale == S::Fit || settings.Scale == S::Sharp ||
                      (settings.Scale == S::Auto && whole < WholeScaleFill * fit);
  if (fit == whole || !smooth)
    return Whole(settings.Scale == S::Fixed ? std::clamp(settings.Factor, 1, whole) : whole);
  return {fit, settings.Scale == S::Fit ? 1 : SharpPrescale(fit)};
}

Size LogicalScreen(Size output, double scale) {
  return {FloorOf(output.Width / scale), FloorOf(output.Height / scale)};
}

Rect Viewport::ToOutput(const Rect& logical) const {
  const auto x = [this](int v) { return int(std::lround(OffsetX + v * Scale)); };
  const auto y = [this](int v) { return int(std::lround(OffsetY + v * Scale)); };
  return {x(logical.Left), y(logical.Top), x(logical.Right), y(logical.Bottom)};
}

void Viewport::ToLogical(int x, int y, int* lx, int* ly) const {
  // The output pixel's middle: at a scale that is no whole number its left
  // edge may still lie in the logical pixel before.
  *lx = FloorOf((x + 0.5 - OffsetX) / Scale);
  *ly = FloorOf((y + 0.5 - OffsetY) / Scale);
}

Rect Viewport::VisibleLogical(Size output) const {
  return {CeilOf(-OffsetX / Scale), CeilOf(-OffsetY / Scale), FloorOf((output.Width - OffsetX) / Scale),
          FloorOf((output.Height - OffsetY) / Scale)};
}

Viewport CentreBox(const Rect& gameBox, const ScaleChoice& choice, Size output) {
  // The margins are whole output pixels, so a whole scale keeps every block on the pixel grid.
  const double scale = choice.Scale;
  const double left = FloorOf((output.Width - gameBox.Width() * scale) / 2);
  const double top = FloorOf((output.Height - gameBox.Height() * scale) / 2);
  return {scale, left - gameBox.Left * scale, top - gameBox.Top * scale, choice.Prescale};
}

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (IsEmpty(r)) return {};
  return r;
}

}  // namespace platform
