#pragma once
// Small looping pictures of the sprite sheet: animated tiles (kinds 1..13), lift
// platforms (20) and pickups (21..24). An animation advances only in the ticks
// in which it is drawn.
#include <cstdint>

#include "gfx/SpriteCell.h"

struct Animation {
  std::int32_t Kind = 0;
  std::int32_t ScreenX = 0, ScreenY = 0;
  std::int32_t CellX = 0, CellY = 0;
  bool Visible = false;
  std::int32_t FrameCount = 0;
  std::int32_t Frame = 0;
  std::int32_t FrameDelay = 0;
  std::int32_t Countdown = 0;
  SpriteCell Frames[8];
};

void InitAnimation(Animation& a, int kind, const platform::Canvas& sheet, int cellX, int cellY);
// Draws the current frame at (x, y) and advances the timing by one tick.
void StepAnimation(Animation& a, platform::Canvas& target, int x, int y);
