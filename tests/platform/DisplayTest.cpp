// The display's arithmetic: which scale a screen gets, where the play area lands,
// which logical pixel lies under the mouse, what changed between two frames, and
// the whole-number blow-up of the frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Display.h"
#include "platform/FrameChanges.h"
#include "platform/Upscale.h"

using namespace platform;

namespace {

constexpr Size Frame{800, 600};
constexpr Rect All{0, 0, 800, 600};

DisplaySettings With(DisplaySettings::Scaling scaling, int factor = 1) {
  DisplaySettings s;
  s.Scale = scaling;
  s.Factor = factor;
  return s;
}

// The play area as the game places it: in the middle of its screen.
Rect GameBoxOn(Size screen) {
  return {screen.Width / 2 - 400, screen.Height / 2 - 300, screen.Width / 2 + 400, screen.Height / 2 + 300};
}

Canvas Varied(int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.SetPixel(x, y, Rgb(x * 7, y * 3, x ^ y));
  return c;
}

}  // namespace

TEST(DisplayScale, WholeNumbersThatFitTheScreen) {
  using S = DisplaySettings::Scaling;
  struct Case {
    Size Screen;
    DisplaySettings Settings;
    double Scale;
  } cases[] = {
      {{1024, 768}, {}, 1},       {{1920, 1080}, {}, 1},      {{2560, 1440}, {}, 2},
      {{3840, 2160}, {}, 3},      {{1600, 1200}, {}, 2},      {{1599, 1200}, {}, 1},
      {{640, 480}, {}, 1},  // smaller than the frame: cut off, never shrunk
      {{3840, 2160}, With(S::Fixed, 2), 2}, {{3840, 2160}, With(S::Fixed, 9), 3},
      {{1024, 768}, With(S::Fixed, 2), 1},  {{2560, 1440}, With(S::Fit), 2.4},
      {{1024, 768}, With(S::Fit), 1.28},    {{640, 480}, With(S::Fit), 0.8},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ChooseScale(c.Settings, c.Screen, Frame), c.Scale) << c.Screen.Width << "x" << c.Screen.Height;
}

TEST(DisplayScale, PlayAreaCentredOnTheScreenAtEveryScale) {
  struct Case {
    Size Screen;
    Rect Shown;  // the play area in screen pixels
  } cases[] = {
      {{1024, 768}, {112, 84, 912, 684}},      {{1920, 1080}, {560, 240, 1360, 840}},
      {{2560, 1440}, {480, 120, 2080, 1320}},  {{3840, 2160}, {720, 180, 3120, 1980}},
      {{1025, 769}, {112, 84, 912, 684}},      {{640, 480}, {-80, -60, 720, 540}},
  };
  for (const Case& c : cases) {
    const double scale = ChooseScale({}, c.Screen, Frame);
    const Size logical = LogicalScreen(c.Screen, scale);
    const Rect box = GameBoxOn(logical);
    const Viewport view = CentreBox(box, scale, c.Screen);
    EXPECT_EQ(view.ToOutput(box), c.Shown) << c.Screen.Width << "x" << c.Screen.Height;
    // At 1 the screen is the logical screen: nothing moves.
    if (scale == 1) {
      EXPECT_EQ(logical, c.Screen);
    }
  }
}

TEST(DisplayScale, MousePositionsMapBackToLogicalPixels) {
  const Size screen{2560, 1440};
  const Rect box = GameBoxOn(LogicalScreen(screen, 2));  // (240, 60)
  const Viewport view = CentreBox(box, 2, screen);
  struct Case {
    int X, Y, Lx, Ly;
  } cases[] = {
      {480, 120, 240, 60},  // the play area's first pixel
      {481, 121, 240, 60},  // the rest of its block
      {482, 120, 241, 60},
      {2079, 1319, 1039, 659},  // its last
      {0, 0, 0, 0},
      {2559, 1439, 1279, 719},
  };
  for (const Case& c : cases) {
    int lx = -99, ly = -99;
    view.ToLogical(c.X, c.Y, &lx, &ly);
    EXPECT_EQ(lx, c.Lx) << c.X << "," << c.Y;
    EXPECT_EQ(ly, c.Ly) << c.X << "," << c.Y;
  }
  // A window the play area does not fill: positions left of it are negative.
  const Viewport window = CentreBox({0, 0, 800, 600}, 1, {1000, 600});
  int lx = 0, ly = 0;
  window.ToLogical(50, 10, &lx, &ly);
  EXPECT_EQ(lx, -50);
  EXPECT_EQ(ly, 10);
  EXPECT_EQ(window.VisibleLogical({1000, 600}), (Rect{-100, 0, 900, 600}));
}

TEST(FrameChanges, OnlyChangedRowsAndColumnsComeBack) {
  Canvas kept;
  const Canvas first = Varied(800, 600);
  // A first picture, or one of another size, is all new.
  EXPECT_EQ(TakeChanges(first, kept, All), (std::vector<Rect>{{0, 0, 800, 600}}));
  EXPECT_TRUE(TakeChanges(first, kept, All).empty());

  Canvas next = first;
  next.SetPixel(10, 20, clWhite);       // one pixel
  next.SetPixel(700, 25, clWhite);      // five rows further: the same rectangle
  next.SetPixel(300, 400, clWhite);     // far below: a rectangle of its own
  next.SetPixel(305, 401, clWhite);
  EXPECT_EQ(TakeChanges(next, kept, All), (std::vector<Rect>{{10, 20, 701, 26}, {300, 400, 306, 402}}));
  // Taken: the kept picture is the new one.
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ASSERT_EQ(kept.Pixel(x, y), next.Pixel(x, y)) << x << "," << y;
  EXPECT_TRUE(TakeChanges(next, kept, All).empty());

  // The corners.
  next.SetPixel(0, 0, 0x123456);
  next.SetPixel(799, 599, 0x123456);
  EXPECT_EQ(TakeChanges(next, kept, All), (std::vector<Rect>{{0, 0, 1, 1}, {799, 599, 800, 600}}));

  // Looking only at a part: a change elsewhere is neither seen nor taken.
  next.SetPixel(100, 100, clWhite);
  next.SetPixel(500, 300, clWhite);
  EXPECT_EQ(TakeChanges(next, kept, {0, 0, 200, 200}), (std::vector<Rect>{{100, 100, 101, 101}}));
  EXPECT_NE(kept.Pixel(500, 300), clWhite);
  EXPECT_EQ(TakeChanges(next, kept, All), (std::vector<Rect>{{500, 300, 501, 301}}));

  EXPECT_EQ(TakeChanges(Varied(10, 10), kept, All), (std::vector<Rect>{{0, 0, 10, 10}}));
}

TEST(FrameChanges, CanvasKnowsWhereItWasDrawnOn) {
  Canvas frame(800, 600);
  const Canvas source(50, 50, clWhite);
  EXPECT_EQ(frame.TakeDrawnArea(), All);  // a new picture is all new
  EXPECT_EQ(frame.TakeDrawnArea(), Rect{});
  frame.SetBrushColor(clBlue);
  frame.FillRect({10, 20, 30, 40});
  frame.CopyRect({700, 500, 750, 550}, source, {0, 0, 50, 50});
  EXPECT_EQ(frame.TakeDrawnArea(), (Rect{10, 20, 750, 550}));
  frame.CopyRect({790, 590, 840, 640}, source, {0, 0, 50, 50});  // cut at the edge
  frame.SetPixel(5, 6, clWhite);
  EXPECT_EQ(frame.TakeDrawnArea(), (Rect{5, 6, 800, 600}));
  frame.SetBrushClear();
  frame.FillRect({0, 0, 800, 600});  // a clear brush draws nothing
  EXPECT_EQ(frame.TakeDrawnArea(), Rect{});
  frame.PixelsToDraw({3, 4, 5, 6})[4 * 800 + 3] = clWhite;  // a drawing loop names its area
  EXPECT_EQ(frame.TakeDrawnArea(), (Rect{3, 4, 5, 6}));
  EXPECT_EQ(std::as_const(frame).Pixels()[4 * 800 + 3], clWhite);  // reading marks nothing
  EXPECT_EQ(frame.TakeDrawnArea(), Rect{});
  frame.SetSize(800, 600);
  EXPECT_EQ(frame.TakeDrawnArea(), All);
  Canvas copy = frame;
  EXPECT_EQ(copy.TakeDrawnArea(), All);
  frame = source;
  EXPECT_EQ(frame.TakeDrawnArea(), (Rect{0, 0, 50, 50}));
}

TEST(Upscale, EveryPixelBecomesABlockOfItsColour) {
  const Canvas frame = Varied(37, 23);
  const Rect part{3, 4, 30, 20};
  for (int n : {1, 2, 3, 4, 5}) {
    // A bigger target, with a margin that must stay untouched.
    const int margin = 2, w = part.Width() * n + 2 * margin, h = part.Height() * n + 2 * margin;
    std::vector<std::uint32_t> target(std::size_t(w) * h, 0xDEADBEEF);
    Upscale(frame, part, n, target.data() + margin * w + margin, w * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside = x >= margin && y >= margin && x < w - margin && y < h - margin;
        const std::uint32_t want =
            inside ? frame.Pixel(part.Left + (x - margin) / n, part.Top + (y - margin) / n) : 0xDEADBEEF;
        ASSERT_EQ(target[std::size_t(y) * w + x], want) << "x" << n << " at " << x << "," << y;
      }
  }
}
