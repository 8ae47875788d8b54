#pragma once
// A pair of equally sized rectangles on one picture: the image and its mask.
// Masks are black where the sprite is solid and white where the background
// shows; the image is black wherever its mask is white.
#include <cstdint>

#include "platform/Canvas.h"

struct SpriteCell {
  const platform::Canvas* Source = nullptr;  // not owned
  std::int32_t ImageX = 0, ImageY = 0;
  std::int32_t MaskX = 0, MaskY = 0;
  std::int32_t Width = 0, Height = 0;
};

void SetSpriteCell(SpriteCell& cell, const platform::Canvas& source, int imageX, int imageY,
                   int maskX, int maskY, int width, int height);
// AND the mask, then OR the image; leaves the target's copy mode at SrcPaint.
void DrawMasked(const SpriteCell& cell, platform::Canvas& target, int x, int y);
// Plain copy of the image; leaves the target's copy mode at SrcCopy.
void DrawOpaque(const SpriteCell& cell, platform::Canvas& target, int x, int y);
