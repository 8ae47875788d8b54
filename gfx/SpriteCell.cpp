#include "gfx/SpriteCell.h"

using platform::Canvas;
using platform::CopyMode;

void SetSpriteCell(SpriteCell& cell, const Canvas& source, int imageX, int imageY, int maskX,
                   int maskY, int width, int height) {
  cell = {&source, imageX, imageY, maskX, maskY, width, height};
}

void DrawMasked(const SpriteCell& cell, Canvas& target, int x, int y) {
  const platform::Rect dest{x, y, x + cell.Width, y + cell.Height};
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
