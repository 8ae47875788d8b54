/*
 * Judges the reports of CheckLevels against limits on layout, length, timing and energy. For each
 * level CheckGoals asks MeetsGoal about one goal name after another, and for a missed one lets
 * Measured word the reason, which goes into that level's faults or notes. Along the way it adds up
 * families, tight levels and ticks, from which the faults of the whole game are made at the end. A
 * goal's name is the only link between the lists in the header, MeetsGoal and Measured, so a new
 * goal needs an entry in all three.
 */
#include "tools/levelcheck/Goals.h"

#include <algorithm>
#include <set>

#include "tools/levelc/Solution.h"

namespace levelcheck {
namespace {

// The length at speed 0, waits included; 0 when no solution is stored for that speed.
int SolutionTicks(const levels::Level& level) { return int(levels::ExpandMoves(StoredMoves(level, 0), 0).size()); }

// Rounds to the nearest whole percent: 0.347 gives "35 %".
std::string Percent(double share) { return std::to_string(int(share * 100 + 0.5)) + " %"; }

// Works in whole tenths, so 3.14 becomes 31 and then "3.1"; v must not be negative.
std::string OneDecimal(double v) {
  const int tenths = int(v * 10 + 0.5);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

// What the level measures against the goal, for the fault's text.
std::string Measured(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports,
                     std::size_t k, const std::string& goal) {
  // CheckGoals comes here only for a goal MeetsGoal has just refused. That is why the sights and
  // MostAlike are read below without a test: had they been empty, their goals would have been met.
  const LevelReport& r = reports[k];
  const bool early = LevelNumber(game[k].File) <= LastEarlyLevel;
  if (goal == "length")
    return "its way takes " + std::to_string(SolutionTicks(game[k]) / TicksPerSecond) + " s, more than " +
           std::to_string(LongestSeconds) + " s";
  if (goal == "neighbour") return "the level before is of the same family, " + game[k].Family;
  // Length and neighbour stand above this line because they can be judged without measures.
  if (!r.Measures) return goal + " not measured: the stored solution fails";
  const LevelReport::Measured& m = *r.Measures;
  if (goal == "corridor")
    return "corridor share " + Percent(m.Corridor) + ", more than " + Percent(MostCorridor);
  if (goal == "slack")
    return "slack " + std::to_string(m.SlackAt.WaysOut) + " of " + std::to_string(m.SlackAt.Delays) +
           " start delays, less than " + std::to_string(early ? EarlySlackPercent : SlackPercent) + " %";
  const OnTheMove& moving = m.Moving;
  if (goal == "standing")
    return "standing " + Percent(double(moving.StandingTicks) / std::max(1, moving.Ticks)) + " of the way, more than " +
           Percent(MostStanding);
  if (goal == "wait")
    return "a wait of " + OneDecimal(double(moving.LongestWaitTicks) / TicksPerSecond) + " s, more than " +
           std::to_string(LongestWaitSeconds) + " s";
  if (goal == "moving sight")
    return "a creature from (" + std::to_string(moving.FirstSight->CreatureX) + "," +
           std::to_string(moving.FirstSight->CreatureY) + ") in sight " + OneDecimal(moving.FirstSight->Seconds) +
           " s before its touch, less than " + OneDecimal(LeastSightSeconds) + " s (" + moving.FirstSight->Variation +
           ")";
  if (goal == "likeness")
    return Percent(m.MostAlike->Share) + " like " + game[m.MostAlike->Level].File + ", more than " +
           Percent(MostLikeness);
  if (goal == "traps")
    return std::to_string(moving.Trapped) + " of " + std::to_string(moving.Variations) +
           " variations leave the hero alive with no way out, the first when he " + moving.FirstTrap->Variation +
           ": the weapon takes the creature from (" + std::to_string(moving.FirstTrap->CreatureX) + "," +
           std::to_string(moving.FirstTrap->CreatureY) + ")";
  // Four characters are enough, since a missed sight is under 2.5 s: 1.234567 shows as 1.23.
  if (goal == "sight")
    return "first sight " + std::to_string(*m.FirstSight.Seconds).substr(0, 4) + " s, less than " +
           std::to_string(LeastSightSeconds).substr(0, 3) + " s (standing still at tick " +
           std::to_string(m.FirstSight.AtTick) + ", the creature from (" + std::to_string(m.FirstSight.CreatureX) +
           "," + std::to_string(m.FirstSight.CreatureY) + "))";
  return goal;
}

}  // namespace

// What was looked for and not found meets its goal: no creature in sight, no level to be like.
// What was not measured misses it. CheckGoals relies on Measured having a text for whatever is
// refused here.
bool MeetsGoal(const std::vector<levels::Level>& game, const std::vector<LevelReport>& reports, std::size_t k,
               const std::string& goal) {
  const LevelReport& r = reports[k];
  if (goal == "length") return SolutionTicks(game[k]) <= LongestSeconds * TicksPerSecond;
  // The first level has no neighbour before it. Two adjacent levels without a family line compare
  // equal and miss the goal.
  if (goal == "neighbour") return k == 0 || game[k].Family != game[k - 1].Family;
  if (!r.Measures) return false;
  const LevelReport::Measured& m = *r.Measures;
  if (goal == "corridor") return m.Corridor <= MostCorridor;
  if (goal == "slack") {
    const int least = LevelNumber(game[k].File) <= LastEarlyLevel ? EarlySlackPercent : SlackPercent;
    // Whole numbers avoid rounding at the limit: with 20 delays and 90 percent, 18 ways out pass
    // (1800 >= 1800) and 17 do not. No delays at all is a miss.
    return m.SlackAt.Delays > 0 && m.SlackAt.WaysOut * 100 >= least * m.SlackAt.Delays;
  }
  if (goal == "sight") return !m.FirstSight.Seconds || *m.FirstSight.Seconds >= LeastSightSeconds;
  const OnTheMove& moving = m.Moving;
  // Multiplied out instead of divided, so a way of 0 ticks needs no case of its own.
  if (goal == "standing") return moving.StandingTicks <= MostStanding * moving.Ticks;
  if (goal == "wait") return moving.LongestWaitTicks <= LongestWaitSeconds * TicksPerSecond;
  if (goal == "moving sight") return !moving.FirstSight || moving.FirstSight->Seconds >= LeastSightSeconds;
  if (goal == "likeness") return !m.MostAlike || m.MostAlike->Share <= MostLikeness;
  if (goal == "traps") return moving.Trapped == 0;
  // A name that matches no goal counts as missed, so a misspelt entry in the lists shows up at
  // every measured level.
  return false;
}

// Ticks are summed before dividing, so long levels weigh more: 10 of 100 and 0 of 900 ticks give 1
// percent, not the 5 percent that averaging the two shares would give.
std::optional<double> GameStanding(const std::vector<LevelReport>& reports) {
  long standing = 0, ticks = 0;
  for (const LevelReport& r : reports) {
    if (!r.Measures) return std::nullopt;
    standing += r.Measures->Moving.StandingTicks;
    ticks += r.Measures->Moving.Ticks;
  }
  return ticks ? double(standing) / double(ticks) : 0.0;
}

// InGame[0] is empty when speed 0 was not checked or an earlier level failed; such a level does
// not count as tight, nor does one that misses the exit.
bool EnergyDecides(const LevelReport& report) {
  const std::optional<Replayed>& r = report.InGame[0];
  return r && r->How == Outcome::Exit && r->LowestEnergy <= TightEnergy;
}

// The reports must come from CheckLevels for the same levels in the same order. Each level's
// misses are added to its report; the returned list holds only the game's own faults and is empty
// for a partial set such as levels 5 to 9.
std::vector<std::string> CheckGoals(const std::vector<levels::Level>& game, std::vector<LevelReport>& reports,
                                    bool enforceEnjoyment) {
  std::vector<std::string> faults;
  std::set<std::string> families;
  int tight = 0;
  long ticks = 0;
  for (std::size_t k = 0; k < game.size(); ++k) {
    LevelReport& r = reports[k];
    if (game[k].Family.empty()) r.Faults.push_back("no family line: the level's layout is not named");
    families.insert(game[k].Family);
    tight += EnergyDecides(r);
    ticks += SolutionTicks(game[k]);
    for (const char* name : GoalNames) {
      const std::string goal = name;
      if (!MeetsGoal(game, reports, k, goal))
        r.Faults.push_back("misses the " + goal + " goal: " + Measured(game, reports, k, goal));
    }
    for (const char* name : EnjoymentGoalNames) {
      const std::string goal = name;
      if (!MeetsGoal(game, reports, k, goal))
        (enforceEnjoyment ? r.Faults : r.Notes)
            .push_back("misses the " + goal + " goal: " + Measured(game, reports, k, goal));
    }
  }
  // The goals of the whole game only when the files are one: levels 1, 2, ... in order.
  for (std::size_t k = 0; k < game.size(); ++k)
    if (LevelNumber(game[k].File) != int(k) + 1) return faults;
  // Levels without a family line put an empty name in the set, which must not count as a layout.
  families.erase("");
  if (int(families.size()) < LeastFamilies)
    faults.push_back(std::to_string(families.size()) + " layout families, fewer than " + std::to_string(LeastFamilies));
  if (tight < LeastTightLevels)
    faults.push_back("energy decides " + std::to_string(tight) + " level(s), fewer than " +
                     std::to_string(LeastTightLevels));
  // With a level unmeasured there is no share, and the game's standing is then not judged.
  const std::optional<double> standing = GameStanding(reports);
  if (enforceEnjoyment && standing && *standing > MostGameStanding)
    faults.push_back("the hero stands " + Percent(*standing) + " of the whole game, more than " +
                     Percent(MostGameStanding));
  // For the text only, cut to whole minutes. The limits are compared in ticks, so 70 min 30 s is
  // refused though it shows as 70.
  const long minutes = ticks / TicksPerSecond / 60;
  if (ticks < long(ShortestGameMinutes) * 60 * TicksPerSecond || ticks > long(LongestGameMinutes) * 60 * TicksPerSecond)
    faults.push_back("the whole game takes " + std::to_string(minutes) + " min at normal speed, outside " +
                     std::to_string(ShortestGameMinutes) + "-" + std::to_string(LongestGameMinutes));
  return faults;
}

}  // namespace levelcheck
