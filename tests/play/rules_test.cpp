#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Keys.h"
#include "play/Rules.h"
#include "sound/Cues.h"
#include "tests/play/PlayGame.h"

using namespace platform;
using Sound = HeadlessPlatform::SoundCall;

namespace {
constexpr int StartX = 14, StartY = 21;

// Ticks until `done` holds; the number of ticks, or -1 after `limit`.
template <typename Done>
int TicksUntil(PlayGame& g, Done done, int limit = 300) {
  for (int ticks = 1; ticks <= limit; ++ticks) {
    g.Tick();
    if (done()) return ticks;
  }
  return -1;
}
}  // namespace

// The hero's box is 378..422 x 278..330; an actor's is its cell inset by 10.
TEST(TouchesPlayer, BoxesMeetEdgesIncluded) {
  const struct {
    int x, y;
    bool touches;
  } cases[] = {
      {370, 270, true},  {412, 270, true},  {413, 270, false}, {328, 270, true},
      {327, 270, false}, {370, 320, true},  {370, 321, false}, {370, 228, true},
      {370, 227, false}, {412, 320, true},  {328, 228, true},  {413, 321, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TouchesPlayer(c.x, c.y), c.touches) << c.x << ", " << c.y;
}

// A pickup on the hero's own cell is taken in the first tick.
TEST(Pickups, WhatEachKindGives) {
  const struct {
    const char* what;
    int code, energy, lives;
    bool armed;
    int score, energyAfter, livesAfter;
    bool armedAfter, taken;
  } cases[] = {
      {"energy at 30", 1, 30, 0, false, 15, 150, 0, false, true},
      {"energy at 31", 1, 31, 0, false, 15, 170, 0, false, true},
      {"points", 2, 170, 0, false, 30, 170, 0, false, true},
      {"a life", 3, 170, 2, false, 60, 170, 3, false, true},
      {"a life with five spare", 3, 170, 5, false, 60, 170, 5, false, true},
      {"the weapon", 4, 170, 0, false, 20, 170, 0, true, true},
      {"the weapon while armed", 4, 170, 0, true, 0, 170, 0, true, false},
      {"a code the game does not know", 5, 170, 0, false, 0, 170, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelText level = Corridor();
    level.Pickup(StartX, StartY, c.code);
    PlayGame g({level});
    g->Player.Energy = c.energy;
    g->Lives = c.lives;
    g->Armed = c.armed;
    g.Tick();
    EXPECT_EQ(g->Score, c.score);
    EXPECT_EQ(g->Player.Energy, c.energyAfter);
    EXPECT_EQ(g->Lives, c.livesAfter);
    EXPECT_EQ(g->Armed, c.armedAfter);
    const Animation& pickup = g->Bonuses[0];
    EXPECT_EQ(pickup.CellX == 0 && pickup.CellY == 0, c.taken);
    EXPECT_EQ(g->PopupVisible, c.taken);
    if (c.taken) {
      EXPECT_EQ(g->PopupPoints, c.score);
      EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Bonus, CueMode::Async)}));
    } else {
      EXPECT_EQ(pickup.CellX, StartX);
      EXPECT_TRUE(g.Sounds().empty());
    }
  }
}

TEST(Pickups, ARefusedWeaponCanBeTakenOnceTheWeaponIsUsed) {
  LevelText level = Corridor();
  level.Pickup(StartX, StartY, 4);
  level.Enemy(StartX + 1, StartY, 1, 0, 2);
  PlayGame g({level});
  g->Armed = true;
  g.Tick();
  EXPECT_EQ(g->Bonuses[0].CellX, StartX);
  ASSERT_EQ(TicksUntil(g, [&] { return g->Enemies[0].Kind == 7; }), 9);
  EXPECT_FALSE(g->Armed);
  g.Tick();
  EXPECT_TRUE(g->Armed);
  EXPECT_EQ(g->Bonuses[0].CellX, 0);
}

// The popup rises one pixel a tick for 51 ticks; a new gain restarts it.
TEST(Popup, RisesAndRestartsWithANewGain) {
  LevelText level = Corridor();
  level.Pickup(StartX, StartY, 2).Pickup(StartX + 1, StartY, 1);
  PlayGame g({level});
  g.Tick({VK_RIGHT});
  EXPECT_EQ(g->PopupPoints, 30);
  EXPECT_EQ(g->PopupRise, 1);
  g.Ticks(8);
  EXPECT_EQ(g->PopupRise, 9);
  g.Tick();  // the energy pickup's box meets the hero's 18 pixels into the walk
  EXPECT_EQ(g->PopupPoints, 15);
  EXPECT_EQ(g->PopupRise, 1);
  g.Ticks(49);
  EXPECT_TRUE(g->PopupVisible);
  EXPECT_EQ(g->PopupRise, 50);
  g.Tick();
  EXPECT_FALSE(g->PopupVisible);
  EXPECT_EQ(g->PopupRise, 0);
}

// The armed hero destroys a creature: it dies where it stood, at a pace set by
// the speed and its own old pace, and is then parked at cell (0, 0).
TEST(Contact, ArmedKillAndTheDyingAnimation) {
  const struct {
    int speed, pace, dyingDelay;
  } cases[] = {{0, 2, 11}, {0, 1, 13}, {1, 3, 6}, {2, 6, -3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " pace " << c.pace);
    LevelText level = Corridor();
    level.Enemy(StartX + 1, StartY, 3, 0, c.pace);
    PlayGame g({level});
    g->Speed = c.speed;
    g->Armed = true;
    Enemy& e = g->Enemies[0];
    int offsetBefore = 0;
    ASSERT_GT(TicksUntil(g, [&] {
                if (e.Kind == 7) return true;
                offsetBefore = e.OffsetX;
                return false;
              }),
              0);
    EXPECT_EQ(e.Mode, EnemyDying);
    EXPECT_EQ(e.Frame, 0);
    EXPECT_EQ(e.FrameDelay, c.dyingDelay);
    EXPECT_EQ(e.OffsetX, offsetBefore);  // drawn where the creature was
    EXPECT_EQ(e.CellX, StartX + 1);
    EXPECT_FALSE(g->Armed);
    EXPECT_EQ(g->Score, 40);
    EXPECT_EQ(g->PopupPoints, 40);
    EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Puf, CueMode::Async)}));
    // Five frames, each held delay + 1 ticks; the call that draws the last one parks it.
    const int hold = std::max(c.dyingDelay, 0) + 1;
    EXPECT_EQ(TicksUntil(g, [&] { return e.CellX == 0; }), 4 * hold + 1);
    EXPECT_EQ(e.CellY, 0);
    EXPECT_EQ(g->Lives, 0);  // a dying creature never hurts
    EXPECT_EQ(g->GameMode, ModePlay);
  }
}

// The armed hero meets two creatures in one tick: the lower index dies, the other kills him.
TEST(Contact, TwoCreaturesInOneTick) {
  LevelText level = Corridor();
  level.Enemy(StartX - 1, StartY, 1, 1, 2).Enemy(StartX + 1, StartY, 1, 0, 2);
  PlayGame g({level});
  g->Armed = true;
  g->Lives = 1;
  g.Ticks(9);
  ASSERT_EQ(g->Lives, 1);
  g.Tick();
  EXPECT_EQ(g->Lives, 0);
  EXPECT_EQ(g->Score, 40 - 200);
  EXPECT_FALSE(g->Armed);
  EXPECT_EQ(g->Player.Energy, 170);
  EXPECT_EQ(g->GameMode, ModePlay);
  EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Puf, CueMode::Async),
                                            Played(Cue::Krik, CueMode::Sync),
                                            Played(Cue::Ham, CueMode::Sync)}));
  // The level is rebuilt and the pass goes on over it: the later creature has
  // already taken one step from its start.
  EXPECT_EQ(g->Enemies[0].Kind, 1);
  EXPECT_EQ(g->Enemies[0].CellX, StartX - 1);
  EXPECT_EQ(g->Enemies[0].OffsetX, 0);
  EXPECT_EQ(g->Enemies[1].CellX, StartX + 1);
  EXPECT_EQ(g->Enemies[1].OffsetX, -2);
}

TEST(Contact, DeathRebuildsTheLevelButKeepsTakenPickups) {
  LevelText level = Corridor("S000@000S");
  level.Pickup(StartX - 1, StartY, 2).Pickup(StartX - 2, StartY, 4).Enemy(StartX + 2, StartY, 1, 0, 0);
  PlayGame g({level});
  g->Lives = 2;
  g.Ticks(60, {VK_LEFT});  // two cells left: both pickups taken
  ASSERT_EQ(g->Player.CellX, StartX - 2);
  ASSERT_TRUE(g->Armed);
  g->Armed = false;  // unarmed, so that the creature kills him
  g.Ticks(120, {VK_RIGHT});  // back right, into the creature
  EXPECT_EQ(g->Lives, 1);
  EXPECT_EQ(g->Player.CellX, StartX);
  EXPECT_EQ(g->Bonuses[0].CellX, StartX - 2);  // the weapon is back
  EXPECT_EQ(g->Bonuses[1].CellX, 0);           // the points stay taken
}

TEST(Contact, DeathWithNoSpareLifeRecordsTheScoreBeforeThePenalty) {
  LevelText level = Corridor();
  level.Enemy(StartX + 1, StartY, 1, 0, 2);
  PlayGame g({level});
  g->Score = 500;
  g.Ticks(10);
  EXPECT_EQ(g->GameMode, ModeMenu);
  EXPECT_EQ(g->Lives, -1);
  EXPECT_EQ(g->Score, 300);
  EXPECT_EQ(g->RecordScore, 500);
  EXPECT_EQ(g.Dir.Read("Rec.dat"), RecordFile("Qen", 0, 500));
  EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Krik, CueMode::Sync), Played(Cue::Ham, CueMode::Sync)}));
}

TEST(Exit, TakingTheExitSetsUpTheNextLevel) {
  LevelText second = Corridor("S0@00000S");
  PlayGame g({Corridor("S000@E00S"), second});
  g.Tick({VK_RIGHT});
  g.Ticks(28);
  EXPECT_EQ(g->CurrentLevel, 0);
  g.Tick();
  EXPECT_EQ(g->CurrentLevel, 1);
  EXPECT_EQ(g->Player.CellX, 12);
  EXPECT_EQ(g->ViewX, 12);
  EXPECT_EQ(g->Score, 100);
  EXPECT_EQ(g->PopupPoints, 100);
  EXPECT_TRUE(g->PopupVisible);
  EXPECT_EQ(g->GameMode, ModePlay);
  EXPECT_EQ(g.Sounds(), (std::vector<Sound>{Played(Cue::Step, CueMode::Async)}));  // the exit is silent
}

TEST(Exit, TheLastExitWinsWith600AndRecordsTheLastLevel) {
  PlayGame g({Corridor("S000@E00S"), Corridor("S000@E00S")});
  g.Ticks(30, {VK_RIGHT});
  ASSERT_EQ(g->CurrentLevel, 1);
  g.Ticks(30, {VK_RIGHT});
  EXPECT_EQ(g->Score, 100 + 600);
  EXPECT_EQ(g->PopupPoints, 100);
  EXPECT_EQ(g->CurrentLevel, 1);
  EXPECT_EQ(g->GameMode, ModeOutro);
  EXPECT_EQ(g.Dir.Read("Rec.dat"), RecordFile("Qen", 1, 700));
}

// A death puts the hero back on his start cell, and the exit test of the same
// tick looks at that cell.
TEST(Exit, ADeathOntoAnExitStartTakesTheExitInTheSameTick) {
  LevelText first = Corridor();
  first.Tile(StartX, StartY, 'E').Enemy(StartX + 3, StartY, 1, 0, 0);
  PlayGame g({first, Corridor()});
  g->Player.CellX = g->ViewX = StartX + 3;  // beside the creature, off the exit
  g->Lives = 1;
  g.Tick();
  EXPECT_EQ(g->Lives, 0);
  EXPECT_EQ(g->CurrentLevel, 1);
  EXPECT_EQ(g->Score, -200 + 100);
  EXPECT_EQ(g->GameMode, ModePlay);
}

TEST(Energy, AMoveOnEmptyEndsTheGameAtTheEndOfTheTick) {
  PlayGame g({Corridor()}, EmbeddedPictures(), RecordFile("Qen", 0, 10));
  g->Player.Energy = 0;
  g.Tick();
  EXPECT_EQ(g->GameMode, ModePlay);  // empty is not yet over
  g.Tick({VK_RIGHT});
  EXPECT_EQ(g->Player.Energy, -1);
  EXPECT_EQ(g->Player.State, MoveRight);
  EXPECT_EQ(g->GameMode, ModeMenu);
  EXPECT_EQ(g.Dir.Read("Rec.dat"), RecordFile("Qen", 0, 10));  // no record beaten
}
