// The level compiler: the bytes it writes and the faults it reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/Keys.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelc/Solution.h"

namespace {

using levels::Level;
using levels::ParseLevel;

constexpr int CellBytes = 25;
constexpr int LevelBytes = 12 + 90 * 90 * CellBytes;

std::int32_t IntAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(bytes[offset + std::size_t(i)]);
  return std::int32_t(v);
}

// Offset of the record of grid cell (x, y) of level k: columns one after the other.
std::size_t CellOffset(int k, int x, int y) {
  return 8 + std::size_t(k) * LevelBytes + 12 + std::size_t(x * 90 + y) * CellBytes;
}

const char* const SmallLevel =
    "title Small\n"
    "map\n"
    "SSSSSSS\n"
    "S0q000S\n"
    "S00000S\n"
    "S0L0GES\n"
    "SSSSSSS\n"
    "\n"
    "things\n"
    ".......\n"
    "..=.+..\n"
    "....!..\n"
    ".@.b.$.\n"
    ".......\n"
    "\n"
    "creature b kind 4 right pace 2\n"
    "solution R2 W5\n"
    "solved-by hand\n"
    "# idea:  a small room \n";

TEST(LevelCompiler, WritesEveryCellColumnByColumnWithInvertedLiftAndStart) {
  Level level = ParseLevel("small.lvl", SmallLevel);
  Level other = ParseLevel("other.lvl", SmallLevel);
  EXPECT_EQ(level.SolvedBy, "hand");
  EXPECT_EQ(level.Idea, "a small room");
  other.At(5, 3).Tile = 'Z';
  const std::string bytes = levels::LevelsFileBytes({level, other});

  ASSERT_EQ(bytes.size(), 8u + 2u * LevelBytes);
  EXPECT_EQ(IntAt(bytes, 4), 2);                   // levels
  EXPECT_EQ(IntAt(bytes, 8 + 4), 3);               // pickups of level 0
  EXPECT_EQ(IntAt(bytes, 8 + 8), 1);               // creatures of level 0
  EXPECT_EQ(IntAt(bytes, 8 + LevelBytes + 4), 3);  // level 1 has the same things

  struct Expect {
    int x, y;
    char tile;
    std::int32_t kind, direction, pace, pickup, lift, start;
  } cells[] = {
      {0, 0, 'S', 0, 0, 0, 0, 1, 1},  // rock: no lift, no start (both stored as 1)
      {2, 1, 'q', 0, 0, 0, 0, 0, 1},  // a lift: stored as 0
      {1, 3, '0', 0, 0, 0, 0, 1, 0},  // the start: stored as 0
      {3, 3, '0', 4, 1, 2, 0, 1, 1},  // creature b walking right
      {4, 1, '0', 0, 0, 0, 1, 1, 1},  // energy
      {4, 2, '0', 0, 0, 0, 4, 1, 1},  // weapon
      {5, 3, 'E', 0, 0, 0, 2, 1, 1},  // points on the exit
      {4, 3, 'G', 0, 0, 0, 0, 1, 1},
      {89, 89, 'S', 0, 0, 0, 0, 1, 1},  // outside the map: rock
  };
  // The small map stands five columns and four rows off the grid's corner.
  const levels::GridPlace origin = levels::MapOrigin(level);
  EXPECT_EQ(origin.X, 5);
  EXPECT_EQ(origin.Y, 4);
  for (const Expect& c : cells) {
    const int gx = std::min(c.x + origin.X, 89), gy = std::min(c.y + origin.Y, 89);
    const std::size_t at = CellOffset(0, gx, gy);
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(bytes[at], c.tile);
    EXPECT_EQ(IntAt(bytes, at + 1), c.kind);
    EXPECT_EQ(IntAt(bytes, at + 5), c.direction);
    EXPECT_EQ(IntAt(bytes, at + 9), c.pace);
    EXPECT_EQ(IntAt(bytes, at + 13), c.pickup);
    EXPECT_EQ(IntAt(bytes, at + 17), c.lift);
    EXPECT_EQ(IntAt(bytes, at + 21), c.start);
  }
  EXPECT_EQ(bytes[CellOffset(1, 5 + origin.X, 3 + origin.Y)], 'Z');
  // The second record of a level is the cell below the top-left corner.
  EXPECT_EQ(bytes[CellOffset(0, 0, 1)], 'S');
  EXPECT_EQ(CellOffset(0, 0, 1), CellOffset(0, 0, 0) + CellBytes);
}

TEST(LevelCompiler, StartingRecordIsQenOnTheFirstLevelWithTenPoints) {
  EXPECT_EQ(levels::StartingRecordBytes(), std::string("\x04\0\0\0Qen\0\0\0\0\0\x0a\0\0\0", 16));
}

// Replaces the first occurrence of `from` in the small level by `to`.
std::string Edited(const std::string& from, const std::string& to) {
  std::string text = SmallLevel;
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(LevelCompiler, NamesFileLineAndColumnOfEachFault) {
  struct Case {
    std::string text, error;
  } cases[] = {
      {Edited("S0L0GES", "S0L0GE#"), "x.lvl:6:7: unknown tile '#'"},
      {Edited("S00000S\n", "S0000S\n"), "x.lvl:5:7: map row is 6 wide, the first row is 7"},
      {Edited(".@.b.$.", ".@.b.@."), "x.lvl:13:6: a second start"},
      {Edited(".@.b.$.", "...b.$."), "x.lvl:9:1: no start '@'"},
      {Edited("S0L0GES", "S0L0G0S"), "x.lvl:2:1: no exit 'E'"},
      {Edited("SSSSSSS\nS0q", "SSSS0SS\nS0q"), "x.lvl:3:5: open to the edge of the grid: the level must be walled in"},
      {Edited(".@.b.$.", ".@.c.$."), "x.lvl:13:4: creature 'c' is not defined"},
      {Edited(".@.b.$.\n.......", ".@.b.$.\n$......"), "x.lvl:14:1: '$' inside a solid cell"},
      {Edited("..=.+..", "..=.?.."), "x.lvl:11:5: unknown thing '?'"},
      {Edited("kind 4 right", "kind 9 right"), "x.lvl:16:17: creature kind must be 1 to 6"},
      {Edited("right pace", "up pace"), "x.lvl:16:19: direction must be left or right"},
      {Edited("solution R2 W5", "solution R2 X5"), "x.lvl:17:13: unknown move 'X'"},
      {Edited("solution R2 W5", "solution speed 3: R2"), "x.lvl:17:16: speed must be 0, 1 or 2"},
      {Edited("things\n.......\n", "things\n"), "x.lvl:9:1: things has 4 rows, the map 5"},
      {Edited("title", "tittle"), "x.lvl:1:1: unknown keyword 'tittle'"},
      {Edited("solved-by hand", "solved-by robot"), "x.lvl:18:11: expected: solved-by hand|search"},
      {Edited("solved-by hand", "solved-by"), "x.lvl:18:1: expected: solved-by hand|search"},
      {Edited("solved-by hand", "solved-by hand\nsolved-by search"), "x.lvl:19:1: a second solved-by line"},
      {Edited("solved-by hand", "solved-by hand\nfamily"), "x.lvl:19:1: expected: family <one-word-name>"},
      {Edited("solved-by hand", "solved-by hand\nfamily two words"), "x.lvl:19:12: expected: family <one-word-name>"},
      {Edited("solved-by hand", "solved-by hand\nfamily a\nfamily b"), "x.lvl:20:1: a second family line"},
      // A level cannot excuse itself from a goal: the checker holds it to every one.
      {Edited("solved-by hand", "solved-by hand\nmisses slack"), "x.lvl:19:1: unknown keyword 'misses'"},
  };
  for (const Case& c : cases) {
    try {
      ParseLevel("x.lvl", c.text);
      ADD_FAILURE() << "accepted, expected: " << c.error;
    } catch (const levels::SourceError& e) {
      EXPECT_EQ(std::string(e.what()), c.error);
    }
  }
}

// The family is for the checker and the table: the game's file does not change with it.
TEST(LevelCompiler, FamilyLeavesTheBytesAlone) {
  const Level plain = ParseLevel("x.lvl", SmallLevel);
  const Level named = ParseLevel("x.lvl", Edited("solved-by hand", "solved-by hand\nfamily towers"));
  EXPECT_EQ(named.Family, "towers");
  EXPECT_EQ(plain.Family, "");
  EXPECT_EQ(levels::LevelsFileBytes({named}), levels::LevelsFileBytes({plain}));
}

TEST(LevelCompiler, RefusesMoreThan199Lifts) {
  // A hall of 10 rows of 20 lifts, 200 in all.
  std::string map = "map\n" + std::string(22, 'S') + "\n", things = "things\n" + std::string(22, '.') + "\n";
  for (int row = 0; row < 10; ++row) {
    map += "S" + std::string(20, '0') + "S\n";
    things += "." + std::string(20, '=') + ".\n";
  }
  map += "S@" + std::string(18, '0') + "ES\n" + std::string(22, 'S') + "\n\n";
  things += ".@" + std::string(20, '.') + "\n" + std::string(22, '.') + "\n\n";
  map.replace(map.find('@'), 1, "0");
  try {
    ParseLevel("many.lvl", map + things);
    ADD_FAILURE() << "200 lifts accepted";
  } catch (const levels::SourceError& e) {
    // The 200th lift is the last of the tenth row: things line 27, column 21.
    EXPECT_EQ(std::string(e.what()), "many.lvl:27:21: more than 199 lifts");
  }
}

TEST(Solutions, ExpandToTheKeysOfEachTick) {
  const auto moves = levels::ParseMoves("x.lvl", "R2 W3\n  U", 4, 10);
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(levels::EnergyOf(moves), 3);
  EXPECT_EQ(levels::MovesText(moves), "R2 W3 U");
  for (int speed : {0, 1, 2}) {
    const int n = 60 / (2 + speed);
    const std::vector<int> keys = levels::ExpandMoves(moves, speed);
    ASSERT_EQ(keys.size(), std::size_t(3 * n + 3)) << speed;
    EXPECT_EQ(keys[0], platform::VK_RIGHT);
    EXPECT_EQ(keys[std::size_t(n)], platform::VK_RIGHT);
    EXPECT_EQ(keys[std::size_t(2 * n + 3)], platform::VK_UP);
    int held = 0;
    for (int k : keys) held += k != 0;
    EXPECT_EQ(held, 3);
  }
  try {
    levels::ParseMoves("x.lvl", "R2 W3\n  U0", 4, 10);
    ADD_FAILURE() << "a count of 0 accepted";
  } catch (const levels::SourceError& e) {
    EXPECT_EQ(std::string(e.what()), "x.lvl:5:4: a count of 0");
  }
}

}  // namespace
