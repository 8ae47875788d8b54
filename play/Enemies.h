#pragma once
// The creatures that patrol the floors.
#include <cstdint>

#include "gfx/SpriteCell.h"

struct GameState;

constexpr std::uint8_t EnemyDying = 3;  // Mode of a destroyed creature

struct Enemy {
  std::int32_t Kind = 0;
  std::int32_t CellX = 0, CellY = 0;
  std::int32_t ScreenX = 0, ScreenY = 0;
  std::int32_t OffsetX = 0;
  bool Visible = false;
  std::uint8_t Mode = 0;  // 0 walking left, 1 walking right, 3 dying
  std::int32_t FrameDelay = 0;
  std::int32_t Countdown = 0;
  std::int32_t Pace = 0;
  std::int32_t FrameCount = 0;
  std::int32_t Frame = 0;
  SpriteCell LeftFrames[8];
  SpriteCell RightFrames[8];
  SpriteCell DyingFrames[5];
};

void InitEnemy(Enemy& e, int kind, const platform::Canvas& sheet, int cellX, int cellY, int pace,
               std::uint8_t mode, int speed);
void DrawEnemy(Enemy& e, platform::Canvas& target, int x, int y);
// Step 5 of a play tick: draw the creatures in view, apply contact, patrol.
void EnemyPass(GameState& game);
