#include "play/Player.h"

#include "platform/Random.h"
#include "play/GameState.h"
#include "play/LevelSetUp.h"
#include "sound/Cues.h"

using platform::RandomBelow;

namespace {
constexpr int HeroX = 370, HeroY = 270;
constexpr int Cell = 60;
constexpr int HeroStep = 2;          // pixels per tick before Speed is added
constexpr int WalkFrameDelay = 2;    // walking frames are held 3 ticks at every speed
constexpr int WalkStartDelay = 3;    // less Speed
constexpr int RideStartDelay = 10;   // less Speed
constexpr int StandFrameCount = 7, RideFrameCount = 5, WalkFrameCount = 9;

// A random pause on the standing frame after every completed move.
int IdlePause() { return RandomBelow(180) + 25; }

void SetMaskedCell(SpriteCell& cell, const platform::Canvas& sheet, int x, int y) {
  SetSpriteCell(cell, sheet, x, y, x, y + Cell, Cell, Cell);
}

// The sideways rule: the target cell neither solid nor a platform, with a floor under it.
bool CanWalk(const GameState& game, int dx) {
  const int x = game.Player.CellX + dx, y = game.Player.CellY;
  const char target = CollisionAt(game, x, y);
  return target != 'S' && target != 'P' && CollisionAt(game, x, y + 1) != '0';
}

// A ride needs the platform under the hero; `ahead` is where the platform or
// the hero goes (the cell above him, or the cell two below).
bool CanRide(const GameState& game, int aheadDy) {
  const int x = game.Player.CellX, y = game.Player.CellY;
  const char ahead = CollisionAt(game, x, y + aheadDy);
  return ahead != 'S' && CollisionAt(game, x, y + 1) == 'P' && ahead != 'P';
}

void Begin(GameState& game, PlayerState state, int countdown, Cue sound) {
  Player& p = game.Player;
  p.Countdown = countdown;
  p.State = state;
  p.Energy -= 1;
  PlayCue(game.Platform, sound, CueMode::Async);
}

// The standing and riding frames: advance every FrameDelay + 1 ticks.
void AdvanceStill(Player& p) {
  if (p.Countdown < 0) {
    p.Countdown = p.FrameDelay;
    ++p.Frame;
  }
}

void StandBlock(Player& p, platform::Canvas& target) {
  if (p.Frame >= StandFrameCount) {
    p.Frame = 0;
    p.Countdown = IdlePause();
  }
  DrawMasked(p.StandFrames[p.Frame], target, p.ScreenX, p.ScreenY);
  AdvanceStill(p);
}

// One tick of a walk; `dir` is +1 to the right, -1 to the left. The offset runs
// against the direction: the level scrolls under the hero.
void WalkBlock(Player& p, const SpriteCell* frames, int dir, int speed, platform::Canvas& target) {
  if (p.Frame >= WalkFrameCount) p.Frame = 0;
  DrawMasked(frames[p.Frame], target, p.ScreenX, p.ScreenY);
  if (p.Countdown < 0) {
    p.Countdown = WalkFrameDelay;
    ++p.Frame;
  }
  p.OffsetX -= dir * (p.Step + speed);
  if (p.OffsetX * -dir >= Cell) {
    p.State = Stand;
    p.OffsetX = 0;
    p.CellX += dir;
    p.Countdown = IdlePause();
  }
}

// One tick of a ride; `dir` is -1 up, +1 down. True when the ride ends.
bool RideBlock(Player& p, int dir, int speed, platform::Canvas& target) {
  if (p.Frame >= RideFrameCount) {
    p.Frame = 0;
    p.Countdown = p.FrameDelay;
  }
  DrawMasked(p.StandFrames[p.Frame], target, p.ScreenX, p.ScreenY);
  AdvanceStill(p);
  p.OffsetY -= dir * (p.Step + speed);
  if (p.OffsetY * -dir < Cell) return false;
  p.State = Stand;
  p.OffsetY = 0;
  p.CellY += dir;
  p.Countdown = IdlePause();
  return true;
}
}  // namespace

void InitPlayer(GameState& game) {
  Player& p = game.Player;
  p.ScreenX = HeroX;
  p.ScreenY = HeroY;
  p.OffsetX = 0;
  p.OffsetY = 0;
  p.State = Stand;
  p.Frame = 0;
  p.Step = HeroStep;
  p.Countdown = 0;
  p.FrameDelay = 3 - game.Speed;
  for (int i = 0; i < WalkFrameCount; ++i) {
    SetMaskedCell(p.WalkLeftFrames[i], game.ImSprite, 480 - Cell * i, 120);
    SetMaskedCell(p.WalkRightFrames[i], game.ImSprite, Cell * i, 0);
  }
  for (int i = 0; i < 6; ++i) SetMaskedCell(p.StandFrames[i], game.ImSprite, Cell * i, 240);
  SetMaskedCell(p.StandFrames[6], game.ImSprite, 300, 240);  // the sixth picture again
}

bool StartMove(GameState& game, Direction direction) {
  Player& p = game.Player;
  const int walkStart = WalkStartDelay - game.Speed, rideStart = RideStartDelay - game.Speed;
  switch (direction) {
    case Direction::Right:
      if (!CanWalk(game, +1)) return false;
      Begin(game, MoveRight, walkStart, Cue::Step);
      return true;
    case Direction::Left:
      if (!CanWalk(game, -1)) return false;
      Begin(game, MoveLeft, walkStart, Cue::Step);
      return true;
    case Direction::Up:
    case Direction::Down: {
      const bool up = direction == Direction::Up;
      if (!CanRide(game, up ? -1 : 2)) return false;
      // The platform leaves the layer for the whole ride; the view draws it under the hero.
      game.CollisionLayer[p.CellY + 1][p.CellX] = '0';
      Begin(game, up ? MoveUp : MoveDown, rideStart, Cue::UpDown);
      return true;
    }
  }
  return false;
}

bool StepPlayer(GameState& game) {
  Player& p = game.Player;
  platform::Canvas& target = game.BackBuffer;
  p.Countdown -= 1;
  switch (p.State) {
    case Stand:
      StandBlock(p, target);
      return false;
    case MoveRight:
      WalkBlock(p, p.WalkRightFrames, +1, game.Speed, target);
      return false;
    case MoveLeft:
      WalkBlock(p, p.WalkLeftFrames, -1, game.Speed, target);
      return false;
    case MoveUp:
      return RideBlock(p, -1, game.Speed, target);
    case MoveDown:
      return RideBlock(p, +1, game.Speed, target);
  }
  return false;
}
