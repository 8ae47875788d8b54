#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "play/LevelSetUp.h"
#include "sound/Cues.h"
#include "tests/play/PlayGame.h"

using namespace platform;
using Sound = platform::HeadlessPlatform::SoundCall;

namespace {
constexpr int StartX = 14, StartY = 21;

// A lift shaft at column 11: the hero on row 21 above the lift on row 22.
LevelText Shaft(std::initializer_list<std::string_view> rows) {
  LevelText level;
  level.Rows(10, 19, rows);
  return level;
}
}  // namespace

TEST(HeroWalk, OneCellTakes30_20_15TicksAtTheThreeSpeeds) {
  const struct {
    int speed, ticks;
  } cases[] = {{0, 30}, {1, 20}, {2, 15}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    PlayGame g({Corridor()});
    g->Speed = c.speed;
    g.Tick({VK_RIGHT});
    EXPECT_EQ(g->Player.State, MoveRight);
    EXPECT_EQ(g->Player.OffsetX, -(2 + c.speed));  // the first step runs in the tick of the key
    EXPECT_EQ(g->Player.Energy, 169);
    EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Step, CueMode::Async)}));
    EXPECT_EQ(g.TicksUntilStanding() + 1, c.ticks);
    EXPECT_EQ(g->Player.CellX, StartX + 1);
    EXPECT_EQ(g->Player.OffsetX, 0);
    EXPECT_EQ(g->ViewX, StartX + 1);  // the view follows at once
  }
}

TEST(HeroWalk, LeftScrollsTheOtherWay) {
  PlayGame g({Corridor()});
  g.Tick({VK_LEFT});
  EXPECT_EQ(g->Player.OffsetX, 2);
  EXPECT_EQ(g.TicksUntilStanding(), 29);
  EXPECT_EQ(g->Player.CellX, StartX - 1);
}

TEST(HeroWalk, HeldKeyWalksOnWithoutStopping) {
  PlayGame g({Corridor()});
  g.Ticks(30, {VK_RIGHT});
  EXPECT_EQ(g->Player.CellX, StartX + 1);
  EXPECT_EQ(g->Player.State, Stand);
  g.Tick({VK_RIGHT});  // the next move starts in the very next tick
  EXPECT_EQ(g->Player.State, MoveRight);
  EXPECT_EQ(g->Player.Energy, 168);
}

// Each case: the tiles around the hero, the key, and whether the move starts.
TEST(HeroMoves, StartRules) {
  const struct {
    const char* what;
    std::vector<std::string_view> rows;  // drawn from (10, 19); '@' is the hero
    int key;
    bool starts;
  } cases[] = {
      {"wall to the right", {"SSSS", "S@SS", "SSSS"}, VK_RIGHT, false},
      {"platform at the hero's height", {"SSSSS", "S@=0S", "SSSSS"}, VK_RIGHT, false},
      {"no floor beyond", {"SSSS", "S@0S", "SS0S", "SSSS"}, VK_RIGHT, false},
      {"a platform serves as floor", {"SSSS", "S@0S", "SS=S", "SS0S"}, VK_RIGHT, true},
      {"wall to the left", {"SSSS", "SS@S", "SSSS"}, VK_LEFT, false},
      {"no floor to the left", {"SSSS", "S0@S", "S0SS", "SSSS"}, VK_LEFT, false},
      {"up on solid ground", {"S0S", "S@S", "SSS"}, VK_UP, false},
      {"down on solid ground", {"S@S", "SSS", "S0S"}, VK_DOWN, false},
      {"up with a wall above", {"SSS", "S@S", "S=S", "S0S"}, VK_UP, false},
      {"up with a platform above", {"S=S", "S@S", "S=S", "S0S"}, VK_UP, false},
      {"up", {"S0S", "S@S", "S=S", "S0S"}, VK_UP, true},
      {"down with a wall two below", {"S0S", "S@S", "S=S", "SSS"}, VK_DOWN, false},
      {"down with a platform two below", {"S0S", "S@S", "S=S", "S=S"}, VK_DOWN, false},
      {"down", {"S0S", "S@S", "S=S", "S0S"}, VK_DOWN, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelText level;
    int y = 19;
    for (std::string_view row : c.rows) level.Rows(10, y++, {row});
    PlayGame g({level});
    const auto collision = std::string(&g->CollisionLayer[0][0], GridSize * GridSize);
    g.Tick({c.key});
    if (c.starts) {
      EXPECT_NE(g->Player.State, Stand);
      EXPECT_EQ(g->Player.Energy, 169);
      EXPECT_EQ(g.Sounds().size(), 1u);
    } else {
      EXPECT_EQ(g->Player.State, Stand);
      EXPECT_EQ(g->Player.Energy, 170);
      EXPECT_TRUE(g.Sounds().empty());
      EXPECT_EQ(std::string(&g->CollisionLayer[0][0], GridSize * GridSize), collision);
    }
  }
}

// The grid's edge counts as rock: no move reads or leads outside it.
TEST(HeroMoves, TheGridEdgeIsSolid) {
  const struct {
    const char* what;
    int left, top;
    std::vector<std::string_view> rows;
    int key;
  } cases[] = {
      {"right from the last column", 88, 40, {"0@", "SS"}, VK_RIGHT},
      {"left from the first column", 0, 40, {"@0", "SS"}, VK_LEFT},
      {"down from a lift on the last row", 40, 88, {"@", "="}, VK_DOWN},
      {"up from the first row", 40, 0, {"@", "="}, VK_UP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelText level;
    int y = c.top;
    for (std::string_view row : c.rows) level.Rows(c.left, y++, {row});
    PlayGame g({level});
    g.Tick({c.key});
    EXPECT_EQ(g->Player.State, Stand);
    EXPECT_EQ(g->Player.Energy, 170);
  }
}

TEST(HeroMoves, RightAndLeftHeldBothStartAndLeftWins) {
  PlayGame g({Corridor()});
  g.Tick({VK_RIGHT, VK_LEFT});
  EXPECT_EQ(g->Player.Energy, 168);
  EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Step, CueMode::Async), Played(Cue::Step, CueMode::Async)}));
  EXPECT_EQ(g->Player.State, MoveLeft);
  g.TicksUntilStanding();
  EXPECT_EQ(g->Player.CellX, StartX - 1);
}

TEST(HeroMoves, RightAndUpOnAPlatformBothStartAndHeRides) {
  PlayGame g({Shaft({"SSSS", "S00S", "S@0S", "S=SS", "S0SS"})});
  g.Tick({VK_RIGHT, VK_UP});
  EXPECT_EQ(g->Player.Energy, 168);
  EXPECT_EQ(g->Player.State, MoveUp);
  EXPECT_EQ(g->Player.OffsetX, 0);
  EXPECT_EQ(g->Player.OffsetY, 2);
}

TEST(HeroMoves, ARefusedRightEndsTheKeyChecks) {
  PlayGame g({Shaft({"SSS", "S0S", "S@S", "S=S", "S0S"})});
  g.Tick({VK_RIGHT, VK_UP});
  EXPECT_EQ(g->Player.State, Stand);
  EXPECT_EQ(g->Player.Energy, 170);
  EXPECT_EQ(g->CollisionLayer[22][11], 'P');
}

// Rides: the platform leaves the layer for the ride and comes back under the hero.
TEST(HeroRide, UpAndDownPutThePlatformBackUnderTheHero) {
  const struct {
    int key, state, heroRow, markRow;
  } cases[] = {{VK_UP, MoveUp, 19, 20}, {VK_DOWN, MoveDown, 21, 22}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heroRow);
    PlayGame g({Shaft({"S0S", "S@S", "S=S", "S0S", "SSS"})});
    ASSERT_EQ(g->Player.CellY, 20);
    g.Tick({c.key});
    EXPECT_EQ(g->Player.State, c.state);
    EXPECT_EQ(g->CollisionLayer[21][11], '0');  // out of the layer during the ride
    EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::UpDown, CueMode::Async)}));
    EXPECT_EQ(g.TicksUntilStanding() + 1, 30);
    EXPECT_EQ(g->Player.CellY, c.heroRow);
    EXPECT_EQ(g->Player.OffsetY, 0);
    EXPECT_EQ(g->ViewY, c.heroRow);
    for (int row = 19; row <= 23; ++row)
      EXPECT_EQ(g->CollisionLayer[row][11] == 'P', row == c.markRow) << "row " << row;
  }
}

TEST(HeroRide, ADeathMidRideLeavesNoTrace) {
  // A creature that never moves waits in the cell the hero rides into.
  LevelText level = Shaft({"S0S", "S@S", "S=S", "S0S", "SSS"});
  level.Enemy(11, 19, 1, 0, 0);
  PlayGame g({level});
  g->Lives = 1;
  g.Tick({VK_UP});
  int ticks = 1;
  while (g->Lives == 1 && ticks < 30) {
    g.Tick();
    ++ticks;
  }
  ASSERT_EQ(g->Lives, 0);
  EXPECT_EQ(ticks, 11);  // the creature's box meets the hero's once he has risen 20 pixels
  EXPECT_EQ(g->Player.State, Stand);
  EXPECT_EQ(g->Player.CellY, 20);
  EXPECT_EQ(g->Player.OffsetY, 0);
  g.Ticks(40);
  for (int row = 19; row <= 23; ++row)
    EXPECT_EQ(g->CollisionLayer[row][11] == 'P', row == 21) << "row " << row;
}

// The standing frame index carries into a new move: the walk does not start at frame 0.
TEST(HeroAnimation, AMoveContinuesFromTheStandingFrame) {
  PlayGame g({Corridor()});
  g.Ticks(9);  // frame 0 for one tick, then a frame every 4 ticks
  ASSERT_EQ(g->Player.State, Stand);
  EXPECT_EQ(g->Player.Frame, 3);
  g.Tick({VK_RIGHT});
  EXPECT_EQ(g->Player.Frame, 3);  // still held: the start countdown is 3 less speed
  g.Ticks(3);
  EXPECT_EQ(g->Player.Frame, 4);
}

// A speed change reaches the pixels per tick at once, the standing pace only at
// the next set-up of the hero.
TEST(HeroAnimation, StandingPaceChangesOnlyAtTheNextSetUp) {
  auto ticksPerStandingFrame = [](PlayGame& g) {
    const int first = g->Player.Frame;
    int ticks = 0;
    while (g->Player.Frame == first) {
      g.Tick();
      ++ticks;
    }
    const int second = g->Player.Frame;
    ticks = 0;
    while (g->Player.Frame == second) {
      g.Tick();
      ++ticks;
    }
    return ticks;
  };
  PlayGame g({Corridor()});
  g->Speed = 2;
  EXPECT_EQ(ticksPerStandingFrame(g), 4);
  g.Tick({VK_RIGHT});
  EXPECT_EQ(g.TicksUntilStanding() + 1, 15);
  SetUpLevel(*g, 0);
  EXPECT_EQ(ticksPerStandingFrame(g), 2);
}

TEST(HeroAnimation, TheIdleAnimationRestartsWithAPause) {
  PlayGame g({Corridor()});
  g.Ticks(1 + 4 * 6);  // frames 1..6 shown; the frame index now reads 7
  EXPECT_EQ(g->Player.Frame, 7);
  g.Tick();
  EXPECT_EQ(g->Player.Frame, 0);
  EXPECT_GE(g->Player.Countdown, 25);  // a pause of 25..204 ticks
  EXPECT_LE(g->Player.Countdown, 204);
}
