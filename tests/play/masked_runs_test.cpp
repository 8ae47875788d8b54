#include <gtest/gtest.h>

#include <random>

#include "gfx/SpriteCell.h"
#include "play/View.h"

using namespace platform;

namespace {
// A picture of image | mask, 2 x 90 by 70, with open stretches (white mask,
// black image), solid ones and odd ones (a coloured mask or image over white).
Canvas Overlay(std::mt19937& rng) {
  Canvas p(180, 70, clBlack);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 90; ++x) {
      const int kind = (x / 9 + y / 7 + int(rng() % 2)) % 4;
      const Color any = Color(rng() & 0xFFFFFF);
      p.SetPixel(x, y, kind == 0 ? clBlack : kind == 1 ? any : kind == 2 ? clBlack : any);
      p.SetPixel(90 + x, y, kind == 0 ? clWhite : kind == 1 ? clBlack : kind == 2 ? any : clWhite);
    }
  return p;
}

Canvas Noise(std::mt19937& rng, int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.SetPixel(x, y, Color(rng() & 0xFFFFFF));
  return c;
}
}  // namespace

// Drawing run by run gives the pixels of the two-pass masked draw, clipped
// the same way, and leaves the canvas in the same copy mode.
TEST(MaskedRuns, DrawLikeDrawMasked) {
  std::mt19937 rng(7);
  const Canvas picture = Overlay(rng);
  SpriteCell cell, wide;
  SetSpriteCell(cell, picture, 0, 0, 90, 0, 90, 70);
  SetSpriteCell(wide, picture, 40, 10, 130, 10, 90, 70);  // runs off the picture's edge
  MaskedRuns runs;
  const struct {
    const SpriteCell* cell;
    int x, y;
  } draws[] = {{&cell, 0, 0}, {&cell, 33, 12}, {&cell, -20, -9}, {&cell, 150, 40}, {&wide, 5, 5}, {&cell, 10, 10}};
  for (const auto& d : draws) {
    SCOPED_TRACE(testing::Message() << d.x << ", " << d.y);
    const Canvas under = Noise(rng, 200, 100);
    Canvas expected = under, actual = under;
    DrawMasked(*d.cell, expected, d.x, d.y);
    actual.Mode = CopyMode::SrcCopy;
    DrawMaskedRuns(runs, *d.cell, actual, d.x, d.y);
    EXPECT_EQ(actual.Mode, CopyMode::SrcPaint);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 200; ++x)
        ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y)) << "(" << x << ", " << y << ")";
  }
  EXPECT_FALSE(runs.Runs.empty());
}

// What the screen is told was drawn: no more than the cell's place on the
// canvas, and every pixel that changed, for the plain masked draw, the
// run-by-run one and the opaque one.
TEST(MaskedRuns, EachDrawReportsOnlyThePlaceItTouched) {
  std::mt19937 rng(11);
  const Canvas picture = Overlay(rng);
  SpriteCell cell;
  SetSpriteCell(cell, picture, 0, 0, 90, 0, 90, 70);
  MaskedRuns runs;
  const struct {
    int x, y;
    Rect place;  // the cell's rectangle cut to the 800 x 600 canvas
  } draws[] = {{371, 213, {371, 213, 461, 283}}, {-20, -9, {0, 0, 70, 61}}, {760, 580, {760, 580, 800, 600}},
               {900, 100, {}}};
  const struct {
    const char* what;
    void (*draw)(MaskedRuns&, const SpriteCell&, Canvas&, int, int);
  } ways[] = {
      {"masked", [](MaskedRuns&, const SpriteCell& c, Canvas& t, int x, int y) { DrawMasked(c, t, x, y); }},
      {"masked runs", [](MaskedRuns& r, const SpriteCell& c, Canvas& t, int x, int y) { DrawMaskedRuns(r, c, t, x, y); }},
      {"opaque", [](MaskedRuns&, const SpriteCell& c, Canvas& t, int x, int y) { DrawOpaque(c, t, x, y); }},
  };
  const Canvas under = Noise(rng, 800, 600);
  for (const auto& way : ways)
    for (const auto& d : draws) {
      SCOPED_TRACE(testing::Message() << way.what << " at " << d.x << ", " << d.y);
      Canvas frame = under;
      frame.TakeDrawnArea();
      way.draw(runs, cell, frame, d.x, d.y);
      const Rect area = frame.TakeDrawnArea();
      if (d.place.Width() <= 0) {
        EXPECT_EQ(area, Rect{});
        continue;
      }
      EXPECT_GE(area.Left, d.place.Left);
      EXPECT_GE(area.Top, d.place.Top);
      EXPECT_LE(area.Right, d.place.Right);
      EXPECT_LE(area.Bottom, d.place.Bottom);
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
          if (frame.Pixel(x, y) != under.Pixel(x, y)) {
            ASSERT_TRUE(x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom)
                << "(" << x << ", " << y << ") changed outside " << area.Left << "," << area.Top << " - " << area.Right
                << "," << area.Bottom;
          }
    }
}
