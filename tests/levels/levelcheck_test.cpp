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
#include "tools/levelcheck/Likeness.h"
#include "tools/levelcheck/OnTheMove.h"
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

// The enjoyment goals each missed by name, in the order of the goal list.
std::vector<std::string> MissedEnjoymentGoals(const std::vector<std::string>& lines) {
  std::vector<std::string> missed;
  for (const char* goal : levelcheck::EnjoymentGoalNames)
    for (const std::string& line : lines)
      if (line.rfind("misses the " + std::string(goal) + " goal: ", 0) == 0) missed.push_back(goal);
  return missed;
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
// energy, every pickup reachable, no dead end in the first twenty) and meets
// every goal, the enjoyment goals once they are enforced; there are thirty of
// them at least.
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
    std::string fault;                  // the start of the one fault expected, or empty
    std::vector<std::string> reported;  // the enjoyment goals missed, reported only
  } cases[] = {
      {calm + "family floor\n", "", {}},
      {corridor + "family floor\n", "misses the corridor goal: corridor share 100 %", {}},
      {calm, "no family line", {}},
      {Corridor("@.....E", "W9601 R6") + "family floor\n", "misses the length goal: its way takes 244 s",
       {"standing", "wait"}},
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
    EXPECT_EQ(r.Notes.size(), c.reported.size()) << Joined(r.Notes);
    EXPECT_EQ(Joined(MissedEnjoymentGoals(r.Notes)), Joined(c.reported));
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

// A game of the given files and texts, checked at normal speed, the enjoyment goals enforced.
std::vector<LevelReport> CheckGame(const std::vector<std::pair<std::string, std::string>>& files,
                                   bool enforce = true) {
  std::vector<levels::Level> game;
  for (const auto& [file, text] : files) game.push_back(levels::ParseLevel(file, text));
  std::ostringstream log;
  auto reports = levelcheck::CheckLevels(game, {0}, levelcheck::DefaultMaxArrangements, log);
  levelcheck::CheckGoals(game, reports, enforce);
  return reports;
}

// Walks up and down the corridor `times` times (four cells each way), stands
// `wait` ticks and goes to the exit.
std::string Pacing(int times, int wait) {
  std::string way;
  for (int i = 0; i < times; ++i) way += "R4 L4 ";
  return Corridor("@.....E", way + "W" + std::to_string(wait) + " R6");
}

// A beetle walks down the corridor towards the hero and the exit; the farther
// it starts, the later it could meet him.
std::string Oncoming(int beetleAt) {
  std::string things = "@....E" + std::string(std::size_t(beetleAt - 5), '.');
  things[std::size_t(beetleAt)] = 'b';
  return Corridor(things, "R5") + "creature b kind 1 left pace 1\n";
}

// Entered armed: a fast beetle follows the hero, who must spend the weapon on
// the one coming towards him, `second` a second weapon on the way.
std::string Chased(bool second) {
  std::string things = "b..@.." + std::string(second ? "!" : ".") + "....a...E";
  return Corridor(things, "R12") + "creature a kind 1 left pace 1\ncreature b kind 1 right pace 2\n";
}
// The level before it hands over the weapon, on a way of its own.
const std::pair<std::string, std::string> Armoury{"01-armoury.lvl", Corridor("E..!@", "L4")};

TEST(LevelGoals, EachEnjoymentGoalRefusesALevelThatMissesIt) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> game;  // the level judged is the last
    std::vector<std::string> missed;
  } cases[] = {
      {"standing 14 %", {{"07-x.lvl", Corridor("@.....E", "R3 W30 R3")}}, {}},
      {"standing 18 %", {{"07-x.lvl", Corridor("@.....E", "R3 W40 R3")}}, {"standing"}},
      {"a wait of 8 s", {{"07-x.lvl", Pacing(8, 320)}}, {}},
      {"a wait a tick longer", {{"07-x.lvl", Pacing(8, 321)}}, {"wait"}},
      // Hesitating, the hero walks into the beetle that comes into sight 1.7 s before.
      {"an oncoming beetle", {{"07-x.lvl", Oncoming(9)}}, {"moving sight"}},
      {"an oncoming beetle too far to meet", {{"07-x.lvl", Oncoming(12)}}, {}},
      // Hesitating, the hero spends the weapon on the beetle behind him and
      // meets the one in front unarmed: a trap, and a touch seen too late.
      {"one weapon", {Armoury, {"02-chased.lvl", Chased(false)}}, {"moving sight", "traps"}},
      {"a second weapon", {Armoury, {"02-chased.lvl", Chased(true)}}, {}},
      {"the same way as the level before",
       {{"01-a.lvl", Corridor("@.....E", "R3 W20 R3")}, {"02-b.lvl", Corridor("@.....E", "R3 W30 R3")}},
       {"likeness"}},
      {"a way of its own",
       {{"01-a.lvl", Corridor("E.....@", "L3 W20 L3")}, {"02-b.lvl", Corridor("@.....E", "R3 W30 R3")}},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<LevelReport> reports = CheckGame(c.game);
    const LevelReport& r = reports.back();
    ASSERT_TRUE(r.Measures) << Joined(r.Faults);
    EXPECT_EQ(Joined(MissedEnjoymentGoals(r.Faults)), Joined(c.missed)) << Joined(r.Faults);
    EXPECT_EQ(Joined(MissedEnjoymentGoals(r.Notes)), "");
  }
}

TEST(LevelGoals, UnenforcedEnjoymentGoalsAreOnlyReported) {
  const std::vector<std::pair<std::string, std::string>> standing{{"07-x.lvl", Corridor("@.....E", "R3 W40 R3")}};
  const LevelReport enforced = CheckGame(standing, true)[0], reported = CheckGame(standing, false)[0];
  EXPECT_EQ(Joined(MissedEnjoymentGoals(enforced.Faults)), "standing\n");
  EXPECT_EQ(Joined(MissedEnjoymentGoals(reported.Faults)), "");
  EXPECT_EQ(Joined(reported.Notes), "misses the standing goal: standing 18 % of the way, more than 15 %\n");
}

TEST(LevelGoals, TheWholeGameStandsAtMostATenth) {
  // 01 stands 30 of its 210 ticks, 02 none of its 180: 30 of 390 ticks is 8 %;
  // with 03 standing 30 of its 210 too, 60 of 600 is 10 %; 40 of 220 more make 100 of 820, 12 %.
  const std::string stands = Corridor("@.....E", "R3 W30 R3"), walks = Corridor("E.....@", "L6"),
                    standsMore = Corridor("@.....E", "R2 W40 R4");
  struct Case {
    std::vector<std::string> levels;
    double share;
    bool fault;
  } cases[] = {
      {{stands, walks}, 30.0 / 390, false},
      {{stands, walks, stands}, 60.0 / 600, false},
      {{stands, walks, stands, standsMore}, 100.0 / 820, true},
  };
  for (const Case& c : cases) {
    std::vector<levels::Level> game;
    for (std::size_t k = 0; k < c.levels.size(); ++k)
      game.push_back(levels::ParseLevel("0" + std::to_string(k + 1) + "-x.lvl", c.levels[k]));
    std::ostringstream log;
    auto reports = levelcheck::CheckLevels(game, {0}, levelcheck::DefaultMaxArrangements, log);
    SCOPED_TRACE(c.levels.size());
    ASSERT_TRUE(levelcheck::GameStanding(reports));
    EXPECT_DOUBLE_EQ(*levelcheck::GameStanding(reports), c.share);
    const std::string faults = Joined(levelcheck::CheckGoals(game, reports, true));
    EXPECT_EQ(faults.find("the hero stands 12 % of the whole game, more than 10 %") != std::string::npos, c.fault)
        << faults;
    EXPECT_EQ(Joined(levelcheck::CheckGoals(game, reports, false)).find("stands"), std::string::npos);
  }
}

TEST(LevelMeasures, StandingCountsTheTicksTheHeroNeitherStepsNorRides) {
  struct Case {
    std::string solution;
    int ticks, standing, longestWait;
  } cases[] = {
      {"R6", 180, 0, 0},
      {"R3 W30 R3", 210, 30, 30},
      {"W5 R1 W10 R1 W20 R4", 215, 35, 20},
      {"W10 W15 R6", 205, 25, 25},  // two words, one wait
      {"L1 R6", 210, 30, 30},       // the wall refuses the step: he stands through its ticks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solution);
    const LevelReport r = Check("01-x.lvl", Corridor("@.....E", c.solution));
    ASSERT_TRUE(r.Measures) << Joined(r.Faults);
    const levelcheck::OnTheMove& m = r.Measures->Moving;
    EXPECT_EQ(m.Ticks, c.ticks);
    EXPECT_EQ(m.StandingTicks, c.standing);
    EXPECT_EQ(m.LongestWaitTicks, c.longestWait);
    EXPECT_EQ(m.Variations, 0);  // nothing moves: no timing to vary
  }
}

TEST(LevelMeasures, VariationsShiftTheWayUntilAWaitTakesUpItsTiming) {
  // A move key, its ticks, then waits at ticks 2-4 and 7-8.
  const std::vector<int> keys{1, 0, 0, 0, 0, 2, 0, 0, 0, 3};
  const std::vector<levelcheck::Wait> waits =
      levelcheck::WaitsOf({false, false, true, true, true, false, false, true, true, false});
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_EQ(waits[0].Start, 2);
  EXPECT_EQ(waits[0].Ticks, 3);
  EXPECT_EQ(waits[1].Start, 7);
  EXPECT_EQ(waits[1].Ticks, 2);
  EXPECT_TRUE(levelcheck::WaitsOf({}).empty());
  EXPECT_EQ(levelcheck::WaitsOf({true}).size(), 1u);

  struct Case {
    std::string name;
    levelcheck::Variation v;
    std::vector<int> keys;
    int from;
  } cases[] = {
      {"2 late at the start, the first wait takes it up", levelcheck::Hesitated(keys, waits, 0, 2),
       {0, 0, 1, 0, 0, 2, 0, 0, 0, 3}, 0},
      {"4 late, both waits", levelcheck::Hesitated(keys, waits, 0, 4), {0, 0, 0, 0, 1, 0, 2, 0, 0, 3}, 0},
      {"6 late, more than the waits", levelcheck::Hesitated(keys, waits, 0, 6), {0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3}, 0},
      {"2 late after the first wait", levelcheck::Hesitated(keys, waits, 5, 2), {1, 0, 0, 0, 0, 0, 0, 2, 0, 3}, 5},
      {"2 late inside the first wait", levelcheck::Hesitated(keys, waits, 3, 2), {1, 0, 0, 0, 0, 2, 0, 0, 0, 3}, 3},
      {"the first wait 2 early", levelcheck::LeftEarly(keys, waits, 0, 2), {1, 0, 0, 2, 0, 0, 0, 0, 0, 3}, 3},
      {"the last wait 1 early", levelcheck::LeftEarly(keys, waits, 1, 1), {1, 0, 0, 0, 0, 2, 0, 0, 3}, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.v.Keys, c.keys);
    EXPECT_EQ(c.v.From, c.from);
  }
}

TEST(LevelMeasures, SightOnTheMoveIsTheWarningBeforeATouchOfAHeroWhoKeepsWalking) {
  const LevelReport r = Check("07-x.lvl", Oncoming(9));
  ASSERT_TRUE(r.Measures);
  const levelcheck::OnTheMove& m = r.Measures->Moving;
  // Twelve delays before each of the five moves; no wait to leave early.
  EXPECT_EQ(m.Variations, 5 * levelcheck::MostDelayTicks / levelcheck::VariationStepTicks);
  ASSERT_TRUE(m.FirstSight);
  // In sight 208 pixels before the touch, walking at 2 pixels a tick into a beetle that walks 1.
  EXPECT_NEAR(m.FirstSight->Seconds, 208.0 / 3 / 40, 0.05);
  EXPECT_EQ(m.FirstSight->Variation.rfind("hesitated ", 0), 0u) << m.FirstSight->Variation;
  EXPECT_EQ(m.FirstSight->CreatureX, 10);
  EXPECT_EQ(m.FirstSight->CreatureY, 1);
  // Standing still, he would have seen it five seconds before.
  ASSERT_TRUE(r.Measures->FirstSight.Seconds);
  EXPECT_GE(*r.Measures->FirstSight.Seconds, 2.5);
}

TEST(LevelMeasures, LikenessIsOneLessTheEditDistanceOverTheLongerWay) {
  using Runs = std::vector<std::string>;
  struct Case {
    Runs a, b;
    double likeness;
  } cases[] = {
      {{"R4", "U3", "L4"}, {"R4", "U3", "L4"}, 1.0},
      {{"R4", "U3", "L4", "U3"}, {"D2", "W", "R1", "W"}, 0.0},
      {{"R4", "U3", "L4", "U3"}, {"R4", "U3", "L4", "D3"}, 0.75},    // one run changed
      {{"R4", "U3", "L4", "U3"}, {"R3", "U3", "L4", "U3"}, 0.875},   // one run's length
      {{"R4", "W", "U3", "L4"}, {"R4", "U3", "L4"}, 0.75},           // a wait taken out
      {{}, {}, 1.0},
      {{"R2"}, {}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Joined(c.a) + "/\n" + Joined(c.b));
    EXPECT_DOUBLE_EQ(levelcheck::Likeness(c.a, c.b), c.likeness);
    EXPECT_DOUBLE_EQ(levelcheck::Likeness(c.b, c.a), c.likeness);
  }
  // Runs of one key across words and short pauses; a wait of a second or more between them.
  EXPECT_EQ(levelcheck::MoveRuns(
                levels::ParseLevel("01-x.lvl", Corridor("@.....E", "R3 W40 L2 W10 L1 R1 W20 W20 R2 R2 W40"))),
            (Runs{"R3", "W", "L3", "R1", "W", "R4", "W"}));
  const std::vector<levels::Level> game{levels::ParseLevel("01-a.lvl", Corridor("@.....E", "R2 W40 R4")),
                                        levels::ParseLevel("02-b.lvl", Corridor("E.....@", "L6")),
                                        levels::ParseLevel("03-c.lvl", Corridor("@.....E", "R3 W40 R3"))};
  const auto most = levelcheck::MostAlike(game);
  ASSERT_TRUE(most[0] && most[1] && most[2]);
  EXPECT_EQ(most[0]->Level, 2u);
  EXPECT_DOUBLE_EQ(most[0]->Share, 2.0 / 3);  // R2 W R4 and R3 W R3: two lengths changed
  EXPECT_EQ(most[1]->Level, 0u);  // nothing in common with either: the first
  EXPECT_DOUBLE_EQ(most[1]->Share, 0.0);
  EXPECT_EQ(most[2]->Level, 0u);
  EXPECT_FALSE(levelcheck::MostAlike({game[0]})[0]);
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
  // No standing, no creature, no other level to be like.
  EXPECT_NE(table.find("| 4 | Corridor | coins | floor | 9 × 3 | 0 | 1 | 0 | 5 | 0 ✓ | 0.0 ✓ | 100 | 100 | none | "
                       "none ✓ | none ✓ | 0 ✓ | 170 | 164 | 34 | no | search |\n"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("normal 0:05, fast 0:03, crazy 0:02 (minutes:seconds at each speed). The hero stands 0 % ✓ of "
                       "it (at most 10 %)."),
            std::string::npos)
      << table;
}

}  // namespace
