#pragma once
// What the game's levels must be beyond finishable: varied in layout, short of
// corridors and of length, forgiving in timing, fair in showing creatures, and
// tight in energy here and there. Each goal a level misses refuses it.
#include <optional>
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

constexpr double MostStanding = 0.15, MostGameStanding = 0.10;
constexpr int LongestWaitSeconds = 8;
constexpr double MostLikeness = 0.5;
// The goals of a level a player enjoys: little standing and no long wait, a
// creature seen in time by a hero who starts late or leaves a wait early, a
// way of its own, no trap; and little standing over the whole game.
inline constexpr const char* EnjoymentGoalNames[] = {"standing", "wait", "moving sight", "likeness", "traps"};
// Whether a missed enjoyment goal refuses a level (and the game's standing the
// game) or is only reported: off until the game's levels are redesigned for them.
constexpr bool EnforceEnjoymentGoals = false;

// True when the goal named `goal` (one of GoalNames or EnjoymentGoalNames) is met by level
// `k`; measures it cannot judge (a solution that fails) count as missed.
bool MeetsGoal(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports, std::size_t k,
               const std::string& goal);

// Whether energy decides level `k` (its in-game way goes down to TightEnergy).
bool EnergyDecides(const LevelReport& report);

// The share of the whole game's stored ways (normal speed) in which the hero
// stands; none when a level is not measured.
std::optional<double> GameStanding(const std::vector<LevelReport>& reports);

// Adds each level's missed goals to its faults and returns the faults of the
// game as a whole, those only when the files are numbered 1, 2, ... in order.
// A missed enjoyment goal is a fault with `enforceEnjoyment`, else a note.
std::vector<std::string> CheckGoals(const std::vector<levels::Level>& game, std::vector<LevelReport>& reports,
                                    bool enforceEnjoyment = EnforceEnjoymentGoals);

}  // namespace levelcheck
