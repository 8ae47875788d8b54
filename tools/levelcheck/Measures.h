#pragma once
// How a level plays along its stored solution at normal speed, measured with
// the real game code: how much of the way is plain walking in one direction,
// how forgiving its timing is, how early a creature shows before it can no
// longer be escaped by standing still, and the energy the hero really has.
#include <optional>
#include <vector>

#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/LevelRun.h"
#include "tools/levelcheck/Search.h"

namespace levelcheck {

constexpr int TicksPerSecond = 40;
// A key held longer than this makes a corridor.
constexpr int CorridorTicks = 3 * TicksPerSecond;
// The start delays of the slack measure: 0 to 3 s in steps of a quarter second.
constexpr int SlackStepTicks = TicksPerSecond / 4, SlackSteps = 13;
// How long the hero stands still at each moment of the way, waiting for a
// creature to reach him.
constexpr int StandStillTicks = 20 * TicksPerSecond;

// The share (0..1) of the stored solution's ticks at `speed` spent in runs of
// one direction key, move after move with no pause of a move's length or more,
// longer than CorridorTicks.
double CorridorShare(const levels::Level& level, int speed);

struct Slack {
  int Delays = 0;  // start delays tried
  int WaysOut = 0;  // of them, those from which a way out was found
  int ByStored = 0;  // of those, the ones the stored solution itself still finishes
};

// Enters level `index` with `carried`, lets the hero stand for each start delay
// and then plays the stored solution; where that fails, the search looks for
// another way within `limits`.
Slack MeasureSlack(LevelRun& run, const levels::Level& level, int index, int speed, const Carried& carried,
                   const SearchLimits& limits);

// A creature is in sight when a quarter of its picture's width and height lies
// in the part of the play window that the frame leaves open.
bool InSight(const TFGame& g, const Enemy& e);

// Keeps, for each creature, the tick since which it has been in sight without
// a break (-1: out of sight), as of `tick`.
void LookAround(const TFGame& g, std::vector<int>& since, int tick);

// The creature that touches the hero in the next tick, if one does: the nearest
// living one, a row counting as four columns; -1 when none lives.
int NearestCreature(const TFGame& g);

struct Sight {
  // The least time, in seconds, from a creature coming into sight to its touch,
  // over every moment of the way at which the hero could stop and stand:
  // none when standing still is safe everywhere.
  std::optional<double> Seconds;
  int AtTick = 0;         // the moment of the way the hero stops at, for the least time
  int CreatureX = 0, CreatureY = 0;  // where that creature starts, in map cells
};

// Plays the stored solution at normal speed and, at each moment the hero
// stands, tries standing still for StandStillTicks.
Sight MeasureFirstSight(LevelRun& run, const levels::Level& level, int index, const Carried& carried);

}  // namespace levelcheck
