#include "play/Enemies.h"

#include <algorithm>
#include <cstdint>

#include "data/Limits.h"
#include "platform/Random.h"
#include "play/GameState.h"
#include "play/LevelSetUp.h"
#include "play/Rules.h"

namespace {
constexpr int Cell = 60;
constexpr std::uint8_t WalkLeft = 0, WalkRight = 1;
constexpr int DyingKind = 7, DyingFrameCount = 5;
constexpr int KindsFromLevel = 6;  // kinds 1..6 walk; 7 is only the dying animation

// A kind's pictures: the image cells of each strip in frame order. Kinds 1..4
// keep each mask under its image, kinds 5 and 6 beside it.
struct KindFrames {
  int FrameCount, FrameDelay;
  bool MaskBeside;
  int Left[8][2], Right[8][2];
};

constexpr KindFrames Kinds[KindsFromLevel] = {
    {6, 4, false,
     {{0, 720}, {60, 720}, {120, 720}, {180, 720}, {240, 720}, {660, 720}},
     {{300, 720}, {360, 720}, {420, 720}, {480, 720}, {540, 720}, {600, 720}}},
    {8, 4, false,
     {{0, 600}, {60, 600}, {120, 600}, {180, 600}, {240, 600}, {360, 1200}, {420, 1200}, {480, 1200}},
     {{300, 600}, {360, 600}, {420, 600}, {480, 600}, {540, 600}, {540, 1200}, {600, 1200}, {660, 1200}}},
    {8, 3, false,
     {{0, 840}, {60, 840}, {120, 840}, {180, 840}, {240, 840}, {660, 840}, {240, 840}, {660, 840}},
     {{300, 840}, {360, 840}, {420, 840}, {480, 840}, {540, 840}, {600, 840}, {540, 840}, {600, 840}}},
    {5, 4, false,
     {{0, 960}, {60, 960}, {120, 960}, {180, 960}, {240, 960}},
     {{300, 960}, {360, 960}, {420, 960}, {480, 960}, {540, 960}}},
    {8, 6, true,
     {{720, 0}, {720, 60}, {720, 120}, {720, 180}, {720, 240}, {720, 300}, {720, 360}, {720, 420}},
     {{720, 480}, {720, 540}, {720, 600}, {720, 660}, {720, 720}, {720, 780}, {720, 840}, {720, 900}}},
    {6, 3, true,
     {{720, 960}, {720, 1020}, {720, 1080}, {720, 1140}, {720, 1200}, {720, 1260}},
     {{840, 960}, {840, 1020}, {840, 1080}, {840, 1140}, {840, 1200}, {840, 1260}}},
};

void SetFrame(SpriteCell& cell, const platform::Canvas& sheet, const int (&at)[2], bool maskBeside) {
  const int x = at[0], y = at[1];
  SetSpriteCell(cell, sheet, x, y, maskBeside ? x + Cell : x, maskBeside ? y : y + Cell, Cell, Cell);
}

void SetWalkingFrames(Enemy& e, int kind, const platform::Canvas& sheet) {
  const KindFrames& k = Kinds[kind - 1];
  e.FrameCount = k.FrameCount;
  e.FrameDelay = k.FrameDelay;
  for (int i = 0; i < k.FrameCount; ++i) {
    SetFrame(e.LeftFrames[i], sheet, k.Left[i], k.MaskBeside);
    SetFrame(e.RightFrames[i], sheet, k.Right[i], k.MaskBeside);
  }
}

// How many frames of the strip the creature's mode draws were set up for its kind:
// the walking strips only for kinds 1..6, the dying strip only for kind 7.
int DrawableFrames(const Enemy& e) {
  const bool walker = e.Kind >= 1 && e.Kind <= KindsFromLevel;
  if (e.Mode == WalkLeft || e.Mode == WalkRight) return walker ? e.FrameCount : 0;
  if (e.Mode == EnemyDying) return e.Kind == DyingKind ? DyingFrameCount : 0;
  return 0;
}

const SpriteCell* StripOf(const Enemy& e) {
  if (e.Mode == WalkLeft) return e.LeftFrames;
  if (e.Mode == WalkRight) return e.RightFrames;
  return e.DyingFrames;
}

// The level file may hold any pace: sums over it wrap around as 32-bit
// integers do on the machine, instead of overflowing.
std::int32_t Wrapped(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Where the creature stands on the back buffer. A huge pace can leave its
// offset anywhere in the 32-bit range; a place beyond the frame shows nothing
// and touches nobody, so it is held just outside the frame, where the drawing
// and contact sums stay small.
int PlaceOnScreen(const Enemy& e) {
  return int(std::clamp<std::int64_t>(std::int64_t(e.ScreenX) + e.OffsetX, -Cell, PlayWidth));
}

// Does a creature that has just entered a cell turn, given what lies ahead?
// Kind 4 crosses gaps; kind 5 crosses gaps and passes through platforms.
bool Turns(int kind, char ahead, char belowAhead) {
  if (ahead == 'S') return true;
  if (ahead == 'P') return kind != 5;
  if (belowAhead == '0') return kind != 4 && kind != 5;
  return false;
}

void Patrol(const GameState& game, Enemy& e) {
  const std::int64_t stride = std::int64_t(e.Pace) + game.Speed;
  int dir;
  if (e.Mode == WalkRight) {
    e.OffsetX = Wrapped(e.OffsetX + stride);
    if (e.OffsetX < Cell) return;
    dir = +1;
  } else if (e.Mode == WalkLeft) {
    e.OffsetX = Wrapped(e.OffsetX - stride);
    if (e.OffsetX > -Cell) return;
    dir = -1;
  } else {
    return;  // dying: stays where it is
  }
  e.OffsetX = 0;
  e.CellX += dir;
  if (Turns(e.Kind, CollisionAt(game, e.CellX + dir, e.CellY),
            CollisionAt(game, e.CellX + dir, e.CellY + 1)))
    e.Mode = dir > 0 ? WalkLeft : WalkRight;
}
}  // namespace

void InitEnemy(Enemy& e, int kind, const platform::Canvas& sheet, int cellX, int cellY, int pace,
               std::uint8_t mode, int speed) {
  e.OffsetX = 0;
  e.Mode = mode;
  e.Visible = false;
  e.Kind = kind;
  e.CellX = cellX;
  e.CellY = cellY;
  // Kind 7 keeps this delay: a creature that walked faster dies faster.
  e.FrameDelay = Wrapped(15 - 3 * std::int64_t(speed) - 2 * std::int64_t(e.Pace));
  e.Pace = pace;
  if (kind >= 1 && kind <= KindsFromLevel) {
    SetWalkingFrames(e, kind, sheet);
  } else if (kind == DyingKind) {
    e.FrameCount = DyingFrameCount;
    for (int i = 0; i < DyingFrameCount; ++i) {
      const int x = Cell * i;
      SetSpriteCell(e.DyingFrames[i], sheet, x, 1080, x, 1140, Cell, Cell);
    }
  } else {
    e.FrameCount = 0;  // a kind the sheet has no pictures for: never drawn
  }
  e.Frame = platform::RandomBelow(e.FrameCount);
  e.Countdown = e.FrameDelay;
}

void DrawEnemy(Enemy& e, platform::Canvas& target, int x, int y) {
  e.Countdown = Wrapped(std::int64_t(e.Countdown) - 1);
  if (e.Frame >= 0 && e.Frame < DrawableFrames(e)) DrawMasked(StripOf(e)[e.Frame], target, x, y);
  // The call that draws the last dying frame parks the creature out of play.
  if (e.Mode == EnemyDying && e.Frame >= e.FrameCount - 1) {
    e.CellX = 0;
    e.CellY = 0;
  }
  if (e.Countdown < 0) {
    e.Countdown = e.FrameDelay;
    if (++e.Frame >= e.FrameCount) e.Frame = 0;
  }
}

void EnemyPass(GameState& game) {
  // A death inside the pass rebuilds the level; the pass goes on over the
  // rebuilt records, so the count is read anew.
  for (int i = 0; i < game.EnemyCount && i < MaxEnemies; ++i) {
    Enemy& e = game.Enemies[i];
    if (e.Visible) {
      e.Visible = false;
      const int x = PlaceOnScreen(e), y = e.ScreenY;
      DrawEnemy(e, game.BackBuffer, x, y);
      ContactRule(game, e, x, y);
    }
    Patrol(game, e);
  }
}
