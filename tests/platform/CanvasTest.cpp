#include <gtest/gtest.h>

#include "gfx/SpriteCell.h"
#include "platform/Canvas.h"

using namespace platform;

namespace {

constexpr int Cell = 60;

// A sprite sheet with one cell: the image at (0, 0), its mask at (Cell, 0). The
// sprite is a disc of varied colours; image black and mask white outside it.
struct Sheet {
  Canvas Picture{2 * Cell, Cell};
  SpriteCell Sprite;

  Sheet() {
    for (int y = 0; y < Cell; ++y)
      for (int x = 0; x < Cell; ++x) {
        const bool solid = (x - 30) * (x - 30) + (y - 30) * (y - 30) < 20 * 20;
        Picture.SetPixel(x, y, solid ? Rgb(4 * x + 10, 4 * y + 10, 200) : clBlack);
        Picture.SetPixel(Cell + x, y, solid ? clBlack : clWhite);
      }
    SetSpriteCell(Sprite, Picture, 0, 0, Cell, 0, Cell, Cell);
  }
  bool Solid(int x, int y) const { return Picture.Pixel(Cell + x, y) == clBlack; }
};

Canvas Striped(int w, int h) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) c.SetPixel(x, y, Rgb(x * 3, y * 5, (x + y) * 7));
  return c;
}

}  // namespace

TEST(CanvasCopy, MaskedCellOverBlackEqualsOpaqueCell) {
  Sheet sheet;
  Canvas masked(100, 100), opaque(100, 100);
  DrawMasked(sheet.Sprite, masked, 20, 30);
  DrawOpaque(sheet.Sprite, opaque, 20, 30);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(masked.Pixel(x, y), opaque.Pixel(x, y)) << x << "," << y;
}

TEST(CanvasCopy, MaskKeepsTheBackgroundWhereItIsWhite) {
  Sheet sheet;
  const Canvas background = Striped(Cell, Cell);
  Canvas target = background;
  DrawMasked(sheet.Sprite, target, 0, 0);
  int solid = 0;
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      const Color want = sheet.Solid(x, y) ? sheet.Picture.Pixel(x, y) : background.Pixel(x, y);
      ASSERT_EQ(target.Pixel(x, y), want) << x << "," << y;
      solid += sheet.Solid(x, y);
    }
  EXPECT_GT(solid, 0);
  EXPECT_LT(solid, Cell * Cell);
}

TEST(CanvasCopy, RasterOperationsActPerChannel) {
  Canvas target(1, 1, Rgb(0xF0, 0x0F, 0xAA));
  const Canvas source(1, 1, Rgb(0x3C, 0x3C, 0x55));
  struct Case {
    CopyMode Mode;
    Color Want;
  } cases[] = {{CopyMode::SrcCopy, Rgb(0x3C, 0x3C, 0x55)},
               {CopyMode::SrcAnd, Rgb(0x30, 0x0C, 0x00)},
               {CopyMode::SrcPaint, Rgb(0xFC, 0x3F, 0xFF)}};
  for (const Case& c : cases) {
    Canvas t = target;
    t.Mode = c.Mode;
    t.CopyRect({0, 0, 1, 1}, source, {0, 0, 1, 1});
    EXPECT_EQ(t.Pixel(0, 0), c.Want) << int(c.Mode);
  }
}

TEST(CanvasCopy, ModeStaysSetAcrossCopies) {
  const Canvas white(4, 4, clWhite);
  Canvas target(4, 4, Rgb(1, 2, 3));
  target.Mode = CopyMode::SrcAnd;
  target.CopyRect({0, 0, 4, 4}, white, {0, 0, 4, 4});
  EXPECT_EQ(target.Mode, CopyMode::SrcAnd);
  // A second copy without setting the mode again still ANDs: white keeps the target.
  target.CopyRect({0, 0, 4, 4}, white, {0, 0, 4, 4});
  EXPECT_EQ(target.Pixel(2, 2), Rgb(1, 2, 3));
  target.Mode = CopyMode::SrcPaint;
  target.CopyRect({0, 0, 4, 4}, white, {0, 0, 4, 4});
  target.CopyRect({0, 0, 4, 4}, Canvas(4, 4, clBlack), {0, 0, 4, 4});
  EXPECT_EQ(target.Pixel(2, 2), clWhite);  // OR with black changes nothing
}

TEST(CanvasCopy, ClipsAtEveryEdgeAndKeepsSourceAligned) {
  const Canvas source = Striped(20, 20);
  struct Case {
    const char* Name;
    int X, Y;
  } cases[] = {{"left", -7, 5}, {"top", 5, -7}, {"right", 25, 5}, {"bottom", 5, 25},
               {"top-left", -19, -19}, {"bottom-right", 29, 29},
               {"outside left", -20, 0}, {"outside right", 30, 0},
               {"outside top", 0, -20}, {"outside bottom", 0, 30}};
  for (const Case& c : cases) {
    Canvas target(30, 30, clPurple);
    target.CopyRect({c.X, c.Y, c.X + 20, c.Y + 20}, source, {0, 0, 20, 20});
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x) {
        const int sx = x - c.X, sy = y - c.Y;
        const bool covered = sx >= 0 && sy >= 0 && sx < 20 && sy < 20;
        ASSERT_EQ(target.Pixel(x, y), covered ? source.Pixel(sx, sy) : clPurple) << c.Name << " at " << x << "," << y;
      }
  }
}

// A copy within one picture reads each row before it is written over, in
// whichever direction the rectangles overlap.
TEST(CanvasCopy, ACopyWithinOnePictureMayOverlap) {
  struct Case {
    const char* Name;
    int Dx, Dy;
  } cases[] = {{"right", 3, 0}, {"left", -3, 0}, {"down", 0, 2}, {"up", 0, -2}, {"down right", 1, 1}};
  const Canvas before = Striped(12, 12);
  for (const CopyMode mode : {CopyMode::SrcCopy, CopyMode::SrcAnd, CopyMode::SrcPaint})
    for (const Case& c : cases) {
      Canvas picture = before;
      picture.Mode = mode;
      picture.CopyRect({2 + c.Dx, 2 + c.Dy, 10 + c.Dx, 10 + c.Dy}, picture, {2, 2, 10, 10});
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
          const int sx = x - c.Dx, sy = y - c.Dy;
          const Color under = before.Pixel(x, y);
          Color expected = under;
          if (sx >= 2 && sy >= 2 && sx < 10 && sy < 10) {
            const Color over = before.Pixel(sx, sy);
            expected = mode == CopyMode::SrcCopy ? over : mode == CopyMode::SrcAnd ? under & over : under | over;
          }
          ASSERT_EQ(picture.Pixel(x, y), expected) << c.Name << ", mode " << int(mode) << " at " << x << "," << y;
        }
    }
}

TEST(CanvasCopy, ClipsAgainstTheSourcePicture) {
  const Canvas source = Striped(10, 10);
  Canvas target(20, 20, clPurple);
  // Half of the source rectangle lies left of and above the picture.
  target.CopyRect({4, 4, 14, 14}, source, {-5, -5, 5, 5});
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool covered = x >= 9 && x < 14 && y >= 9 && y < 14;
      ASSERT_EQ(target.Pixel(x, y), covered ? source.Pixel(x - 9, y - 9) : clPurple) << x << "," << y;
    }
}

TEST(CanvasCopy, AnEmptyPictureGivesAndTakesNothing) {
  const Canvas source = Striped(4, 4);
  Canvas empty;
  empty.CopyRect({0, 0, 4, 4}, source, {0, 0, 4, 4});
  EXPECT_EQ(empty.Width(), 0);
  Canvas target(4, 4, clPurple);
  target.CopyRect({0, 0, 4, 4}, empty, {0, 0, 4, 4});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) ASSERT_EQ(target.Pixel(x, y), clPurple) << x << "," << y;
}

TEST(CanvasBrush, ClearBrushFillsNothingUntilAColourIsSet) {
  Canvas c(4, 4, clBlack);
  c.SetBrushColor(clYellow);
  c.SetBrushClear();
  c.FillRect({0, 0, 4, 4});
  EXPECT_EQ(c.Pixel(1, 1), clBlack);
  EXPECT_TRUE(c.BrushClear());
  c.SetBrushColor(clBlue);  // a colour makes the brush solid again
  EXPECT_FALSE(c.BrushClear());
  c.FillRect({0, 0, 4, 4});
  EXPECT_EQ(c.Pixel(1, 1), clBlue);
}

// Black, the usual clear, and rectangles as wide as the picture take shorter
// ways through the fill: each is here with a colour and over a background.
TEST(CanvasBrush, FillRectTurnsUpsideDownRectanglesAndClips) {
  struct Case {
    Rect R;
    Rect Filled;
  } cases[] = {{{1, 1, 3, 4}, {1, 1, 3, 4}},
               {{3, 4, 1, 1}, {1, 1, 3, 4}},      // both corners swapped
               {{3, 1, 1, 4}, {1, 1, 3, 4}},      // only x swapped
               {{-5, -5, 2, 2}, {0, 0, 2, 2}},    // clipped at the top left
               {{4, 4, 9, 9}, {4, 4, 6, 6}},      // clipped at the bottom right
               {{7, 7, 9, 9}, {0, 0, 0, 0}},      // wholly outside
               {{0, 2, 6, 4}, {0, 2, 6, 4}},      // whole rows, part of the height
               {{-3, 5, 9, 1}, {0, 1, 6, 5}},     // whole rows once clipped and turned
               {{0, 0, 6, 6}, {0, 0, 6, 6}},      // the whole picture
               {{2, 6, 4, 9}, {0, 0, 0, 0}}};     // below the last row
  for (const Color brush : {clLime, clBlack}) {
    const Color background = brush == clBlack ? clLime : clBlack;
    for (const Case& c : cases) {
      Canvas canvas(6, 6, background);
      canvas.SetBrushColor(brush);
      canvas.FillRect(c.R);
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
          const bool in = x >= c.Filled.Left && x < c.Filled.Right && y >= c.Filled.Top && y < c.Filled.Bottom;
          ASSERT_EQ(canvas.Pixel(x, y), in ? brush : background)
              << "brush " << brush << ", " << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom
              << " at " << x << "," << y;
        }
    }
  }
}
