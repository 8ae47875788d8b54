/*
 * Runs the level loader over byte images and checks what it leaves in the game. LevelText and
 * LevelFile build the bytes, which mostly reach LoadLevels through a file in a scratch folder; one
 * test hands them over directly. The results are the level count, the per-level counts and the
 * stored cells, plus the platform's message list, which must stay empty on success and hold one
 * entry on a refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LevelFile.h"
#include "play/GameFiles.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

namespace {

// Compared as a whole for a missing file; a damaged file must produce some other text.
const std::string CannotOpen = "Файл не удается открыть... :(";

struct LevelFileTest : ::testing::Test {
  ScratchDir dir;
  TestGame t;

  bool Load(const std::string& bytes) {
    dir.Write("Levels.dat", bytes);
    return LoadLevels(*t);
  }
  // Arguments come as x, y, but the store is indexed row first. `at` throws for an absent level
  // instead of reading outside the store.
  const LevelCell& Stored(int level, int x, int y) { return t->LevelStore.at(level).Cells[y][x]; }
};

// Each field has its own expectation, so a failure names both the field and, through the trace,
// the cell.
void ExpectSameCell(const LevelCell& a, const LevelCell& b, int x, int y) {
  SCOPED_TRACE(testing::Message() << "cell (" << x << ", " << y << ")");
  EXPECT_EQ(a.Tile, b.Tile);
  EXPECT_EQ(a.EnemyKind, b.EnemyKind);
  EXPECT_EQ(a.EnemyMode, b.EnemyMode);
  EXPECT_EQ(a.EnemyPace, b.EnemyPace);
  EXPECT_EQ(a.PickupKind, b.PickupKind);
  EXPECT_EQ(a.LiftFlag, b.LiftFlag);
  EXPECT_EQ(a.StartFlag, b.StartFlag);
}

}  // namespace

TEST_F(LevelFileTest, OneLevelFileHasTheDocumentedLength) {
  const std::string bytes = LevelFile({LevelText()});
  // 8 bytes of file header, 12 of level header, then 90 × 90 = 8100 records of 25 bytes (a tile
  // byte and six four-byte values): 202520 in all.
  EXPECT_EQ(bytes.size(), 8u + 12u + 8100u * 25u);
  EXPECT_TRUE(Load(bytes));
  EXPECT_EQ(t->LevelCount, 1);
  EXPECT_EQ(t->LevelStore.size(), 1u);
  EXPECT_TRUE(t.Platform.Messages.empty());
}

// The records run column by column: the second one is the cell under the
// top-left corner, the 91st the top of the second column.
TEST_F(LevelFileTest, CellsAreStoredInColumnOrder) {
  std::string bytes = LevelFile({LevelText('0')});
  const std::size_t cells = 8 + 12;
  // Cell (x, y) starts at cells + (x * 90 + y) * 25, and its first byte is the tile. Record 1 is
  // therefore (0, 1), record 90 is (1, 0) and record 8099 is (89, 89).
  bytes[cells + 1 * 25] = 'Q';
  bytes[cells + 90 * 25] = 'W';
  bytes[cells + (89 * 90 + 89) * 25] = 'Z';
  ASSERT_TRUE(Load(bytes));
  EXPECT_EQ(Stored(0, 0, 1).Tile, 'Q');
  EXPECT_EQ(Stored(0, 1, 0).Tile, 'W');
  EXPECT_EQ(Stored(0, 89, 89).Tile, 'Z');
  EXPECT_EQ(Stored(0, 0, 0).Tile, '0');
}

TEST_F(LevelFileTest, EveryFieldOfACellRecordIsRead) {
  LevelText level;
  // The two cells differ in every field. 123456 does not fit in 16 bits and -42 needs its sign, so
  // a narrowed read would show.
  level.Cell(3, 7) = {'d', -42, 0, 123456, 3, 0, 0};
  level.Cell(4, 7) = {'x', 2, 1, -7, -1, 1, 1};
  ASSERT_TRUE(Load(LevelFile({level})));

  ExpectSameCell(Stored(0, 3, 7), LevelCell{'d', -42, 0, 123456, 3, 1, 1}, 3, 7);
  ExpectSameCell(Stored(0, 4, 7), LevelCell{'x', 2, 1, -7, -1, 0, 0}, 4, 7);
}

// The direction keeps only left (0) or right (anything else); the lift and
// start fields are inverted: 0 marks them, whatever the tile.
TEST_F(LevelFileTest, DirectionLiftAndStartValuesAreMapped) {
  // INT32_MIN has a zero low byte, so cutting the value to a byte before testing it for zero would
  // give the wrong answer.
  const struct {
    std::int32_t FileValue;
    std::uint8_t Mode, Flag;
  } cases[] = {{0, 0, 1}, {1, 1, 0}, {5, 1, 0}, {-1, 1, 0}, {7, 1, 0}, {INT32_MIN, 1, 0}};
  LevelText level('S');
  int y = 0;
  for (const auto& c : cases) {
    // One row per case and one column per field, so no case overwrites another.
    level.Cell(10, y).EnemyDirection = c.FileValue;
    level.Cell(11, y).Lift = c.FileValue;
    level.Cell(12, y).Start = c.FileValue;
    ++y;
  }
  ASSERT_TRUE(Load(LevelFile({level})));
  y = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "file value " << c.FileValue);
    EXPECT_EQ(Stored(0, 10, y).EnemyMode, c.Mode);
    EXPECT_EQ(Stored(0, 11, y).LiftFlag, c.Flag);
    EXPECT_EQ(Stored(0, 11, y).Tile, 'S');
    EXPECT_EQ(Stored(0, 12, y).StartFlag, c.Flag);
    ++y;
  }
}

TEST_F(LevelFileTest, HeaderCountsAreStoredAsTheFileHoldsThem) {
  LevelText first, second, third;
  first.Pickup(1, 1, 2).Pickup(2, 2, 1).Enemy(3, 3, 1, 0, 2);
  // No cell here holds a pickup or an enemy, so 250 and -3 can only come from the header; a loader
  // that counted cells would store 0.
  second.BonusCount = 250;
  second.EnemyCount = -3;
  ASSERT_TRUE(Load(LevelFile({first, second, third})));
  EXPECT_EQ(t->LevelCount, 3);
  EXPECT_EQ(t->LevelBonusCounts[0], 2);
  EXPECT_EQ(t->LevelEnemyCounts[0], 1);
  EXPECT_EQ(t->LevelBonusCounts[1], 250);
  EXPECT_EQ(t->LevelEnemyCounts[1], -3);
  EXPECT_EQ(t->LevelBonusCounts[2], 0);
  EXPECT_EQ(t->LevelEnemyCounts[2], 0);
}

TEST_F(LevelFileTest, EachLevelGoesToItsOwnPlaceInTheStore) {
  std::vector<LevelText> levels;
  for (char tile : {'A', 'B', 'C', 'D'}) levels.push_back(LevelText(tile));
  // A mark in the last column of the first row, in a level that is neither first nor last, catches
  // a wrong level offset.
  levels[2].Tile(89, 0, 'q');
  ASSERT_TRUE(Load(LevelFile(levels)));
  ASSERT_EQ(t->LevelStore.size(), 4u);
  EXPECT_EQ(Stored(0, 5, 5).Tile, 'A');
  EXPECT_EQ(Stored(1, 5, 5).Tile, 'B');
  EXPECT_EQ(Stored(2, 89, 0).Tile, 'q');
  EXPECT_EQ(Stored(3, 89, 89).Tile, 'D');
}

// The first value of the file and of each level are read past.
TEST_F(LevelFileTest, UnusedValuesChangeNothing) {
  LevelText level;
  level.Rows(1, 1, {"0@E", "=0G"}).Pickup(2, 2, 4).Enemy(1, 1, 3, 1, 4);
  ASSERT_TRUE(Load(LevelFile({level})));
  const StoredLevel plain = t->LevelStore[0];

  level.Unused = -1;
  TestGame other;
  // The same level again, announced as one level, but with other values in the two unused places.
  // The second game reads it, so the first keeps its result for comparison.
  dir.Write("Levels.dat", LevelFile({level}, 1, 0x7FFFFFFF));
  ASSERT_TRUE(LoadLevels(*other));
  EXPECT_EQ(other->LevelBonusCounts[0], t->LevelBonusCounts[0]);
  EXPECT_EQ(other->LevelEnemyCounts[0], t->LevelEnemyCounts[0]);
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) ExpectSameCell(other->LevelStore[0].Cells[y][x], plain.Cells[y][x], x, y);
}

TEST_F(LevelFileTest, MissingFileIsReported) {
  EXPECT_FALSE(LoadLevels(*t));
  EXPECT_EQ(t.Platform.Messages, std::vector<std::string>{CannotOpen});
  EXPECT_EQ(t->LevelCount, 0);
}

TEST_F(LevelFileTest, AFullStoreOf110LevelsLoads) {
  // The largest count accepted; the check below reads the very last cell, so the whole file must
  // have been taken in.
  ASSERT_TRUE(Load(LevelFile(std::vector<LevelText>(MaxLevels, LevelText('0')))));
  EXPECT_EQ(t->LevelCount, MaxLevels);
  EXPECT_EQ(Stored(MaxLevels - 1, 89, 89).Tile, '0');
}

// Bytes after the last announced level are not part of any level.
TEST_F(LevelFileTest, TrailingBytesAreIgnored) {
  ASSERT_TRUE(Load(LevelFile({LevelText()}) + std::string(100, 'x')));
  EXPECT_EQ(t->LevelCount, 1);
  EXPECT_TRUE(t.Platform.Messages.empty());
}

// A level count the store cannot hold, or a file that ends before its levels
// do, is refused like a missing file: a message naming the file, nothing kept.
TEST_F(LevelFileTest, DamagedFilesAreRefused) {
  const std::string one = LevelFile({LevelText()});
  // The second argument of LevelFile sets the announced count apart from the levels really
  // written. Accepted counts run from 1 to MaxLevels, and cutting even one byte from a sound file
  // must refuse it.
  const struct {
    const char* What;
    std::string Bytes;
  } cases[] = {
      {"empty file", ""},
      {"header cut short", Le32(0).substr(0, 3)},
      {"no levels", LevelFile({}, 0)},
      {"negative count", LevelFile({LevelText()}, -1)},
      {"count above the store", LevelFile({LevelText()}, MaxLevels + 1)},
      {"huge count", LevelFile({LevelText()}, 0x7FFFFFFF)},
      {"lowest count", LevelFile({LevelText()}, INT32_MIN)},
      {"last byte missing", one.substr(0, one.size() - 1)},
      {"only the level header", one.substr(0, 8 + 12)},
      {"second level missing", LevelFile({LevelText()}, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    // A new folder and game per case, so the single message and the empty store belong to this
    // case alone.
    ScratchDir caseDir;
    TestGame game;
    caseDir.Write("Levels.dat", c.Bytes);
    EXPECT_FALSE(LoadLevels(*game));
    ASSERT_EQ(game.Platform.Messages.size(), 1u);
    EXPECT_NE(game.Platform.Messages[0].find("Levels.dat"), std::string::npos) << game.Platform.Messages[0];
    EXPECT_NE(game.Platform.Messages[0], CannotOpen);
    EXPECT_EQ(game->LevelCount, 0);
    EXPECT_TRUE(game->LevelStore.empty());
  }
}

// Loading file after file through one spare: each load leaves exactly what a
// first load of that file would, nothing of the levels before it; a refused
// file keeps the game's store and counts as they were.
TEST_F(LevelFileTest, FileAfterFileThroughOneSpareKeepsNothingOfTheLastFile) {
  LevelText first('A'), second('B'), third('C');
  first.Tile(7, 9, 'q').Pickup(1, 1, 2).Enemy(3, 3, 1, 0, 2);
  second.Enemy(4, 4, 2, 1, 3);
  ParsedLevels spare;

  ASSERT_TRUE(LoadLevels(*t, LevelFile({first, second, third}), spare));
  // Going from three levels to one must shrink the store, not just lower the count.
  ASSERT_TRUE(LoadLevels(*t, LevelFile({second}), spare));
  EXPECT_EQ(t->LevelCount, 1);
  ASSERT_EQ(t->LevelStore.size(), 1u);
  TestGame fresh;
  dir.Write("Levels.dat", LevelFile({second}));
  ASSERT_TRUE(LoadLevels(*fresh));
  EXPECT_EQ(t->LevelBonusCounts[0], fresh->LevelBonusCounts[0]);
  EXPECT_EQ(t->LevelEnemyCounts[0], fresh->LevelEnemyCounts[0]);
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) ExpectSameCell(Stored(0, x, y), fresh->LevelStore[0].Cells[y][x], x, y);

  // Two levels are announced and one is present. The first would parse, yet the game must not
  // receive it: the enemy of kind 2 at (4, 4) is still the one from `second`.
  EXPECT_FALSE(LoadLevels(*t, LevelFile({third}, 2), spare));
  EXPECT_EQ(t->LevelCount, 1);
  ASSERT_EQ(t->LevelStore.size(), 1u);
  EXPECT_EQ(Stored(0, 4, 4).EnemyKind, 2);
  // The levels come back in another order, so a cell left over in the spare would show: 'q' at (7,
  // 9) belongs to index 1 now, and index 0 must read 'C' there.
  ASSERT_TRUE(LoadLevels(*t, LevelFile({third, first}), spare));
  EXPECT_EQ(Stored(1, 7, 9).Tile, 'q');
  EXPECT_EQ(Stored(0, 7, 9).Tile, 'C');
  EXPECT_EQ(t->LevelBonusCounts[1], 1);
  EXPECT_EQ(t->LevelEnemyCounts[0], 0);
}
