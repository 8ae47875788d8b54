#pragma once
// What the game's levels must be beyond finishable: varied in layout, short of
// corridors and of length, forgiving in timing, fair in showing creatures, and
// tight in energy here and there. Each goal a level misses refuses it.
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/Checks.h"

namespace levelcheck {

constexpr double MostCorridor = 0.35;
constexpr int LongestSeconds = 4 * 60;
constexpr int SlackPercent = 90, EarlySlackPercent = 100, LastEarlyLevel = 10;
constexpr double LeastSightSeconds = 2.5;
constexpr int LeastFamilies = 6;
constexpr int ShortestGameMinutes = 40, LongestGameMinutes = 70;
// Energy decides a level when its way, entered with what the hero really
// carries, goes this low: a detour of half as many cells and back runs out.
constexpr int TightEnergy = 30;
constexpr int LeastTightLevels = 5;

// The goals every level is held to: the share of the way spent holding one
// direction, the length of the way, the slack of its timing, the warning
// before a creature, and a neighbour of another family.
inline constexpr const char* GoalNames[] = {"corridor", "length", "slack", "sight", "neighbour"};

// True when the goal named `goal` (one of GoalNames) is met by level
// `k`; measures it cannot judge (a solution that fails) count as missed.
bool MeetsGoal(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports, std::size_t k,
               const std::string& goal);

// Whether energy decides level `k` (its in-game way goes down to TightEnergy).
bool EnergyDecides(const LevelReport& report);

// Adds each level's missed goals to its faults and returns the faults of the
// game as a whole, those only when the files are numbered 1, 2, ... in order.
std::vector<std::string> CheckGoals(const std::vector<levels::Level>& game, std::vector<LevelReport>& reports);

}  // namespace levelcheck
