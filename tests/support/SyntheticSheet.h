#pragma once
// A made-up sprite sheet (960 x 1320) in which every 60 x 60 cell tells which
// cell it is: each has a colour of its own. Mask cells are black with a white
// border of 5 pixels, and the image cells that go with them have a black
// border, so a masked draw leaves a visible frame of whatever lay underneath
// while an opaque draw of the same cell shows a black frame.
#include <optional>
#include <ostream>

#include "gfx/Pictures.h"
#include "platform/Canvas.h"

namespace synthetic {

constexpr int SheetWidth = 960, SheetHeight = 1320;
constexpr int Cell = 60;
constexpr int Columns = SheetWidth / Cell, Rows = SheetHeight / Cell;
constexpr int MaskBorder = 5;

// Top-left corner of a sheet cell, in sheet pixels.
struct CellPos {
  int X = 0, Y = 0;
  bool operator==(const CellPos&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const CellPos& p) {
  return o << "(" << p.X << ", " << p.Y << ")";
}

// The colour of cell (column, row); never black or white.
platform::Color CellColour(int column, int row);
// The cell whose colour this is, if any.
std::optional<CellPos> CellOfColour(platform::Color c);

// The sheet's mask cells: the rows under the hero, lift, pickup and creature
// images, and the columns right of the creatures of kinds 5 and 6.
bool IsMaskCell(int column, int row);
// Image cells with a mask (below or to the right): drawn with a black border.
bool IsMaskedImageCell(int column, int row);
// The mask cell of such an image cell, in sheet pixels.
std::optional<CellPos> MaskCellOf(int column, int row);

platform::Canvas MakeSheet();
// `base` with its sprite sheet replaced by MakeSheet().
Pictures WithSyntheticSheet(const Pictures& base = EmbeddedPictures());

// Which sheet cell fills the 60 x 60 square at (x, y) of `target`, read from
// the centre pixel; empty when the centre is not a cell colour.
std::optional<CellPos> CellDrawnAt(const platform::Canvas& target, int x, int y);
// A pixel inside the border band of the 60 x 60 square at (x, y).
platform::Color BorderPixel(const platform::Canvas& target, int x, int y);

}  // namespace synthetic
