#pragma once
// The hero. He is always drawn at (370, 270); a move scrolls the level under him.
#include <cstdint>

#include "gfx/SpriteCell.h"

struct GameState;

enum PlayerState : std::uint8_t { MoveLeft = 0, MoveRight = 1, MoveUp = 2, Stand = 3, MoveDown = 4 };
enum class Direction { Right, Left, Up, Down };

struct Player {
  std::int32_t CellX = 0, CellY = 0;
  std::int32_t ScreenX = 0, ScreenY = 0;
  std::int32_t OffsetX = 0, OffsetY = 0;
  std::uint8_t State = MoveLeft;
  std::int32_t FrameDelay = 0;
  std::int32_t Countdown = 0;
  std::int32_t Frame = 0;
  std::int32_t Step = 0;
  std::int32_t Energy = 0;
  SpriteCell WalkLeftFrames[9];
  SpriteCell WalkRightFrames[9];
  SpriteCell StandFrames[7];
};

void InitPlayer(GameState& game);
// The move-start rule of an arrow key: false when it refuses the move.
bool StartMove(GameState& game, Direction direction);
// Draws the hero and advances him; true exactly when a ride ended in this call.
bool StepPlayer(GameState& game);
