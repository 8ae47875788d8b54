/*
 * Draws rectangles of a source picture onto a canvas, either as they are or through a mask.
 * SetSpriteCell records where image and mask lie, and the two draw functions read that record.
 * DrawMasked blends straight into the target's pixels when it can and otherwise makes two CopyRect
 * calls. Drawing also changes the target's Mode, which is left at the last copy's setting.
 */
#include "gfx/SpriteCell.h"

#include <algorithm>

#include "platform/CpuClones.h"

using platform::Canvas;
using platform::Color;
using platform::CopyMode;

namespace {

// Right and bottom edges are exclusive, so a cell that ends exactly at the picture's width still
// counts as inside.
bool InsidePicture(const Canvas& picture, int x, int y, int w, int h) {
  return x >= 0 && y >= 0 && x + w <= picture.Width() && y + h <= picture.Height();
}

// target = (target AND mask) OR image, a row at a time: the two copies of a
// masked draw in one pass over the target.
TARVIK_CPU_CLONES void MaskRow(Color* __restrict out,
                                                               const Color* __restrict mask,
                                                               const Color* __restrict image, int n) {
  // A mask of all ones with a zero image keeps the target's pixel; a zero mask replaces it with
  // the image's. The rows are declared __restrict, so the target must not overlap its sources.
  for (int i = 0; i < n; ++i) out[i] = (out[i] & mask[i]) | image[i];
}

}  // namespace

void SetSpriteCell(SpriteCell& cell, const Canvas& source, int imageX, int imageY, int maskX,
                   int maskY, int width, int height) {
  // Only the address of the source is kept, so that canvas must outlive the cell and stay where it
  // is.
  cell = {&source, imageX, imageY, maskX, maskY, width, height};
}

void DrawMasked(const SpriteCell& cell, Canvas& target, int x, int y) {
  // The source is dereferenced unchecked: a cell has to be set before it is drawn.
  const Canvas& source = *cell.Source;
  // The usual case, both rectangles wholly on their picture: one pass, clipped
  // to the target only. It gives the same pixels as the two copies below.
  if (&source != &target && InsidePicture(source, cell.MaskX, cell.MaskY, cell.Width, cell.Height) &&
      InsidePicture(source, cell.ImageX, cell.ImageY, cell.Width, cell.Height)) {
    // These bounds count from the cell's own corner. With x = -10 and a width of 60, left is 10
    // and the first ten columns are skipped; with x = 770 on a target 800 wide, right is 30.
    const int left = std::max(0, -x), top = std::max(0, -y);
    const int right = std::min(cell.Width, target.Width() - x);
    const int bottom = std::min(cell.Height, target.Height() - y);
    if (left >= right || top >= bottom) {
      // Even with nothing visible, Mode ends as the two copies would leave it.
      target.Mode = CopyMode::SrcPaint;
      return;
    }
    Color* const pixels = target.PixelsToDraw({x + left, y + top, x + right, y + bottom});
    for (int row = top; row < bottom; ++row) {
      const auto at = [&](int px, int py) { return source.Pixels() + std::size_t(py) * source.Width() + px; };
      MaskRow(pixels + std::size_t(y + row) * target.Width() + x + left,
              at(cell.MaskX + left, cell.MaskY + row), at(cell.ImageX + left, cell.ImageY + row),
              right - left);
    }
    target.Mode = CopyMode::SrcPaint;
    return;
  }
  const platform::Rect dest{x, y, x + cell.Width, y + cell.Height};
  // The mask goes first to clear the shape; in the reverse order it would wipe the image just
  // painted.
  target.Mode = CopyMode::SrcAnd;
  target.CopyRect(dest, *cell.Source,
                  {cell.MaskX, cell.MaskY, cell.MaskX + cell.Width, cell.MaskY + cell.Height});
  target.Mode = CopyMode::SrcPaint;
  target.CopyRect(dest, *cell.Source,
                  {cell.ImageX, cell.ImageY, cell.ImageX + cell.Width, cell.ImageY + cell.Height});
}

void DrawOpaque(const SpriteCell& cell, Canvas& target, int x, int y) {
  target.Mode = CopyMode::SrcCopy;
  target.CopyRect({x, y, x + cell.Width, y + cell.Height}, *cell.Source,
                  {cell.ImageX, cell.ImageY, cell.ImageX + cell.Width, cell.ImageY + cell.Height});
}
