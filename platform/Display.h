#pragma once
// How the game's frame reaches the screen: the player's choices, the scale that
// follows from them and the size of the screen, and where the frame's pixels land.
// The game works in logical pixels (its frame, its windows, the mouse); the
// screen shows each of them as a Scale × Scale block, or, at a scale that is no
// whole number, blown up by a whole number and then shrunk smoothly to the scale.
#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Platform.h"

namespace platform {

// Why the game window cannot open.
enum class DisplayFault {
  NoDisplay,   // neither DISPLAY nor WAYLAND_DISPLAY is set
  CannotOpen,  // the video system refuses; the detail says why
  NoServer,    // nothing answers at the display; the detail names it
};

struct DisplaySettings {
  // Auto: a whole scale where it fills most of the screen, Sharp elsewhere.
  // Fit: as large as fits, smoothed all over. Sharp: as large as fits, crisp.
  enum class Scaling { Auto, Fixed, Fit, Sharp };
  Scaling Scale = Scaling::Auto;
  int Factor = 1;       // with Fixed: the whole number asked for
  bool Window = false;  // a decorated, resizable window instead of the full screen
  // The window opens, black, as soon as the display does, and the game is
  // loaded behind it; otherwise it opens when the game asks for it.
  bool OpenAtOnce = false;
  // How a fault is worded for the player: the game passes its own texts in
  // the player's language. Unset, the backend says it in plain English.
  std::function<std::string(DisplayFault, const std::string& detail)> DescribeFault;
};

// The share of the largest picture that fits (on a screen wider than 4:3, of
// the screen's height) a whole scale must fill for Auto to keep it: ×1 on
// 800 × 600, ×2 on 2560 × 1440 and ×3 on 3840 × 2160 fill 83 % or more.
constexpr double WholeScaleFill = 0.8;

// How big a frame is shown and how its pixels get there.
struct ScaleChoice {
  double Scale = 1;  // output pixels per logical pixel
  // Each logical pixel first becomes a Prescale × Prescale block; when that
  // is not already Scale, the blocks are shrunk smoothly to it, which blends
  // colours only along the blocks' edges (1: smoothed all over).
  int Prescale = 1;
};

// The scale of a `frame` shown in `output` pixels. Fixed: the whole number asked
// for, as far as it fits; a whole scale never goes below 1 (a screen smaller than
// the frame cuts it off). Fit and Sharp: the largest size that fits. Auto: the
// largest whole number that fits when it fills WholeScaleFill of that, else Sharp.
ScaleChoice ChooseScale(const DisplaySettings& settings, Size output, Size frame);

// The whole number a crisp scale blows pixels up by before it shrinks them: large
// enough that a one-pixel line keeps 80 % of its contrast wherever it falls.
int SharpPrescale(double scale);

// The logical screen of an output at a scale: the screen the game lays itself out on.
Size LogicalScreen(Size output, double scale);

// Where logical pixels land in the output.
struct Viewport {
  double Scale = 1;
  double OffsetX = 0, OffsetY = 0;  // the output position of logical (0, 0)
  int Prescale = 1;                 // as in ScaleChoice

  bool Whole() const { return Scale == Prescale; }
  Rect ToOutput(const Rect& logical) const;
  // The logical pixel under the middle of an output pixel.
  void ToLogical(int x, int y, int* lx, int* ly) const;
  // The logical pixels that lie inside an output of `output` pixels.
  Rect VisibleLogical(Size output) const;
};

// Shows `gameBox` (logical) at a scale, centred in `output`.
Viewport CentreBox(const Rect& gameBox, const ScaleChoice& scale, Size output);

// The part two rectangles share; empty (zero size) when none.
Rect Intersect(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& r) { return r.Width() <= 0 || r.Height() <= 0; }

}  // namespace platform
