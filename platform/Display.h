#pragma once
// How the game's frame reaches the screen: the player's choices, the scale that
// follows from them and the size of the screen, and where the frame's pixels land.
// The game works in logical pixels (its frame, its windows, the mouse); the
// screen shows each of them as a Scale × Scale block.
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
  enum class Scaling { Auto, Fixed, Fit };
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

// The scale of a `frame` shown in `output` pixels. Auto: the largest whole number
// that fits; Fixed: the one asked for, as far as it fits; neither goes below 1 (a
// screen smaller than the frame cuts it off). Fit: the largest size that fits.
double ChooseScale(const DisplaySettings& settings, Size output, Size frame);

// The logical screen of an output at a scale: the screen the game lays itself out on.
Size LogicalScreen(Size output, double scale);

// Where logical pixels land in the output.
struct Viewport {
  double Scale = 1;
  double OffsetX = 0, OffsetY = 0;  // the output position of logical (0, 0)

  bool Whole() const { return Scale == double(int(Scale)); }
  Rect ToOutput(const Rect& logical) const;
  // The logical pixel under an output pixel.
  void ToLogical(int x, int y, int* lx, int* ly) const;
  // The logical pixels that lie inside an output of `output` pixels.
  Rect VisibleLogical(Size output) const;
};

// Shows `gameBox` (logical) at `scale`, centred in `output`.
Viewport CentreBox(const Rect& gameBox, double scale, Size output);

// The part two rectangles share; empty (zero size) when none.
Rect Intersect(const Rect& a, const Rect& b);
inline bool IsEmpty(const Rect& r) { return r.Width() <= 0 || r.Height() <= 0; }

}  // namespace platform
