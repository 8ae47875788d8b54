#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "gfx/SpriteCell.h"
#include "tests/gfx/GfxFixture.h"

using namespace gfxtest;
using platform::Canvas;
using platform::Color;
using platform::CopyMode;
using synthetic::Cell;
using synthetic::CellColour;

namespace {

// A pickup frame of the sheet: image at column 3 of row 6, its mask below.
SpriteCell MaskedCell() {
  SpriteCell cell;
  SetSpriteCell(cell, Sheet(), 180, 360, 180, 420, Cell, Cell);
  return cell;
}

// Pixels of the cell-sized square at (x, y), in reading order.
std::vector<Color> Square(const Canvas& c, int x, int y) {
  std::vector<Color> out;
  for (int row = y; row < y + Cell; ++row)
    for (int col = x; col < x + Cell; ++col) out.push_back(c.Pixel(col, row));
  return out;
}

}  // namespace

TEST(SpriteCell, SetStoresTheSevenValuesInOrder) {
  SpriteCell cell;
  SetSpriteCell(cell, Sheet(), 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(cell.Source, &Sheet());
  EXPECT_EQ(cell.ImageX, 1);
  EXPECT_EQ(cell.ImageY, 2);
  EXPECT_EQ(cell.MaskX, 3);
  EXPECT_EQ(cell.MaskY, 4);
  EXPECT_EQ(cell.Width, 5);
  EXPECT_EQ(cell.Height, 6);
}

TEST(SpriteCell, MaskedOverBlackEqualsOpaque) {
  Canvas masked(PlayWidth, PlayHeight, platform::clBlack), opaque = masked;
  DrawMasked(MaskedCell(), masked, 100, 200);
  DrawOpaque(MaskedCell(), opaque, 100, 200);
  EXPECT_EQ(Square(masked, 100, 200), Square(opaque, 100, 200));
  EXPECT_EQ(masked.Pixel(130, 230), CellColour(3, 6));
}

TEST(SpriteCell, MaskedKeepsTheBackgroundWhereTheMaskIsWhite) {
  Canvas target = MakeTarget();
  DrawMasked(MaskedCell(), target, 100, 200);
  EXPECT_EQ(synthetic::BorderPixel(target, 100, 200), Background);
  EXPECT_EQ(target.Pixel(130, 230), CellColour(3, 6));
  // Just outside the cell nothing changed.
  EXPECT_EQ(target.Pixel(99, 230), Background);
  EXPECT_EQ(target.Pixel(160, 230), Background);
}

TEST(SpriteCell, OpaqueReplacesEverything) {
  Canvas target = MakeTarget();
  DrawOpaque(MaskedCell(), target, 100, 200);
  EXPECT_EQ(synthetic::BorderPixel(target, 100, 200), platform::clBlack);
  EXPECT_EQ(target.Pixel(130, 230), CellColour(3, 6));
}

TEST(SpriteCell, MaskToTheRightWorksLikeMaskBelow) {
  // A creature of kind 5: image in column 12, mask in column 13.
  SpriteCell cell;
  SetSpriteCell(cell, Sheet(), 720, 120, 780, 120, Cell, Cell);
  Canvas target = MakeTarget();
  DrawMasked(cell, target, 0, 0);
  EXPECT_EQ(synthetic::BorderPixel(target, 0, 0), Background);
  EXPECT_EQ(target.Pixel(30, 30), CellColour(12, 2));
}

// Whatever mode the target had, each draw leaves its own.
TEST(SpriteCell, CopyModeLeftBehind) {
  for (CopyMode before : {CopyMode::SrcCopy, CopyMode::SrcAnd, CopyMode::SrcPaint}) {
    Canvas target = MakeTarget();
    target.Mode = before;
    DrawMasked(MaskedCell(), target, 0, 0);
    EXPECT_EQ(target.Mode, CopyMode::SrcPaint);
    target.Mode = before;
    DrawOpaque(MaskedCell(), target, 0, 0);
    EXPECT_EQ(target.Mode, CopyMode::SrcCopy);
  }
}

// Cells reaching past any edge are cut to the back buffer; the part inside
// shows the matching part of the cell.
TEST(SpriteCell, ClippedAtEveryEdge) {
  struct Case {
    int x, y;
    int insideX, insideY;  // a target pixel the cell still covers, inside its border
  } cases[] = {
      {-30, -30, 10, 10}, {770, 570, 790, 590}, {-50, 300, 2, 330}, {400, -50, 430, 2},
  };
  for (const Case& c : cases) {
    for (bool masked : {false, true}) {
      Canvas target = MakeTarget();
      if (masked)
        DrawMasked(MaskedCell(), target, c.x, c.y);
      else
        DrawOpaque(MaskedCell(), target, c.x, c.y);
      EXPECT_EQ(target.Pixel(c.insideX, c.insideY), CellColour(3, 6))
          << c.x << "," << c.y << (masked ? " masked" : " opaque");
    }
  }
  // Wholly outside: nothing drawn.
  for (auto [x, y] : {std::pair{-60, 0}, {800, 0}, {0, -60}, {0, 600}, {-1000, -1000}}) {
    Canvas target = MakeTarget();
    DrawMasked(MaskedCell(), target, x, y);
    DrawOpaque(MaskedCell(), target, x, y);
    EXPECT_EQ(std::count(target.Pixels(), target.Pixels() + PlayWidth * PlayHeight, Background),
              PlayWidth * PlayHeight)
        << x << "," << y;
  }
}

// The masked draw is the AND of the mask and then the OR of the image, at any
// place on the target, edges and outside included.
TEST(SpriteCell, MaskedDrawEqualsTheTwoRasterCopiesAtEveryPlace) {
  using platform::Canvas;
  using platform::CopyMode;
  Canvas sheet(120, 60);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool solid = (x * 7 + y * 3) % 5 != 0;
      sheet.SetPixel(60 + x, y, solid ? platform::clBlack : platform::clWhite);                // mask
      sheet.SetPixel(x, y, solid ? platform::Rgb(x * 4, y * 4, (x + y) * 2) : platform::clBlack);  // image
    }
  SpriteCell cell;
  SetSpriteCell(cell, sheet, 0, 0, 60, 0, 60, 60);
  const int places[][2] = {{10, 10}, {-30, 5}, {50, -25}, {75, 20}, {20, 70}, {-59, -59}, {-60, 0}, {100, 100}};
  for (const auto& p : places) {
    Canvas drawn(100, 100), expected(100, 100);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) drawn.SetPixel(x, y, platform::Rgb(x * 2, 255 - y, x ^ y));
    expected = drawn;
    const platform::Rect dest{p[0], p[1], p[0] + 60, p[1] + 60};
    expected.Mode = CopyMode::SrcAnd;
    expected.CopyRect(dest, sheet, {60, 0, 120, 60});
    expected.Mode = CopyMode::SrcPaint;
    expected.CopyRect(dest, sheet, {0, 0, 60, 60});
    DrawMasked(cell, drawn, p[0], p[1]);
    EXPECT_TRUE(std::equal(drawn.Pixels(), drawn.Pixels() + 100 * 100, expected.Pixels())) << p[0] << "," << p[1];
    EXPECT_EQ(drawn.Mode, CopyMode::SrcPaint);
  }
}
