// The level checker refuses a level for each fault a player would meet: a
// pickup he cannot reach, a solution that needs more than 40 energy on entry, a
// dead end in the first twenty levels; and lets a clean level pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/Table.h"

namespace {

using levelcheck::LevelReport;

// A corridor of `length` cells from the start to the exit, the things row given.
std::string Corridor(const std::string& things, const std::string& solution) {
  const std::string wall(things.size() + 2, 'S');
  std::string floor = "S" + std::string(things.size(), '0') + "S";
  floor[things.find('E') + 1] = 'E';
  std::string marks = things;
  marks[marks.find('E')] = '.';
  return "title Corridor\nmap\n" + wall + "\n" + floor + "\n" + wall + "\n\nthings\n" + std::string(wall.size(), '.') +
         "\n." + marks + ".\n" + std::string(wall.size(), '.') + "\n\nsolution " + solution + "\n";
}

// The start hangs over a hole: a step to the right cannot be taken back, and
// the exit lies to the left.
const char* const Stranding =
    "title Stranding\n"
    "map\n"
    "SSSSSSS\n"
    "SE0000S\n"
    "SSS0SSS\n"
    "SSSSSSS\n"
    "\n"
    "things\n"
    ".......\n"
    "...@...\n"
    ".......\n"
    ".......\n"
    "\n"
    "solution L2\n";

LevelReport Check(const std::string& file, const std::string& text,
                  long maxArrangements = levelcheck::DefaultMaxArrangements) {
  const std::vector<levels::Level> game{levels::ParseLevel(file, text)};
  std::ostringstream log;
  return levelcheck::CheckLevels(game, {0, 1, 2}, maxArrangements, log)[0];
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(LevelChecks, RefuseEachFaultAPlayerWouldMeet) {
  const std::string long43 = "@" + std::string(42, '.') + "E";
  std::string fed43 = long43;
  fed43[20] = '+';
  struct Case {
    std::string file, text;
    std::vector<std::string> faults, notes;  // as many as expected, each in its own line
  } cases[] = {
      {"03-clean.lvl", Corridor("@..$..E", "R6"), {}, {}},
      {"03-beyond.lvl", Corridor("@..E.^", "R3"),
       {"the pickup at (6,1) cannot be reached without passing the exit"}, {}},
      // 43 moves: enough from the full 170 of a new game, not from 40.
      {"03-long.lvl", Corridor(long43, "R43"),
       {"speed 0, entered with 40 energy: OUT OF ENERGY", "speed 1, entered with 40 energy: OUT OF ENERGY",
        "speed 2, entered with 40 energy: OUT OF ENERGY"},
       {}},
      {"03-long-fed.lvl", Corridor(fed43, "R43"), {}, {}},
      {"03-wrong-way.lvl", Corridor("@..E", "R2"),
       {"speed 0: NOT AT THE EXIT", "speed 0, entered with 40 energy: NOT AT THE EXIT", "speed 1: NOT AT THE EXIT",
        "speed 1, entered with 40 energy: NOT AT THE EXIT", "speed 2: NOT AT THE EXIT",
        "speed 2, entered with 40 energy: NOT AT THE EXIT"},
       {}},
      // A life taken, then lost to the beetle: the lives are back to what they
      // were on entry, but the hero died on the way.
      {"03-life-then-death.lvl", Corridor("@^...b..E", "R8") + "creature b kind 1 left pace 2\n",
       {"speed 0: DIED", "speed 0, entered with 40 energy: DIED", "speed 1: DIED",
        "speed 1, entered with 40 energy: DIED", "speed 2: DIED", "speed 2, entered with 40 energy: DIED"},
       {}},
      {"05-stranding.lvl", Stranding,
       {"dead end: 2 arrangement(s) with no way to the exit, the nearest with the hero at (4,1)"}, {}},
      // From level 21 on a dead end is allowed and only reported.
      {"25-stranding.lvl", Stranding, {},
       {"dead end: 2 arrangement(s) with no way to the exit, the nearest with the hero at (4,1)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const LevelReport r = Check(c.file, c.text);
    ASSERT_EQ(r.Faults.size(), c.faults.size()) << Joined(r.Faults);
    for (std::size_t i = 0; i < c.faults.size(); ++i)
      EXPECT_EQ(r.Faults[i].rfind(c.faults[i], 0), 0u) << r.Faults[i];
    ASSERT_EQ(r.Notes.size(), c.notes.size()) << Joined(r.Notes);
    for (std::size_t i = 0; i < c.notes.size(); ++i) EXPECT_EQ(r.Notes[i], c.notes[i]);
  }
}

TEST(LevelChecks, ABudgetTooSmallProvesNoPickupAndNoDeadEnd) {
  const LevelReport r = Check("05-budget.lvl", Corridor("@..$..E", "R6"), 2);
  EXPECT_FALSE(r.Reach.Complete);
  EXPECT_FALSE(r.Reach.FirstDeadEnd);
  EXPECT_EQ(Joined(r.Faults),
            "the pickup at (4,1) was not reached in 2 arrangements of hero and lifts\n"
            "more than 2 arrangements of hero and lifts (--max-arrangements): dead ends not ruled out\n");
}

TEST(LevelChecks, MeasureTheSolutionAndItsEnergyMargin) {
  // R6 costs 6; the coin costs nothing: entered with 40, the lowest is 34.
  const LevelReport r = Check("01-x.lvl", Corridor("@..$..E", "R3 W10 R3"));
  ASSERT_TRUE(r.InGame[0] && r.FromEntry[2]);
  EXPECT_EQ(r.InGame[0]->How, levelcheck::Outcome::Exit);
  EXPECT_EQ(r.InGame[0]->Ticks, 6 * 30 + 10);
  EXPECT_EQ(r.InGame[0]->After.Energy, 170 - 6);
  EXPECT_EQ(r.InGame[0]->After.Score, 30 + 600);  // the last level's exit: 600
  EXPECT_EQ(r.FromEntry[2]->LowestEnergy, 34);
  EXPECT_EQ(r.Reach.States, 6);
}

// The game's own levels: each passes every check (the solutions, entry with 40
// energy, every pickup reachable, no dead end in the first twenty), and there
// are thirty of them at least.
TEST(LevelChecks, TheGamesLevelsPassEveryCheck) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(TARVIK_LEVELS_DIR))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 30u);
  std::vector<levels::Level> game;
  for (const std::string& file : files) game.push_back(levels::LoadLevelFile(file));
  std::ostringstream log;
  const auto reports = levelcheck::CheckLevels(game, {0, 1, 2}, levelcheck::DefaultMaxArrangements, log);
  for (std::size_t i = 0; i < game.size(); ++i) EXPECT_EQ(Joined(reports[i].Faults), "") << game[i].File;
}

TEST(LevelChecks, LevelNumberIsTheStartOfTheFileName) {
  EXPECT_EQ(levelcheck::LevelNumber("levels/07-the-guarded-door.lvl"), 7);
  EXPECT_EQ(levelcheck::LevelNumber("26-x.lvl"), 26);
  EXPECT_EQ(levelcheck::LevelNumber("dir/12/x.lvl"), 0);
}

TEST(LevelTable, ReplacesOnlyTheTextBetweenItsMarkers) {
  const std::string doc = std::string("# Levels\n") + levelcheck::TableBegin + "\nold\n" + levelcheck::TableEnd + "\nrest\n";
  EXPECT_EQ(levelcheck::WithTable(doc, "new\n"),
            std::string("# Levels\n") + levelcheck::TableBegin + "\nnew\n" + levelcheck::TableEnd + "\nrest\n");
  EXPECT_THROW(levelcheck::WithTable("# Levels\n", "new\n"), std::runtime_error);

  const std::vector<levels::Level> game{levels::ParseLevel("04-coins.lvl", "# idea: coins\n" + Corridor("@..$..E", "R6") +
                                                                             "solved-by search\n")};
  std::ostringstream log;
  const auto reports = levelcheck::CheckLevels(game, {0, 1, 2}, levelcheck::DefaultMaxArrangements, log);
  const std::string table = levelcheck::LevelTable(game, reports);
  // 6 moves: 180 ticks at normal speed are 5 s (rounded), 120 and 90 ticks at the others.
  EXPECT_NE(table.find("| 4 | Corridor | coins | 9 × 3 | 0 | 1 | 0 | 5 | 34 | no | search |\n"), std::string::npos)
      << table;
  EXPECT_NE(table.find("normal 0:05, fast 0:03, crazy 0:02"), std::string::npos) << table;
}

}  // namespace
