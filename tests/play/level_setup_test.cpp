#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/Animation.h"
#include "play/Enemies.h"
#include "play/GameFiles.h"
#include "play/LevelSetUp.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

namespace {

struct LevelSetUpTest : ::testing::Test {
  ScratchDir dir;
  TestGame t;

  // Loads the levels and sets up level `current`.
  void SetUp(const std::vector<LevelText>& levels, int current = 0) {
    dir.Write("Levels.dat", LevelFile(levels));
    ASSERT_TRUE(LoadLevels(*t));
    t->CurrentLevel = current;
    SetUpLevel(*t, 0);
  }
  char TileAt(int x, int y) { return t->TileLayer[y][x]; }
  char CollisionAt(int x, int y) { return t->CollisionLayer[y][x]; }
};

}  // namespace

TEST_F(LevelSetUpTest, ClearLayersEmptiesTheLevel) {
  t->TileLayer[4][5] = 'E';
  t->CollisionLayer[4][5] = 'P';
  t->BonusCount = 7;
  t->EnemyCount = 3;
  ClearLayers(*t);
  for (int y = 0; y < GridSize; ++y)
    for (int x = 0; x < GridSize; ++x) {
      ASSERT_EQ(TileAt(x, y), 'S');
      ASSERT_EQ(CollisionAt(x, y), '0');
    }
  EXPECT_EQ(t->BonusCount, 0);
  EXPECT_EQ(t->EnemyCount, 0);
}

// What each level character becomes on the two layers.
TEST_F(LevelSetUpTest, TilesBecomeTheirPictureAndCollisionMarks) {
  const struct {
    char Level, Tile, Collision;
  } cases[] = {
      {'S', 'S', 'S'}, {'s', 'S', 'S'}, {'G', 'S', '0'}, {'0', '0', '0'}, {'E', 'E', '0'},
      {'B', 'B', '0'}, {'L', 'L', '0'}, {'C', 'C', '0'}, {'Z', 'Z', '0'}, {'X', 'X', '0'},
      {'N', 'N', '0'}, {'M', 'M', '0'}, {'m', 'm', '0'}, {'i', 'i', '0'}, {'o', 'o', '0'},
      {'a', 'a', '0'}, {'d', 'd', '0'}, {'1', '1', '0'}, {'F', 'F', '0'}, {'x', 'x', '0'},
      {'?', '?', '0'}, {'P', 'P', '0'}, {'\0', '\0', '0'},
  };
  LevelText level;
  for (int i = 0; i < int(std::size(cases)); ++i) level.Tile(i, 5, cases[i].Level);
  SetUp({level});
  for (int i = 0; i < int(std::size(cases)); ++i) {
    SCOPED_TRACE(testing::Message() << "level tile '" << cases[i].Level << "'");
    EXPECT_EQ(TileAt(i, 5), cases[i].Tile);
    EXPECT_EQ(CollisionAt(i, 5), cases[i].Collision);
  }
}

// A lift marks its cell 'P' for movement; the picture stays the tile's.
TEST_F(LevelSetUpTest, ALiftOverridesTheCollisionMarkOnAnyTile) {
  LevelText level;
  level.Rows(0, 0, {"=S"});
  const char tiles[] = {'0', 'S', 's', 'G', 'E'};
  for (int i = 0; i < int(std::size(tiles)); ++i) level.Tile(10 + i, 3, tiles[i]).Lift(10 + i, 3);
  SetUp({level});
  EXPECT_EQ(TileAt(0, 0), '0');
  EXPECT_EQ(CollisionAt(0, 0), 'P');
  EXPECT_EQ(CollisionAt(1, 0), 'S');
  const char shown[] = {'0', 'S', 'S', 'S', 'E'};
  for (int i = 0; i < int(std::size(tiles)); ++i) {
    SCOPED_TRACE(testing::Message() << "tile '" << tiles[i] << "'");
    EXPECT_EQ(TileAt(10 + i, 3), shown[i]);
    EXPECT_EQ(CollisionAt(10 + i, 3), 'P');
  }
}

TEST_F(LevelSetUpTest, TheHeroAndTheViewStartOnTheStartCell) {
  LevelText level;
  level.Rows(20, 30, {"SSSS", "S0@S", "SSSS"});
  SetUp({level});
  EXPECT_EQ(t->ViewX, 22);
  EXPECT_EQ(t->ViewY, 31);
  EXPECT_EQ(t->Player.CellX, 22);
  EXPECT_EQ(t->Player.CellY, 31);
  EXPECT_EQ(TileAt(22, 31), '0');
}

// Scan order decides: the larger column wins, then the lower row.
TEST_F(LevelSetUpTest, TheLaterStartCellInScanOrderWins) {
  const struct {
    int X1, Y1, X2, Y2, WinX, WinY;
  } cases[] = {{5, 10, 6, 3, 6, 3}, {6, 3, 5, 10, 6, 3}, {5, 10, 5, 12, 5, 12}, {5, 12, 5, 10, 5, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "starts (" << c.X1 << "," << c.Y1 << ") (" << c.X2 << "," << c.Y2 << ")");
    LevelText level;
    level.Start(c.X1, c.Y1).Start(c.X2, c.Y2);
    SetUp({level});
    EXPECT_EQ(t->Player.CellX, c.WinX);
    EXPECT_EQ(t->Player.CellY, c.WinY);
    EXPECT_EQ(t->ViewX, c.WinX);
    EXPECT_EQ(t->ViewY, c.WinY);
  }
}

TEST_F(LevelSetUpTest, ALevelWithoutAStartLeavesTheHeroAndTheViewAsTheyWere) {
  LevelText withStart, without;
  withStart.Start(40, 41);
  SetUp({withStart, without});
  t->ViewX = 12;  // the view followed the hero somewhere
  t->CurrentLevel = 1;
  SetUpLevel(*t, 0);
  EXPECT_EQ(t->ViewX, 12);
  EXPECT_EQ(t->ViewY, 41);
  EXPECT_EQ(t->Player.CellX, 40);
  EXPECT_EQ(t->Player.CellY, 41);
}

// The header's counts decide how many slots play uses, not the cells found.
TEST_F(LevelSetUpTest, PlayUsesTheHeaderCounts) {
  const struct {
    std::optional<std::int32_t> Bonuses, Enemies;
    std::int32_t PlayedBonuses, PlayedEnemies;
  } cases[] = {
      {std::nullopt, std::nullopt, 3, 2},
      {7, 9, 7, 9},
      {1, 0, 1, 0},
      {200, 200, 200, 200},
      {201, 5000, 200, 200},          // clamped to the slots there are
      {-4, INT32_MIN, 0, 0},
  };
  for (const auto& c : cases) {
    LevelText level;
    level.Pickup(1, 1, 1).Pickup(2, 1, 2).Pickup(3, 1, 3).Enemy(4, 1, 1, 0, 2).Enemy(5, 1, 2, 1, 3);
    level.BonusCount = c.Bonuses;
    level.EnemyCount = c.Enemies;
    SetUp({level});
    SCOPED_TRACE(testing::Message() << "header " << c.Bonuses.value_or(-99) << " / " << c.Enemies.value_or(-99));
    EXPECT_EQ(t->BonusCount, c.PlayedBonuses);
    EXPECT_EQ(t->EnemyCount, c.PlayedEnemies);
  }
}

TEST_F(LevelSetUpTest, TheCurrentLevelIsTheOneBuilt) {
  LevelText first, second;
  first.Rows(3, 3, {"E"}).Pickup(3, 4, 1);
  second.Rows(3, 3, {"G"}).Start(7, 7);
  SetUp({first, second}, 1);
  EXPECT_EQ(TileAt(3, 3), 'S');
  EXPECT_EQ(CollisionAt(3, 3), '0');
  EXPECT_EQ(t->BonusCount, 0);
  EXPECT_EQ(t->Player.CellX, 7);
}

// Off the grid is rock, for the hero's moves and the creatures' turns alike.
TEST_F(LevelSetUpTest, CollisionAtReadsTheLayerAndCallsEverythingOutsideSolid) {
  LevelText level('0');
  level.Rows(0, 0, {"=S", "0G"}).Rows(88, 88, {"0S", "s="});
  SetUp({level});
  EXPECT_EQ(::CollisionAt(*t, 0, 0), 'P');
  EXPECT_EQ(::CollisionAt(*t, 1, 0), 'S');
  EXPECT_EQ(::CollisionAt(*t, 0, 1), '0');
  EXPECT_EQ(::CollisionAt(*t, 1, 1), '0');
  EXPECT_EQ(::CollisionAt(*t, 89, 89), 'P');
  EXPECT_EQ(::CollisionAt(*t, 88, 89), 'S');
  EXPECT_EQ(::CollisionAt(*t, 88, 88), '0');
  t->CollisionLayer[50][60] = 'P';  // a ride moved a platform
  EXPECT_EQ(::CollisionAt(*t, 60, 50), 'P');
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {90, 0}, {0, 90}, {-1, -1}, {90, 90}, {89, 90}, {90, 89},
                      {INT32_MIN, 5}, {5, INT32_MAX}})
    EXPECT_EQ(::CollisionAt(*t, x, y), 'S') << "(" << x << ", " << y << ")";
}

// More lifts than animation slots: every lift still carries the hero, and no
// set-up writes past the slots.
TEST_F(LevelSetUpTest, LiftsBeyondTheLastSlotStillWork) {
  LevelText level('0');
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 90; ++y) level.Lift(x, y);  // 270 lifts
  SetUp({level});
  int marked = 0;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 90; ++y) marked += CollisionAt(x, y) == 'P';
  EXPECT_EQ(marked, 270);
  EXPECT_EQ(t->Bonuses[0].Kind, 0) << "a lift animation spilled into the pickups";
}

// More pickups and creatures than slots: the extra ones are left out and
// nothing after the slot arrays changes.
TEST_F(LevelSetUpTest, PickupsAndCreaturesBeyondTheLastSlotAreLeftOut) {
  LevelText level('0');
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 90; ++y) level.Pickup(x, y, 2).Enemy(x, y, 1, 0, 2);  // 270 of each
  t->ViewX = 1234;
  SetUp({level});
  EXPECT_EQ(t->BonusCount, 200);
  EXPECT_EQ(t->EnemyCount, 200);
  EXPECT_EQ(t->ViewX, 1234) << "a creature spilled past the slots";
  // Slot 199 holds the 200th in scan order: column 2, row 19.
  EXPECT_EQ(t->Bonuses[199].CellX, 2);
  EXPECT_EQ(t->Bonuses[199].CellY, 19);
  EXPECT_EQ(t->Enemies[199].CellX, 2);
  EXPECT_EQ(t->Enemies[199].CellY, 19);
  EXPECT_EQ(t->Enemies[0].Kind, 1) << "a pickup spilled into the creatures";
}

TEST_F(LevelSetUpTest, AnimatedTilesGetTheirAnimation) {
  const std::string animated = "BLCEZXNMmioad";
  LevelText level;
  for (int i = 0; i < int(animated.size()); ++i) level.Tile(i, 2, animated[i]);
  level.Tile(20, 2, 'F').Tile(21, 2, 'G');
  for (Animation* a : {&t->CellAnims[2 * 90 + 20], &t->CellAnims[2 * 90 + 21]}) a->Kind = 77;
  SetUp({level});
  for (int i = 0; i < int(animated.size()); ++i)
    EXPECT_EQ(t->CellAnims[2 * 90 + i].Kind, i + 1) << "tile '" << animated[i] << "'";
  EXPECT_EQ(t->CellAnims[2 * 90 + 20].Kind, 77) << "a still tile's entry is left as it was";
  EXPECT_EQ(t->CellAnims[2 * 90 + 21].Kind, 77);
}

// Slot numbers follow the scan: column by column, top to bottom.
TEST_F(LevelSetUpTest, SlotsAreNumberedInScanOrder) {
  LevelText level;
  level.Pickup(5, 2, 2).Pickup(3, 8, 1).Pickup(3, 9, 4).Pickup(0, 0, -1);
  level.Enemy(9, 1, 2, 5, 3).Enemy(8, 60, 1, 0, 4);
  level.Lift(4, 4).Lift(2, 80);
  SetUp({level});
  const struct {
    int Kind, X, Y;
  } bonuses[] = {{21, 3, 8}, {24, 3, 9}, {22, 5, 2}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "pickup slot " << i);
    EXPECT_EQ(t->Bonuses[i].Kind, bonuses[i].Kind);
    EXPECT_EQ(t->Bonuses[i].CellX, bonuses[i].X);
    EXPECT_EQ(t->Bonuses[i].CellY, bonuses[i].Y);
  }
  EXPECT_EQ(t->Bonuses[3].Kind, 0);
  EXPECT_EQ(t->Enemies[0].Kind, 1);
  EXPECT_EQ(t->Enemies[0].CellX, 8);
  EXPECT_EQ(t->Enemies[0].Mode, 0);
  EXPECT_EQ(t->Enemies[1].Kind, 2);
  EXPECT_EQ(t->Enemies[1].CellY, 1);
  EXPECT_EQ(t->Enemies[1].Mode, 1) << "direction 5 walks right";
  EXPECT_EQ(t->LiftAnims[0].Kind, 20);
  EXPECT_EQ(t->LiftAnims[1].Kind, 20);
  EXPECT_EQ(t->LiftAnims[2].Kind, 0);
}

// Codes past 4 still take a slot; the largest do not wrap around.
TEST_F(LevelSetUpTest, UnknownPickupCodesTakeASlot) {
  LevelText level;
  level.Pickup(1, 1, 5).Pickup(2, 1, INT32_MAX).Pickup(3, 1, INT32_MAX - 20);
  SetUp({level});
  EXPECT_EQ(t->BonusCount, 3);
  EXPECT_EQ(t->Bonuses[0].Kind, 25);
  EXPECT_EQ(t->Bonuses[1].Kind, INT32_MAX);
  EXPECT_EQ(t->Bonuses[1].CellX, 2);
  EXPECT_EQ(t->Bonuses[2].Kind, INT32_MAX);
}

// After a death the energy, points and life pickups keep their slots as they
// were (collected ones stay collected); the weapon comes back.
TEST_F(LevelSetUpTest, AfterADeathOnlyTheWeaponPickupComesBack) {
  LevelText level;
  level.Pickup(2, 3, 2).Pickup(4, 3, 2).Pickup(6, 3, 4).Pickup(8, 3, 1).Pickup(9, 3, 3);
  SetUp({level});
  // Collecting moves a pickup to cell (0, 0); the second points pickup is
  // still there, part-way through its animation.
  t->Bonuses[0].CellX = t->Bonuses[0].CellY = 0;
  t->Bonuses[1].Countdown = 1;
  t->Bonuses[1].Frame = 3;
  t->Bonuses[2].CellX = t->Bonuses[2].CellY = 0;
  t->Bonuses[3].CellX = t->Bonuses[3].CellY = 0;
  t->Bonuses[4].ScreenX = 321;

  SetUpLevel(*t, 1);
  EXPECT_EQ(t->Bonuses[0].CellX, 0);
  EXPECT_EQ(t->Bonuses[0].CellY, 0);
  EXPECT_EQ(t->Bonuses[1].Countdown, 1);
  EXPECT_EQ(t->Bonuses[1].Frame, 3);
  EXPECT_EQ(t->Bonuses[3].CellX, 0);
  EXPECT_EQ(t->Bonuses[4].ScreenX, 321);
  EXPECT_EQ(t->BonusCount, 5);
  EXPECT_EQ(t->Bonuses[1].CellX, 4);
  EXPECT_EQ(t->Bonuses[2].Kind, 24);
  EXPECT_EQ(t->Bonuses[2].CellX, 6);
  EXPECT_EQ(t->Bonuses[2].CellY, 3);

  // A normal set-up of the level brings everything back.
  SetUpLevel(*t, 0);
  EXPECT_EQ(t->Bonuses[0].CellX, 2);
  EXPECT_EQ(t->Bonuses[3].CellX, 8);
}

TEST_F(LevelSetUpTest, AfterADeathTheLayersAndCreaturesAreRebuilt) {
  LevelText level;
  level.Rows(10, 9, {"S0000S", "S@0=0S"}).Enemy(12, 10, 1, 0, 2);
  SetUp({level});
  t->CollisionLayer[10][13] = '0';  // the lift rode away
  t->CollisionLayer[9][13] = 'P';
  t->Player.CellX = 14;
  t->ViewX = 14;
  t->Enemies[0].CellX = 40;
  SetUpLevel(*t, 1);
  EXPECT_EQ(CollisionAt(13, 10), 'P');
  EXPECT_EQ(CollisionAt(13, 9), '0');
  EXPECT_EQ(t->Player.CellX, 11);
  EXPECT_EQ(t->ViewX, 11);
  EXPECT_EQ(t->Enemies[0].CellX, 12);
}
