#include "gfx/Animation.h"

#include <algorithm>
#include <iterator>

#include "platform/Random.h"

using platform::RandomBelow;

namespace {

constexpr int CellSize = 60;
constexpr int MaxFrames = 8;
constexpr int FirstMaskedKind = 20;  // lifts and pickups stand over the tiles

// Where a kind's FrameDelay comes from: the shared draw d, a fixed value, or a
// draw of its own (Base + RandomBelow(Spread)), made after d.
struct Pace {
  enum Source { Drawn, Fixed, OwnDraw } From;
  int Base = 0;
  int Spread = 0;
};
constexpr Pace UseD{Pace::Drawn};
constexpr Pace Fixed(int delay) { return {Pace::Fixed, delay}; }
constexpr Pace OwnDraw(int base, int spread) { return {Pace::OwnDraw, base, spread}; }

// Countdown at set-up: 0 shows the start frame for one tick only.
enum class StartCountdown { Zero, D };

struct FramePos {
  int X, Y;
};

struct KindRow {
  int Kind;
  Pace Delay;
  StartCountdown Start;
  int FrameCount;
  FramePos Frames[MaxFrames];
};

using enum StartCountdown;

constexpr KindRow Kinds[] = {
    {1, UseD, Zero, 3, {{360, 360}, {420, 360}, {480, 360}}},
    {2, UseD, D, 3, {{360, 420}, {420, 420}, {480, 420}}},
    {3, UseD, D, 3, {{360, 480}, {420, 480}, {480, 480}}},
    {4, UseD, D, 2, {{360, 240}, {360, 300}}},
    {5, OwnDraw(3, 2), Zero, 5, {{360, 540}, {420, 540}, {480, 540}, {480, 540}, {480, 540}}},
    {6, OwnDraw(2, 3), Zero, 6,
     {{600, 0}, {600, 360}, {600, 420}, {600, 480}, {600, 540}, {600, 540}}},
    {7, OwnDraw(2, 70), Zero, 5, {{660, 420}, {660, 480}, {660, 420}, {660, 540}, {660, 480}}},
    {8, OwnDraw(2, 8), Zero, 6,
     {{0, 1260}, {60, 1260}, {120, 1260}, {180, 1260}, {240, 1260}, {300, 1260}}},
    {9, OwnDraw(2, 8), Zero, 6,
     {{0, 1200}, {60, 1200}, {120, 1200}, {180, 1200}, {240, 1200}, {300, 1200}}},
    {10, Fixed(4), Zero, 2, {{840, 0}, {900, 0}}},
    {11, Fixed(8), Zero, 2, {{840, 60}, {900, 60}}},
    {12, Fixed(6), Zero, 3, {{840, 120}, {900, 120}, {900, 180}}},
    {13, Fixed(6), Zero, 3, {{840, 180}, {840, 240}, {900, 240}}},
    {20, OwnDraw(30, 50), D, 3, {{0, 360}, {60, 360}, {120, 360}}},
    {21, UseD, D, 4, {{180, 360}, {240, 360}, {300, 360}, {600, 960}}},
    {22, OwnDraw(1, 5), D, 5, {{0, 480}, {60, 480}, {120, 480}, {60, 480}, {0, 480}}},
    {23, UseD, D, 8,
     {{180, 480}, {240, 480}, {300, 480}, {660, 960}, {300, 1080}, {360, 1080}, {600, 1080},
      {660, 1080}}},
    {24, UseD, D, 3, {{420, 1080}, {480, 1080}, {540, 1080}}},
};

const KindRow* FindKind(int kind) {
  auto row = std::find_if(std::begin(Kinds), std::end(Kinds),
                          [kind](const KindRow& r) { return r.Kind == kind; });
  return row == std::end(Kinds) ? nullptr : row;
}

int DelayOf(const Pace& pace, int d) {
  switch (pace.From) {
    case Pace::Fixed:
      return pace.Base;
    case Pace::OwnDraw:
      return RandomBelow(pace.Spread) + pace.Base;
    case Pace::Drawn:
      break;
  }
  return d;
}

bool RestsAfterCycle(int kind) { return kind == 1 || kind == 5 || kind == 6; }
bool StepsAtRandom(int kind) { return kind == 12 || kind == 13; }
bool NewPaceEachCycle(int kind) { return kind == 7; }

// Only a frame that InitAnimation filled may be drawn, whatever the record holds.
bool HasFrame(const Animation& a) {
  return a.Frame >= 0 && a.Frame < std::min(a.FrameCount, MaxFrames) &&
         a.Frames[a.Frame].Source != nullptr;
}

}  // namespace

void InitAnimation(Animation& a, int kind, const platform::Canvas& sheet, int cellX, int cellY) {
  a.Kind = kind;
  a.CellX = cellX;
  a.CellY = cellY;
  a.Visible = false;

  const int d = RandomBelow(5) + 4;
  a.FrameDelay = d;
  a.Countdown = d;

  // A kind the game does not know gets no frames and is never drawn.
  a.FrameCount = 0;
  if (const KindRow* row = FindKind(kind)) {
    a.FrameCount = row->FrameCount;
    a.FrameDelay = DelayOf(row->Delay, d);
    if (row->Start == Zero) a.Countdown = 0;
    // Every frame's mask is the cell below it; the opaque kinds never read it.
    for (int i = 0; i < row->FrameCount; ++i) {
      const FramePos& f = row->Frames[i];
      SetSpriteCell(a.Frames[i], sheet, f.X, f.Y, f.X, f.Y + CellSize, CellSize, CellSize);
    }
  }

  a.Frame = RandomBelow(a.FrameCount);
}

void StepAnimation(Animation& a, platform::Canvas& target, int x, int y) {
  a.Countdown -= 1;

  if (HasFrame(a)) {
    if (a.Kind >= FirstMaskedKind)
      DrawMasked(a.Frames[a.Frame], target, x, y);
    else
      DrawOpaque(a.Frames[a.Frame], target, x, y);
  }

  if (a.Countdown >= 0) return;
  a.Countdown = a.FrameDelay;

  if (StepsAtRandom(a.Kind)) a.Frame = RandomBelow(a.FrameCount);
  a.Frame += 1;
  if (a.Frame < a.FrameCount) return;

  a.Frame = 0;  // a cycle is complete
  if (RestsAfterCycle(a.Kind)) a.Countdown = RandomBelow(320) + 80;
  if (NewPaceEachCycle(a.Kind)) a.FrameDelay = RandomBelow(70) + 2;
}
