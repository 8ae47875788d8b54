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
#include "tools/levelcheck/Goals.h"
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
  auto reports = levelcheck::CheckLevels(game, {0, 1, 2}, levelcheck::DefaultMaxArrangements, log);
  EXPECT_EQ(Joined(levelcheck::CheckGoals(game, reports)), "");
  for (std::size_t i = 0; i < game.size(); ++i) EXPECT_EQ(Joined(reports[i].Faults), "") << game[i].File;
}

TEST(LevelMeasures, CorridorShareCountsKeysHeldLongerThanThreeSeconds) {
  // A move takes 30 ticks at normal speed: more than four in a row make a corridor.
  struct Case {
    std::string solution;
    double share;
  } cases[] = {
      {"R4", 0.0},
      {"R5", 1.0},
      {"R2 R3", 1.0},  // one key held across two words
      {"R3 W30 R3", 0.0},
      {"R3 W29 R3", 1.0},  // a pause shorter than a move does not let go of the corridor
      {"R3 W10 L3", 0.0},
      {"R3 L1 R3", 0.0},
      {"R5 W30 R1", 150.0 / 210.0},
      {"U2 U3 L1", 150.0 / 180.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solution);
    const levels::Level level = levels::ParseLevel("01-x.lvl", Corridor("@.....E", c.solution));
    EXPECT_DOUBLE_EQ(levelcheck::CorridorShare(level, 0), c.share);
  }
  // At crazy speed a move takes 15 ticks: five moves are only 75.
  EXPECT_DOUBLE_EQ(levelcheck::CorridorShare(levels::ParseLevel("01-x.lvl", Corridor("@.....E", "R5")), 2), 0.0);
}

// The hero walks left to the exit; had he stood still at the start, the beetle
// coming from the right would have reached him: the faster it walks, the less
// time there is between seeing it and its touch.
TEST(LevelMeasures, FirstSightIsTheWarningBeforeATouchThatStandingStillCannotAvoid) {
  auto sight = [](int pace) {
    const std::string text = Corridor("E....@.........b", "L5") + "creature b kind 1 left pace " + std::to_string(pace) + "\n";
    return Check("01-x.lvl", text).Measures->FirstSight;
  };
  const levelcheck::Sight slow = sight(1), fast = sight(3);
  ASSERT_TRUE(slow.Seconds && fast.Seconds);
  // Seen when a quarter of it is in the open window, 208 pixels before the touch.
  EXPECT_NEAR(*slow.Seconds, 208.0 / 40, 0.1);
  EXPECT_NEAR(*fast.Seconds, 208.0 / 3 / 40, 0.1);
  EXPECT_EQ(fast.AtTick, 0);  // standing at the start: the latest the beetle is seen
  EXPECT_EQ(fast.CreatureX, 16);
  // A wall between them: standing still is safe.
  const std::string walled = "title Walled\nmap\nSSSSSSSSSSSS\nSE0000S0000S\nSSSSSSSSSSSS\n\nthings\n............\n"
                             ".....@....b.\n............\n\ncreature b kind 1 left pace 3\nsolution L4\n";
  EXPECT_FALSE(Check("01-walled.lvl", walled).Measures->FirstSight.Seconds);
}

TEST(LevelMeasures, SlackCountsTheStartDelaysThatStillLeadOut) {
  // Nothing moves: every delay still leads out, the stored way each time.
  const LevelReport calm = Check("01-calm.lvl", Corridor("@.....E", "R6"));
  ASSERT_TRUE(calm.Measures);
  EXPECT_EQ(calm.Measures->SlackAt.Delays, levelcheck::SlackSteps);
  EXPECT_EQ(calm.Measures->SlackAt.ByStored, levelcheck::SlackSteps);
  EXPECT_EQ(calm.Measures->SlackAt.WaysOut, levelcheck::SlackSteps);
  // The beetle comes down the only corridor: the longer the hero waits, the
  // nearer the exit it meets him, and from some delay on there is no way out.
  const LevelReport rushed =
      Check("01-rushed.lvl", Corridor("@...E......b", "R4") + "creature b kind 1 left pace 2\n");
  ASSERT_TRUE(rushed.Measures);
  const levelcheck::Slack& s = rushed.Measures->SlackAt;
  EXPECT_GT(s.ByStored, 0);
  EXPECT_LT(s.WaysOut, levelcheck::SlackSteps);
  EXPECT_EQ(s.WaysOut, s.ByStored);  // there is no other way for the search to find
}

// Each goal a level misses refuses it.
TEST(LevelGoals, AMissedGoalRefusesTheLevel) {
  const std::string corridor = Corridor("@.....E", "R6"), calm = Corridor("@.....E", "R3 W30 R3");
  struct Case {
    std::string text;
    std::string fault;  // the start of the one fault expected, or empty
  } cases[] = {
      {calm + "family floor\n", ""},
      {corridor + "family floor\n", "misses the corridor goal: corridor share 100 %"},
      {calm, "no family line"},
      {Corridor("@.....E", "W9601 R6") + "family floor\n", "misses the length goal: its way takes 244 s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<levels::Level> game{levels::ParseLevel("07-x.lvl", c.text)};
    std::ostringstream log;
    auto reports = levelcheck::CheckLevels(game, {0}, levelcheck::DefaultMaxArrangements, log);
    levelcheck::CheckGoals(game, reports);
    const LevelReport& r = reports[0];
    ASSERT_EQ(r.Faults.size(), c.fault.empty() ? 0u : 1u) << Joined(r.Faults);
    if (!c.fault.empty()) {
      EXPECT_EQ(r.Faults[0].rfind(c.fault, 0), 0u) << r.Faults[0];
    }
    EXPECT_EQ(Joined(r.Notes), "");
  }
}

TEST(LevelGoals, TheWholeGameNeedsFamiliesLengthAndTightEnergy) {
  const std::string calm = Corridor("@.....E", "R3 W30 R3");
  std::vector<levels::Level> game{levels::ParseLevel("01-a.lvl", calm + "family floor\n"),
                                  levels::ParseLevel("02-b.lvl", calm + "family floor\n"),
                                  levels::ParseLevel("03-c.lvl", calm + "family towers\n")};
  std::ostringstream log;
  auto reports = levelcheck::CheckLevels(game, {0}, levelcheck::DefaultMaxArrangements, log);
  const std::vector<std::string> faults = levelcheck::CheckGoals(game, reports);
  EXPECT_EQ(Joined(reports[0].Faults), "");
  EXPECT_EQ(Joined(reports[1].Faults), "misses the neighbour goal: the level before is of the same family, floor\n");
  EXPECT_EQ(Joined(reports[2].Faults), "");
  EXPECT_EQ(Joined(faults),
            "2 layout families, fewer than 6\n"
            "energy decides 0 level(s), fewer than 5\n"
            "the whole game takes 0 min at normal speed, outside 40-70\n");
  // Numbered out of order, the files are not a game: only each level is judged.
  game[2].File = "07-c.lvl";
  EXPECT_EQ(Joined(levelcheck::CheckGoals(game, reports)), "");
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

  const std::vector<levels::Level> game{levels::ParseLevel(
      "04-coins.lvl", "# idea: coins\n" + Corridor("@..$..E", "R6") + "solved-by search\nfamily floor\n")};
  std::ostringstream log;
  const auto reports = levelcheck::CheckLevels(game, {0, 1, 2}, levelcheck::DefaultMaxArrangements, log);
  const std::string table = levelcheck::LevelTable(game, reports);
  // 6 moves: 180 ticks at normal speed are 5 s (rounded), 120 and 90 ticks at the
  // others; all of it one held key, a corridor; entered with 170, the lowest is 164.
  EXPECT_NE(table.find("| 4 | Corridor | coins | floor | 9 × 3 | 0 | 1 | 0 | 5 | 100 | 100 | none | 170 | 164 | 34 | "
                       "no | search |\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("normal 0:05, fast 0:03, crazy 0:02"), std::string::npos) << table;
}

}  // namespace
