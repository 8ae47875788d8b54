// The display's arithmetic: which scale a screen gets, where the play area lands,
// which logical pixel lies under the mouse, what changed between two frames, and
// the whole-number blow-up of the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

// Screen size and settings: the scale, the whole number pixels are first blown
// up by, and where the play area lands on the screen (as the game places it).
TEST(DisplayScale, EachScreenGetsItsScaleAndPlace) {
  using S = DisplaySettings::Scaling;
  struct Case {
    Size Screen;
    DisplaySettings Settings;
    double Scale;
    int Prescale;
    Rect Shown;  // the play area in screen pixels
  } cases[] = {
      // A whole scale that fills 80 % of the screen: every pixel a block.
      {{800, 600}, {}, 1, 1, {0, 0, 800, 600}},
      {{2560, 1440}, {}, 2, 2, {480, 120, 2080, 1320}},
      {{3840, 2160}, {}, 3, 3, {720, 180, 3120, 1980}},
      {{1600, 1200}, {}, 2, 2, {0, 0, 1600, 1200}},
      {{1920, 1200}, {}, 2, 2, {160, 0, 1760, 1200}},
      {{640, 480}, {}, 1, 1, {-80, -60, 720, 540}},  // smaller than the frame: cut off, never shrunk
      // Anything less: as large as fits, crisp, 4:3, centred.
      {{1920, 1080}, {}, 1.8, 2, {240, 0, 1680, 1080}},
      {{1366, 768}, {}, 1.28, 3, {171, 0, 1195, 768}},
      {{1024, 768}, {}, 1.28, 3, {0, 0, 1024, 768}},
      {{1280, 1024}, {}, 1.6, 2, {0, 32, 1280, 992}},
      {{1600, 900}, {}, 1.5, 2, {200, 0, 1400, 900}},
      {{1599, 1200}, {}, 1.99875, 2, {0, 0, 1599, 1199}},
      // Asked for.
      {{3840, 2160}, With(S::Fixed, 2), 2, 2, {1120, 480, 2720, 1680}},
      {{3840, 2160}, With(S::Fixed, 9), 3, 3, {720, 180, 3120, 1980}},
      {{1920, 1080}, With(S::Fixed, 1), 1, 1, {560, 240, 1360, 840}},
      {{1024, 768}, With(S::Fixed, 2), 1, 1, {112, 84, 912, 684}},
      {{2560, 1440}, With(S::Fit), 2.4, 1, {320, 0, 2240, 1440}},
      {{1024, 768}, With(S::Fit), 1.28, 1, {0, 0, 1024, 768}},
      {{640, 480}, With(S::Fit), 0.8, 1, {0, 0, 640, 480}},
      {{2560, 1440}, With(S::Sharp), 2.4, 3, {320, 0, 2240, 1440}},
      {{1600, 1200}, With(S::Sharp), 2, 2, {0, 0, 1600, 1200}},
      {{880, 660}, With(S::Sharp), 1.1, 4, {0, 0, 880, 660}},  // the prescale capped
      {{640, 480}, With(S::Sharp), 0.8, 1, {0, 0, 640, 480}},
  };
  for (const Case& c : cases) {
    const ScaleChoice choice = ChooseScale(c.Settings, c.Screen, Frame);
    const std::string name = std::to_string(c.Screen.Width) + "x" + std::to_string(c.Screen.Height);
    EXPECT_DOUBLE_EQ(choice.Scale, c.Scale) << name;
    EXPECT_EQ(choice.Prescale, c.Prescale) << name;
    const Rect box = GameBoxOn(LogicalScreen(c.Screen, choice.Scale));
    EXPECT_EQ(CentreBox(box, choice, c.Screen).ToOutput(box), c.Shown) << name;
    // At 1 the screen is the logical screen: nothing moves.
    if (choice.Scale == 1) {
      EXPECT_EQ(LogicalScreen(c.Screen, 1), c.Screen);
    }
  }
}

TEST(DisplayScale, MousePositionsMapBackToLogicalPixels) {
  const Size screen{2560, 1440};
  const Rect box = GameBoxOn(LogicalScreen(screen, 2));  // (240, 60)
  const Viewport view = CentreBox(box, {2, 2}, screen);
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
  const Viewport window = CentreBox({0, 0, 800, 600}, {1, 1}, {1000, 600});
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

// Every play-area pixel, hit at the middle of where it shows, maps back to
// itself on every screen: a click lands on the item under it at any scale.
TEST(DisplayScale, EveryPlayAreaPixelMapsBackFromWhereItShows) {
  for (Size screen : {Size{1920, 1080}, Size{1366, 768}, Size{1280, 1024}, Size{2560, 1600}, Size{2560, 1440}}) {
    const ScaleChoice choice = ChooseScale({}, screen, Frame);
    const Rect box = GameBoxOn(LogicalScreen(screen, choice.Scale));
    const Viewport view = CentreBox(box, choice, screen);
    int wrong = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const double cx = view.OffsetX + (box.Left + x + 0.5) * view.Scale;
        const double cy = view.OffsetY + (box.Top + y + 0.5) * view.Scale;
        int lx = 0, ly = 0;
        view.ToLogical(int(cx), int(cy), &lx, &ly);
        wrong += lx != box.Left + x || ly != box.Top + y;
      }
    EXPECT_EQ(wrong, 0) << screen.Width << "x" << screen.Height;
  }
}

namespace {

// One row of `sources` pixels through an axis: the output's grey levels.
std::vector<int> ResampleRow(const std::vector<int>& grey, double origin, double scale, int prescale, int count) {
  Canvas row(int(grey.size()), 1);
  for (std::size_t i = 0; i < grey.size(); ++i) row.SetPixel(int(i), 0, Rgb(grey[i], grey[i], grey[i]));
  const ResampleAxis columns = MakeResampleAxis(origin, scale, prescale, count, row.Width());
  const ResampleAxis rows = MakeResampleAxis(0, 1, 1, 1, 1);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(count));
  Resample(row, columns, rows, {0, 0, count, 1}, out.data(), count * 4);
  std::vector<int> levels;
  for (std::uint32_t p : out) levels.push_back(int(p & 0xFF));
  return levels;
}

}  // namespace

// A one-pixel line, wherever it falls, keeps 80 % of its contrast with its
// neighbours at every crisp scale; smoothing all over does not keep it.
TEST(Resample, AOnePixelLineStaysSharp) {
  const auto weakest = [](double scale, int prescale) {
    int weakest = 255;
    for (int line = 5; line < 15; ++line)
      for (double origin : {0.0, 0.1, 0.25, 0.5, 0.7, 0.9}) {
        std::vector<int> grey(20, 0);
        grey[std::size_t(line)] = 255;
        const std::vector<int> out = ResampleRow(grey, origin, scale, prescale, int(20 * scale));
        weakest = std::min(weakest, *std::max_element(out.begin(), out.end()));
      }
    return weakest;
  };
  for (double scale : {1.28, 1.5, 1.6, 1.8, 1.99875, 2.4, 2.6666667}) {
    EXPECT_GE(weakest(scale, SharpPrescale(scale)), 204) << scale;
  }
  EXPECT_LT(weakest(1.28, 1), 204);
  EXPECT_LT(weakest(1.28, 2), 204);  // the next whole number is not enough there
}

TEST(Resample, WholeScalesAreBlocksAndSharpScalesBlendOnlyAtEdges) {
  // Prescale equal to the scale: the same blocks as the blow-up.
  const std::vector<int> grey{10, 200, 30, 90};
  EXPECT_EQ(ResampleRow(grey, 0, 2, 2, 8), (std::vector<int>{10, 10, 200, 200, 30, 30, 90, 90}));
  EXPECT_EQ(ResampleRow(grey, 1, 1, 1, 6), (std::vector<int>{10, 10, 200, 30, 90, 90}));  // edges go on
  // 1.8 from ×2: nine output pixels show five source pixels; each output pixel
  // is its source pixel's colour or a blend of two neighbours, never further.
  const std::vector<int> ramp{0, 100, 200, 50, 250};
  const std::vector<int> out = ResampleRow(ramp, 0, 1.8, 2, 9);
  int blended = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int at = int((i + 0.5) / 1.8);
    const bool own = out[i] == ramp[std::size_t(at)];
    blended += !own;
    if (!own) {
      const int lo = std::min(ramp[std::size_t(std::max(at - 1, 0))], ramp[std::size_t(std::min(at + 1, 4))]);
      const int hi = std::max(ramp[std::size_t(std::max(at - 1, 0))], ramp[std::size_t(std::min(at + 1, 4))]);
      EXPECT_GE(out[i], std::min(lo, ramp[std::size_t(at)])) << i;
      EXPECT_LE(out[i], std::max(hi, ramp[std::size_t(at)])) << i;
    }
  }
  EXPECT_GE(blended, 1);
  EXPECT_LE(blended, 4);  // one edge in two at most
}

// Only the output pixels around a change are made anew: any part made alone is
// what the whole picture has there, and the axes never reach past the source.
TEST(Resample, APartIsThePartOfTheWhole) {
  const Canvas picture = Varied(107, 80);
  for (double scale : {1.28, 1.8, 2.4}) {
    const int prescale = SharpPrescale(scale);
    const int w = int(107 * scale), h = int(80 * scale);
    for (double origin : {-0.7, 0.0, 0.4}) {
      const ResampleAxis columns = MakeResampleAxis(origin, scale, prescale, w, picture.Width());
      const ResampleAxis rows = MakeResampleAxis(origin, scale, prescale, h, picture.Height());
      for (const ResampleAxis* axis : {&columns, &rows})
        for (std::size_t i = 0; i < axis->From.size(); ++i) {
          const int last = axis == &columns ? 106 : 79;
          ASSERT_TRUE(axis->From[i] >= 0 && axis->From[i] + (axis->Next[i] ? 1 : 0) <= last) << scale << " at " << i;
        }
      std::vector<std::uint32_t> whole(std::size_t(w) * h);
      Resample(picture, columns, rows, {0, 0, w, h}, whole.data(), w * 4);
      for (const Rect& part : {Rect{0, 0, 5, 5}, Rect{17, 33, 61, 34}, Rect{w - 9, h - 20, w, h}, Rect{40, 0, 41, h}}) {
        std::vector<std::uint32_t> alone(std::size_t(part.Width()) * part.Height(), 0xDEADBEEF);
        Resample(picture, columns, rows, part, alone.data(), part.Width() * 4);
        for (int y = part.Top; y < part.Bottom; ++y)
          for (int x = part.Left; x < part.Right; ++x)
            ASSERT_EQ(alone[std::size_t(y - part.Top) * part.Width() + (x - part.Left)], whole[std::size_t(y) * w + x])
                << scale << " at " << x << "," << y;
      }
    }
  }
}
