/*
 * Paints a sprite sheet whose cells can be recognised by colour after the game has drawn them.
 * CellColour encodes column and row in the red and green channels, and CellOfColour reverses it.
 * MaskOf is the one table of which image cells have a mask and on which side; the mask queries and
 * MakeSheet all rest on it. A test draws with the sheet from WithSyntheticSheet, then reads the
 * target back through CellDrawnAt and BorderPixel.
 */
#include "tests/support/SyntheticSheet.h"

using platform::Canvas;
using platform::Color;

namespace synthetic {
namespace {

// Red counts columns and green rows; blue is fixed, so no colour is black or white.
constexpr int ChannelBase = 20;
// With 16 columns and 22 rows both channels end at 230 (20 + 14 * 15 and 20 + 10 * 21), so they
// fit a byte and no two cells share a colour.
constexpr int ColumnStep = 14, RowStep = 10;
constexpr int Blue = 0x5A;

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Image cells and the side their mask lies on, as the sheet is laid out.
enum class MaskSide { None, Below, Right };

// Expects an image cell, not the mask itself: (3, 2) gives Below, so its mask is (3, 3), for which
// this returns None.
MaskSide MaskOf(int column, int row) {
  // Creatures of kinds 5 and 6: masks in the column to the right.
  if (column == 12 || (column == 14 && row >= 16)) return MaskSide::Right;
  // The hero's strips.
  if ((row == 0 || row == 2) && Between(column, 0, 8)) return MaskSide::Below;
  if (row == 4 && Between(column, 0, 5)) return MaskSide::Below;
  // Lift platform and pickups.
  if ((row == 6 || row == 8) && Between(column, 0, 5)) return MaskSide::Below;
  // Creatures, the dying creature and the further pickups.
  if (row == 10 && Between(column, 0, 9)) return MaskSide::Below;
  if ((row == 12 || row == 14 || row == 16 || row == 18) && Between(column, 0, 11))
    return MaskSide::Below;
  if (row == 20 && Between(column, 6, 11)) return MaskSide::Below;
  return MaskSide::None;
}

void FillCell(Canvas& sheet, int column, int row, Color inside, Color border) {
  for (int y = 0; y < Cell; ++y)
    for (int x = 0; x < Cell; ++x) {
      // The border covers pixels 0-4 and 55-59 of each side.
      const bool edge = x < MaskBorder || y < MaskBorder || x >= Cell - MaskBorder ||
                        y >= Cell - MaskBorder;
      sheet.SetPixel(column * Cell + x, row * Cell + y, edge ? border : inside);
    }
}

}  // namespace

Color CellColour(int column, int row) {
  return platform::Rgb(ChannelBase + ColumnStep * column, ChannelBase + RowStep * row, Blue);
}

std::optional<CellPos> CellOfColour(Color c) {
  const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
  // A colour one step below the base passes the remainder test, as red 6 gives -14 % 14 = 0; the
  // range check on the column then rejects it.
  if (b != Blue || (r - ChannelBase) % ColumnStep != 0 || (g - ChannelBase) % RowStep != 0)
    return std::nullopt;
  const int column = (r - ChannelBase) / ColumnStep, row = (g - ChannelBase) / RowStep;
  if (!Between(column, 0, Columns - 1) || !Between(row, 0, Rows - 1)) return std::nullopt;
  // The result is in pixels, not cell indexes: column 3, row 2 becomes (180, 120).
  return CellPos{column * Cell, row * Cell};
}

bool IsMaskedImageCell(int column, int row) { return MaskOf(column, row) != MaskSide::None; }

std::optional<CellPos> MaskCellOf(int column, int row) {
  switch (MaskOf(column, row)) {
    case MaskSide::Below:
      return CellPos{column * Cell, (row + 1) * Cell};
    case MaskSide::Right:
      return CellPos{(column + 1) * Cell, row * Cell};
    case MaskSide::None:
      break;
  }
  return std::nullopt;
}

bool IsMaskCell(int column, int row) {
  // Looks from the mask back to its image, one cell up or one cell left.
  return (row > 0 && MaskOf(column, row - 1) == MaskSide::Below) ||
         (column > 0 && MaskOf(column - 1, row) == MaskSide::Right);
}

Canvas MakeSheet() {
  Canvas sheet(SheetWidth, SheetHeight);
  for (int row = 0; row < Rows; ++row)
    for (int column = 0; column < Columns; ++column) {
      const Color own = CellColour(column, row);
      // Mask cells lose their own colour, so CellOfColour finds nothing in them.
      if (IsMaskCell(column, row))
        FillCell(sheet, column, row, platform::clBlack, platform::clWhite);
      else if (IsMaskedImageCell(column, row))
        FillCell(sheet, column, row, own, platform::clBlack);
      else
        FillCell(sheet, column, row, own, own);
    }
  return sheet;
}

Pictures WithSyntheticSheet(const Pictures& base) {
  Pictures pictures = base;
  pictures.ImSprite = MakeSheet();
  return pictures;
}

std::optional<CellPos> CellDrawnAt(const Canvas& target, int x, int y) {
  // The centre lies 30 pixels in, well clear of the 5-pixel border, so masked and opaque draws
  // give the same answer.
  return CellOfColour(target.Pixel(x + Cell / 2, y + Cell / 2));
}

Color BorderPixel(const Canvas& target, int x, int y) {
  return target.Pixel(x + MaskBorder / 2, y + MaskBorder / 2);
}

}  // namespace synthetic
