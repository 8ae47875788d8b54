#include <gtest/gtest.h>

#include <cstdint>

#include "play/LevelSetUp.h"
#include "tests/play/PlayGame.h"

namespace {
// A floor on row 30 from column 19 to 23 between walls; the hero waits far
// away, so the creatures patrol out of view.
LevelText Runway() {
  LevelText level;
  level.Rows(18, 29, {"SSSSSSS", "S00000S", "SSSSSSS"});
  level.Rows(50, 50, {"S@S", "SSS"});
  return level;
}

constexpr std::uint8_t Left = 0, Right = 1;
}  // namespace

// A creature walking right enters column 21 after 10 ticks at pace 6 and then
// looks at column 22: the turn depends on what is there and on its kind.
TEST(EnemyPatrol, TurnTablePerKind) {
  enum Obstacle { Wall, Platform, Gap };
  const struct {
    int kind;
    bool turnsAt[3];  // wall, platform, gap
  } cases[] = {
      {1, {true, true, true}},   {2, {true, true, true}},  {3, {true, true, true}},
      {4, {true, true, false}},  {5, {true, false, false}}, {6, {true, true, true}},
      {9, {true, true, true}},  // a kind without pictures patrols like the plain walkers
  };
  for (const auto& c : cases) {
    for (Obstacle obstacle : {Wall, Platform, Gap}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " obstacle " << obstacle);
      LevelText level = Runway();
      if (obstacle == Wall) level.Tile(22, 30, 'S');
      if (obstacle == Platform) level.Lift(22, 30);
      if (obstacle == Gap) level.Tile(22, 31, '0');
      level.Enemy(20, 30, c.kind, 1, 6);
      PlayGame g({level});
      g.Ticks(9);
      EXPECT_EQ(g->Enemies[0].CellX, 20);
      EXPECT_EQ(g->Enemies[0].OffsetX, 54);
      g.Tick();
      EXPECT_EQ(g->Enemies[0].CellX, 21);
      EXPECT_EQ(g->Enemies[0].OffsetX, 0);
      EXPECT_EQ(g->Enemies[0].Mode, c.turnsAt[obstacle] ? Left : Right);
    }
  }
}

TEST(EnemyPatrol, WalksBackAndForthBetweenWalls) {
  LevelText level = Runway();
  level.Enemy(20, 30, 1, 0, 6);
  PlayGame g({level});
  g.Ticks(10);  // into column 19, facing the wall at 18
  EXPECT_EQ(g->Enemies[0].CellX, 19);
  EXPECT_EQ(g->Enemies[0].Mode, Right);
  g.Ticks(40);
  EXPECT_EQ(g->Enemies[0].CellX, 23);
  EXPECT_EQ(g->Enemies[0].Mode, Left);
}

// No test is made before the first cell step, so a creature facing a wall walks into it.
TEST(EnemyPatrol, ACreatureFacingAWallEntersIt) {
  const struct {
    const char* what;
    bool wallBeyond;
    int modeAfter;
  } cases[] = {{"open beyond the wall", false, Right}, {"wall beyond the wall", true, Left}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelText level = Runway();
    level.Tile(21, 30, 'S');
    if (c.wallBeyond) level.Tile(22, 30, 'S');
    level.Enemy(20, 30, 2, 1, 6);
    PlayGame g({level});
    g.Ticks(10);
    EXPECT_EQ(g->Enemies[0].CellX, 21);
    EXPECT_EQ(g->Enemies[0].Mode, c.modeAfter);
  }
}

// The grid's edge turns a creature like a wall, after it has stepped onto the edge.
TEST(EnemyPatrol, TheGridEdgeTurnsCreatures) {
  LevelText level = Runway();
  level.Rows(86, 30, {"0000"});
  level.Enemy(87, 30, 1, 1, 6);
  PlayGame g({level});
  g.Ticks(10);
  EXPECT_EQ(g->Enemies[0].CellX, 88);
  EXPECT_EQ(g->Enemies[0].Mode, Right);
  g.Ticks(10);
  EXPECT_EQ(g->Enemies[0].CellX, 89);
  EXPECT_EQ(g->Enemies[0].Mode, Left);
}

TEST(EnemyPatrol, PaceZeroStandsAtNormalSpeedAndCreepsFaster) {
  for (int speed : {0, 1, 2}) {
    SCOPED_TRACE(speed);
    LevelText level = Runway();
    level.Enemy(20, 30, 1, 1, 0);
    PlayGame g({level});
    g->Speed = speed;
    g.Ticks(10);
    EXPECT_EQ(g->Enemies[0].CellX, 20);
    EXPECT_EQ(g->Enemies[0].OffsetX, 10 * speed);
  }
}

// Only creatures in the 11 x 9 window are placed on screen; the rest walk on unseen.
TEST(EnemyView, ACreatureIsPlacedOnlyOnceItsCellIsInView) {
  LevelText level;
  level.Rows(10, 20, {"SSSSSSSSSSSSSSS", "S000@0000000000S", "SSSSSSSSSSSSSSS"});
  level.Enemy(20, 21, 1, 0, 6);  // six columns right of the hero: just outside the window
  PlayGame g({level});
  g->Enemies[0].ScreenX = -1;
  g.Ticks(10);
  EXPECT_EQ(g->Enemies[0].CellX, 19);
  EXPECT_EQ(g->Enemies[0].ScreenX, -1);
  g.Tick();
  EXPECT_EQ(g->Enemies[0].ScreenX, 370 + 5 * 60);
  EXPECT_EQ(g->Enemies[0].ScreenY, 269);
}

// Paces come from the file as any 32-bit value: a huge one wraps as the
// machine's integers do, and the creature still keeps to its floor.
TEST(EnemyPatrol, AHugePaceWrapsAndCrossesACellATick) {
  LevelText level;
  level.Rows(10, 20, {"SSSSSSSSS", "S00@0000S", "SSSSSSSSS"});
  level.Enemy(14, 21, 2, 1, INT32_MAX);
  PlayGame g({level});
  SetUpLevel(*g, 1);  // a second set-up reads the huge old pace
  EXPECT_EQ(g->Enemies[0].FrameDelay, 4);
  g.Ticks(3);
  EXPECT_EQ(g->Enemies[0].CellX, 17);
  EXPECT_EQ(g->Enemies[0].Mode, 0);  // turned at the wall
  g.Ticks(2);
  EXPECT_EQ(g->Enemies[0].CellX, 15);
}

// A creature walking left at a huge negative pace keeps an offset near the
// top of the 32-bit range: its place lies far off the screen, so it shows
// nowhere and touches nobody.
TEST(EnemyPatrol, AHugeOffsetPlacesTheCreatureOffTheScreen) {
  LevelText level;
  level.Rows(10, 20, {"SSSSSSSSSSS", "S0@000000SS", "SSSSSSSSSSS"});
  level.Enemy(17, 21, 1, Left, -2147483137);
  PlayGame g({level});
  g.Ticks(3);  // the offset turns huge, wraps back and steps, turns huge again
  EXPECT_EQ(g->GameMode, ModePlay);
  EXPECT_EQ(g->Enemies[0].CellX, 16);
  EXPECT_EQ(g->Enemies[0].OffsetX, 2147483137);
}
