#pragma once
// The checks every level of the game must pass, played by the real game code:
// its stored solutions finish it as one game at each speed, and also when it is
// entered with no more than 40 energy; every pickup can be reached without
// passing the exit; and, in the levels up to 20, no dead end can strand the hero.
#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelc/Solution.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/Likeness.h"
#include "tools/levelcheck/Measures.h"
#include "tools/levelcheck/OnTheMove.h"
#include "tools/levelcheck/Reach.h"

namespace levelcheck {

// The energy a level must be finishable with when entered.
constexpr int EntryEnergy = 40;
// Up to this level number a dead end refuses the level; after it, one is reported.
constexpr int LastLevelWithoutDeadEnds = 20;
constexpr long DefaultMaxArrangements = 300000;

enum class Outcome { Exit, Died, NoEnergy, Stopped, NoSolution };
const char* Describe(Outcome o);

struct Replayed {
  Outcome How = Outcome::NoSolution;
  int Ticks = 0;
  int EntryEnergy = 0;   // on entering
  int LowestEnergy = 0;  // along the way, the start included
  Carried After;
};

std::vector<levels::Move> StoredMoves(const levels::Level& level, int speed);
// Plays level `index`, set up with `carried`, holding the keys of its stored
// solution tick by tick; the exit must come with the last tick.
Replayed ReplayStored(LevelRun& run, const levels::Level& level, int index, int speed, const Carried& carried);

// The number a level file's name starts with ("07-the-guarded-door.lvl": 7), or 0.
int LevelNumber(const std::string& file);

struct LevelReport {
  std::array<std::optional<Replayed>, 3> InGame;     // by speed, entered as the levels before leave it
  std::array<std::optional<Replayed>, 3> FromEntry;  // by speed, entered with EntryEnergy
  ReachResult Reach;
  // At normal speed, entered as the levels before leave it; only when the
  // stored solution finishes the level in the game.
  struct Measured {
    double Corridor = 0;
    Slack SlackAt;
    Sight FirstSight;
    OnTheMove Moving;
    std::optional<Alike> MostAlike;  // of the other levels checked with it
  };
  std::optional<Measured> Measures;
  std::vector<std::string> Faults;  // each refuses the level
  std::vector<std::string> Notes;   // reported, allowed
};

// The search that looks for another way out from a delayed start.
SearchLimits SlackSearchLimits();

// Checks every level of `game` at `speeds`, writing a line per level and speed to `log`.
// With `measure`, measures each level at normal speed too (see Measures.h,
// OnTheMove.h and Likeness.h).
std::vector<LevelReport> CheckLevels(const std::vector<levels::Level>& game, const std::vector<int>& speeds,
                                     long maxArrangements, std::ostream& log, bool measure = true);

}  // namespace levelcheck
