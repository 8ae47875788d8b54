#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "gfx/Animation.h"
#include "tests/gfx/GfxFixture.h"

using namespace gfxtest;
using platform::Canvas;
using platform::CopyMode;
using platform::RandomBelow;
using platform::SeedRandomWith;
using synthetic::CellPos;

namespace {

// Where a kind's FrameDelay comes from.
enum class Delay { D, Fixed, Own };

struct KindRow {
  int Kind;
  Delay From;
  int Base, Spread;   // Fixed: Base; Own: Base + RandomBelow(Spread)
  bool StartsAtZero;  // Countdown 0 at set-up, else d
  std::vector<CellPos> Frames;
};

const std::vector<KindRow>& Kinds() {
  static const std::vector<KindRow> rows = {
      {1, Delay::D, 0, 0, true, {{360, 360}, {420, 360}, {480, 360}}},
      {2, Delay::D, 0, 0, false, {{360, 420}, {420, 420}, {480, 420}}},
      {3, Delay::D, 0, 0, false, {{360, 480}, {420, 480}, {480, 480}}},
      {4, Delay::D, 0, 0, false, {{360, 240}, {360, 300}}},
      {5, Delay::Own, 3, 2, true, {{360, 540}, {420, 540}, {480, 540}, {480, 540}, {480, 540}}},
      {6, Delay::Own, 2, 3, true,
       {{600, 0}, {600, 360}, {600, 420}, {600, 480}, {600, 540}, {600, 540}}},
      {7, Delay::Own, 2, 70, true, {{660, 420}, {660, 480}, {660, 420}, {660, 540}, {660, 480}}},
      {8, Delay::Own, 2, 8, true,
       {{0, 1260}, {60, 1260}, {120, 1260}, {180, 1260}, {240, 1260}, {300, 1260}}},
      {9, Delay::Own, 2, 8, true,
       {{0, 1200}, {60, 1200}, {120, 1200}, {180, 1200}, {240, 1200}, {300, 1200}}},
      {10, Delay::Fixed, 4, 0, true, {{840, 0}, {900, 0}}},
      {11, Delay::Fixed, 8, 0, true, {{840, 60}, {900, 60}}},
      {12, Delay::Fixed, 6, 0, true, {{840, 120}, {900, 120}, {900, 180}}},
      {13, Delay::Fixed, 6, 0, true, {{840, 180}, {840, 240}, {900, 240}}},
      {20, Delay::Own, 30, 50, false, {{0, 360}, {60, 360}, {120, 360}}},
      {21, Delay::D, 0, 0, false, {{180, 360}, {240, 360}, {300, 360}, {600, 960}}},
      {22, Delay::Own, 1, 5, false, {{0, 480}, {60, 480}, {120, 480}, {60, 480}, {0, 480}}},
      {23, Delay::D, 0, 0, false,
       {{180, 480}, {240, 480}, {300, 480}, {660, 960}, {300, 1080}, {360, 1080}, {600, 1080},
        {660, 1080}}},
      {24, Delay::D, 0, 0, false, {{420, 1080}, {480, 1080}, {540, 1080}}},
  };
  return rows;
}

const KindRow& Row(int kind) {
  return *std::find_if(Kinds().begin(), Kinds().end(),
                       [kind](const KindRow& r) { return r.Kind == kind; });
}

bool Rests(int kind) { return kind == 1 || kind == 5 || kind == 6; }
bool StepsAtRandom(int kind) { return kind == 12 || kind == 13; }
bool Masked(int kind) { return kind >= 20; }

constexpr int X = 100, Y = 200;  // where the tests draw

// The draws InitAnimation must make, in order, replayed from the same seed.
struct SetUpDraws {
  int D, Delay, Frame, After;
};
SetUpDraws ReplaySetUp(const KindRow& row, unsigned seed) {
  SeedRandomWith(seed);
  SetUpDraws r{};
  r.D = RandomBelow(5) + 4;
  r.Delay = row.From == Delay::D       ? r.D
            : row.From == Delay::Fixed ? row.Base
                                       : RandomBelow(row.Spread) + row.Base;
  r.Frame = RandomBelow(int(row.Frames.size()));
  r.After = Probe();
  return r;
}

// Ticks run with the generator seeded anew before each one, so a test knows
// every draw a tick makes: the first draw of tick t is FirstDrawOfTick(t, n).
unsigned TickSeed(int tick) { return 7000u + unsigned(tick); }
int FirstDrawOfTick(int tick, int n) {
  SeedRandomWith(TickSeed(tick));
  return RandomBelow(n);
}

struct Hold {
  int Frame, Ticks;
  bool operator==(const Hold&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Hold& h) {
  return o << "{frame " << h.Frame << " for " << h.Ticks << "}";
}

// Steps `a` for `ticks` ticks, checking that every tick draws the frame the
// record names, and returns how long each frame was held.
std::vector<Hold> RecordHolds(Animation& a, const KindRow& row, int ticks) {
  std::vector<Hold> holds;
  Canvas target = MakeTarget();
  for (int t = 1; t <= ticks; ++t) {
    const int frame = a.Frame;
    SeedRandomWith(TickSeed(t));
    StepAnimation(a, target, X, Y);
    EXPECT_EQ(synthetic::CellDrawnAt(target, X, Y), row.Frames.at(std::size_t(frame)))
        << "tick " << t;
    if (!holds.empty() && holds.back().Frame == frame)
      ++holds.back().Ticks;
    else
      holds.push_back({frame, 1});
  }
  return holds;
}

// The holds the timing rules give for a kind that loops in order (all but 12
// and 13), from its state after set-up: each frame FrameDelay + 1 ticks, the
// start frame Countdown + 1; kinds 1, 5, 6 rest on frame 0 after each cycle;
// kind 7 takes a new pace at the end of each cycle, frame 0 keeping the old one.
std::vector<Hold> ExpectedHolds(const KindRow& row, const Animation& start, int ticks) {
  const int count = int(row.Frames.size());
  std::vector<Hold> holds;
  int frame = start.Frame, length = start.Countdown + 1, delay = start.FrameDelay;
  for (int t = 0; t < ticks;) {
    holds.push_back({frame, std::min(length, ticks - t)});
    t += length;
    if (frame < count - 1) {
      ++frame;
      length = delay + 1;
      continue;
    }
    frame = 0;  // the cycle ended in tick t
    length = delay + 1;
    if (Rests(row.Kind)) length = FirstDrawOfTick(t, 320) + 80 + 1;
    if (row.Kind == 7) delay = FirstDrawOfTick(t, 70) + 2;
  }
  return holds;
}

}  // namespace

// Every kind, over many seeds: the draws in order (d, the kind's own, the
// start frame, nothing more), the frames and the timing fields.
TEST(InitAnimation, SetsEachKindFromItsRow) {
  for (const KindRow& row : Kinds()) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " seed " << seed);
      const SetUpDraws draws = ReplaySetUp(row, seed);
      Animation a;
      a.ScreenX = 123;
      a.ScreenY = 456;
      a.Visible = true;
      SeedRandomWith(seed);
      InitAnimation(a, row.Kind, Sheet(), 7, 9);
      EXPECT_EQ(Probe(), draws.After) << "the number of draws";

      EXPECT_EQ(a.Kind, row.Kind);
      EXPECT_EQ(a.CellX, 7);
      EXPECT_EQ(a.CellY, 9);
      EXPECT_FALSE(a.Visible);
      EXPECT_EQ(a.ScreenX, 123);
      EXPECT_EQ(a.ScreenY, 456);
      EXPECT_EQ(a.FrameCount, int(row.Frames.size()));
      EXPECT_EQ(a.FrameDelay, draws.Delay);
      EXPECT_EQ(a.Countdown, row.StartsAtZero ? 0 : draws.D);
      EXPECT_EQ(a.Frame, draws.Frame);
      for (std::size_t i = 0; i < row.Frames.size(); ++i) {
        const SpriteCell& f = a.Frames[i];
        EXPECT_EQ(f.Source, &Sheet());
        EXPECT_EQ((CellPos{f.ImageX, f.ImageY}), row.Frames[i]) << "frame " << i;
        EXPECT_EQ(f.Width, 60);
        EXPECT_EQ(f.Height, 60);
        if (Masked(row.Kind)) {
          EXPECT_EQ((CellPos{f.MaskX, f.MaskY}), (CellPos{f.ImageX, f.ImageY + 60}));
        }
      }
    }
  }
}

// Frame i of each kind shows its own cell, opaque for tiles and masked for the
// rest, and the copy mode follows.
TEST(StepAnimation, DrawsTheFrameItNames) {
  for (const KindRow& row : Kinds()) {
    Animation a;
    InitAnimation(a, row.Kind, Sheet(), 0, 0);
    for (int i = 0; i < int(row.Frames.size()); ++i) {
      SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " frame " << i);
      Canvas target = MakeTarget();
      target.Mode = Masked(row.Kind) ? CopyMode::SrcCopy : CopyMode::SrcPaint;
      a.Frame = i;
      a.Countdown = 5;
      StepAnimation(a, target, X, Y);
      EXPECT_EQ(synthetic::CellDrawnAt(target, X, Y), row.Frames[std::size_t(i)]);
      const CellPos cell = row.Frames[std::size_t(i)];
      const auto own = synthetic::CellColour(cell.X / 60, cell.Y / 60);
      EXPECT_EQ(synthetic::BorderPixel(target, X, Y), Masked(row.Kind) ? Background : own);
      EXPECT_EQ(target.Mode, Masked(row.Kind) ? CopyMode::SrcPaint : CopyMode::SrcCopy);
    }
  }
}

// With no hold, every kind that loops in order shows exactly its frame cells in
// order and then starts again at frame 0.
TEST(StepAnimation, RunsThroughTheFramesInOrder) {
  for (const KindRow& row : Kinds()) {
    if (StepsAtRandom(row.Kind)) continue;
    SCOPED_TRACE(testing::Message() << "kind " << row.Kind);
    Animation a;
    InitAnimation(a, row.Kind, Sheet(), 0, 0);
    a.Frame = 0;
    a.Countdown = 0;
    a.FrameDelay = 0;
    std::vector<CellPos> shown;
    Canvas target = MakeTarget();
    for (std::size_t i = 0; i < row.Frames.size(); ++i) {
      StepAnimation(a, target, X, Y);
      shown.push_back(synthetic::CellDrawnAt(target, X, Y).value_or(CellPos{-1, -1}));
    }
    EXPECT_EQ(shown, row.Frames);
    EXPECT_EQ(a.Frame, 0);
  }
}

// Holds of every kind that loops in order, over several seeds: the start frame
// for Countdown + 1 ticks, the others for FrameDelay + 1, the rests of kinds 1,
// 5 and 6 (81 to 400 ticks) and kind 7's new pace each cycle.
TEST(StepAnimation, HoldsFramesAsTheTimingRulesSay) {
  for (const KindRow& row : Kinds()) {
    if (StepsAtRandom(row.Kind)) continue;
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << "kind " << row.Kind << " seed " << seed);
      SeedRandomWith(seed);
      Animation a;
      InitAnimation(a, row.Kind, Sheet(), 0, 0);
      const Animation start = a;
      const int ticks = 1500;
      const std::vector<Hold> holds = RecordHolds(a, row, ticks);
      EXPECT_EQ(holds, ExpectedHolds(row, start, ticks));
      if (Rests(row.Kind)) {
        // Every complete hold of frame 0 after the first is a rest.
        for (std::size_t i = 1; i + 1 < holds.size(); ++i)
          if (holds[i].Frame == 0) {
            EXPECT_GE(holds[i].Ticks, 81);
            EXPECT_LE(holds[i].Ticks, 400);
          }
      }
    }
  }
}

// Kind 7 paces: the old delay still holds frame 0 of the next cycle; the new
// one (2..71) holds frames 1 to 4.
TEST(StepAnimation, Kind7TakesANewPaceEachCycle) {
  const KindRow& row = Row(7);
  Animation a;
  InitAnimation(a, 7, Sheet(), 0, 0);
  a.Frame = 4;
  a.Countdown = 0;
  a.FrameDelay = 10;
  const int newDelay = FirstDrawOfTick(1, 70) + 2;  // drawn as the cycle ends in tick 1
  ASSERT_NE(newDelay, 10) << "pick a seed that changes the pace";
  const std::vector<Hold> holds = RecordHolds(a, row, 1 + 11 + 4 * (newDelay + 1));
  ASSERT_EQ(holds.size(), 6u);
  EXPECT_EQ(holds[0], (Hold{4, 1}));
  EXPECT_EQ(holds[1], (Hold{0, 11}));
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(holds[std::size_t(f) + 1], (Hold{f, newDelay + 1}));
}

// Kinds 12 and 13: after each hold of 7 ticks the next frame is
// RandomBelow(3) + 1, wrapping 3 to 0, so any frame may follow, itself included.
TEST(StepAnimation, Kinds12And13StepToRandomFrames) {
  for (int kind : {12, 13}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    const KindRow& row = Row(kind);
    Animation a;
    SeedRandomWith(1);
    InitAnimation(a, kind, Sheet(), 0, 0);
    ASSERT_EQ(a.Countdown, 0);
    ASSERT_EQ(a.FrameDelay, 6);
    Canvas target = MakeTarget();
    int expected = a.Frame;
    std::set<std::pair<int, int>> successions;  // (frame, next frame)
    for (int t = 1; t <= 7 * 60 + 1; ++t) {
      ASSERT_EQ(a.Frame, expected) << "tick " << t;
      SeedRandomWith(TickSeed(t));
      StepAnimation(a, target, X, Y);
      EXPECT_EQ(synthetic::CellDrawnAt(target, X, Y), row.Frames[std::size_t(expected)]);
      if ((t - 1) % 7 == 0) {  // the start frame is held 1 tick, the others 7
        const int next = (FirstDrawOfTick(t, 3) + 1) % 3;
        successions.insert({expected, next});
        expected = next;
      }
    }
    EXPECT_EQ(successions.size(), 9u) << "every frame followed by every frame, repeats included";
  }
}

// The examples of the timing rules, each with the draws it names.
TEST(StepAnimation, TimingExamples) {
  struct Case {
    const char* what;
    int kind;
    int d, ownDelay;  // the wanted draws; -1 for any
    std::vector<int> firstHolds;
  } cases[] = {
      {"kind 4 with d 4: five ticks per frame from the start", 4, 4, -1, {5, 5, 5, 5}},
      {"kind 10: one tick, then five per frame", 10, -1, -1, {1, 5, 5, 5}},
      {"kind 22 with d 8 and delay 1: nine ticks, then two", 22, 8, 1, {9, 2, 2, 2}},
      {"kind 20 with d 4 and delay 79: five ticks, then 80", 20, 4, 79, {5, 80, 80}},
      {"kind 20 with d 8 and delay 30: nine ticks, then 31", 20, 8, 30, {9, 31, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KindRow& row = Row(c.kind);
    SeedWhere([&] {
      const int d = RandomBelow(5) + 4;
      const int own = row.From == Delay::Own ? RandomBelow(row.Spread) + row.Base : -1;
      return (c.d < 0 || d == c.d) && (c.ownDelay < 0 || own == c.ownDelay);
    });
    Animation a;
    InitAnimation(a, c.kind, Sheet(), 0, 0);
    int ticks = 0;
    for (int h : c.firstHolds) ticks += h;
    const std::vector<Hold> holds = RecordHolds(a, row, ticks);
    std::vector<int> lengths;
    for (const Hold& h : holds) lengths.push_back(h.Ticks);
    EXPECT_EQ(lengths, c.firstHolds);
  }
}

// Kinds the game does not know get no frames: nothing is ever drawn, even on a
// record that held another kind before, and the set-up still makes its d draw.
TEST(Animation, UnknownKindsDrawNothing) {
  for (int kind : {0, -1, 14, 19, 25, 100}) {
    SCOPED_TRACE(testing::Message() << "kind " << kind);
    SeedRandomWith(9);
    RandomBelow(5);
    const int after = Probe();

    Animation a;
    InitAnimation(a, 23, Sheet(), 0, 0);
    SeedRandomWith(9);
    InitAnimation(a, kind, Sheet(), 4, 5);
    EXPECT_EQ(Probe(), after);
    EXPECT_EQ(a.Kind, kind);
    EXPECT_EQ(a.FrameCount, 0);
    EXPECT_EQ(a.Frame, 0);

    Canvas target = MakeTarget();
    const Canvas before = target;
    for (int t = 0; t < 50; ++t) StepAnimation(a, target, X, Y);
    EXPECT_TRUE(
        std::equal(target.Pixels(), target.Pixels() + PlayWidth * PlayHeight, before.Pixels()));
    EXPECT_EQ(a.Frame, 0);
  }
}

// A record whose Frame or FrameCount hold nonsense never draws a frame that
// set-up did not fill, and never reads past its eight frames.
TEST(Animation, NonsenseFrameFieldsDrawNothing) {
  struct Case {
    int frame, frameCount;
  } cases[] = {{8, 100}, {-1, 3}, {1000, 2000}, {3, 3}, {5, 8}, {0, -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Frame " << c.frame << " FrameCount " << c.frameCount);
    Animation a;
    InitAnimation(a, 2, Sheet(), 0, 0);  // fills frames 0..2 only
    a.Frame = c.frame;
    a.FrameCount = c.frameCount;
    a.Countdown = 5;
    Canvas target = MakeTarget();
    StepAnimation(a, target, X, Y);
    EXPECT_EQ(target.Pixel(X + 30, Y + 30), Background);
  }
  // A record never set up has no frames at all.
  Animation blank;
  blank.FrameCount = 8;
  Canvas target = MakeTarget();
  for (int f = 0; f < 8; ++f) {
    blank.Frame = f;
    StepAnimation(blank, target, X, Y);
  }
  EXPECT_EQ(target.Pixel(X + 30, Y + 30), Background);
}
