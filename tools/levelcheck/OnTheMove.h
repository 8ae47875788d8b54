#pragma once
// How a level plays for a hero who keeps the stored way's moves but not its
// timing: he hesitates up to 3 s before a move (or at the start) and makes the
// delay up at the waits that follow, or he leaves a wait up to 2 s early and
// waits the next one out as much longer; either way he goes on as the stored way
// goes once a wait has taken up the difference. Each such variation is played
// tick by tick by the real game code at normal speed: it shows whether a
// creature that kills him was in sight long enough, and whether he is left
// alive with no way to the exit (the weapon spent on the wrong creature). Also
// measured: how long the stored way stands.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/Measures.h"
#include "tools/levelcheck/Search.h"

namespace levelcheck {

constexpr int MostDelayTicks = 3 * TicksPerSecond, MostEarlyTicks = 2 * TicksPerSecond;
// Delays and early leaves are tried this far apart, from one step on.
constexpr int VariationStepTicks = TicksPerSecond / 4;

// A run of ticks of the stored way in which the hero neither steps nor rides.
struct Wait {
  int Start = 0, Ticks = 0;
  int End() const { return Start + Ticks; }
};

// The runs of true in `standing`, one flag a tick.
std::vector<Wait> WaitsOf(const std::vector<bool>& standing);

// The stored way's keys played with other timing.
struct Variation {
  std::vector<int> Keys;
  int From = 0;  // the first tick at which they differ from the stored way's
};

// Hesitated `delay` ticks at tick `at`; each wait after it is cut short by
// what is left of the delay.
Variation Hesitated(const std::vector<int>& keys, const std::vector<Wait>& waits, int at, int delay);
// Wait `w` left `early` ticks before its end; the next wait is waited out as
// much longer.
Variation LeftEarly(const std::vector<int>& keys, const std::vector<Wait>& waits, std::size_t w, int early);

// A creature that kills the hero along a variation.
struct Touch {
  double Seconds = 0;                // from its coming into sight to its touch
  std::string Variation;             // "hesitated 1.25 s at 3.00 s", "left the wait at 12.00 s 1.50 s early"
  int AtTick = 0;                    // of the variation, the touch
  int CreatureX = 0, CreatureY = 0;  // where the creature starts, in map cells
};

// A variation that spends the weapon and leaves the hero with no way out.
struct Trap {
  std::string Variation;
  int AtTick = 0;                    // the kill
  int CreatureX = 0, CreatureY = 0;  // where the creature the weapon took starts
};

struct OnTheMove {
  int Ticks = 0;          // of the stored way
  int StandingTicks = 0;  // of them, those in which the hero neither steps nor rides
  int LongestWaitTicks = 0;
  int Variations = 0;     // played besides the stored way
  std::optional<Touch> FirstSight;  // the least over the variations that die; none: none does
  int Trapped = 0;                  // variations that end in a trap
  std::optional<Trap> FirstTrap;
};

// Plays the stored solution at normal speed and its variations: a hesitation
// at the start and before each move, and each wait left early, in steps of
// VariationStepTicks. A variation ends at the exit, at a death, or where it
// plays on as the stored way or an other variation does from a moment alike.
// One that does not reach the exit is searched for a way out from each kill it
// makes; the search (within `limits`) finding none makes a trap.
OnTheMove MeasureOnTheMove(LevelRun& run, const levels::Level& level, int index, const Carried& carried,
                           const SearchLimits& limits);

}  // namespace levelcheck
