#pragma once
// Finds a way through a level: a breadth-first search over the moments the hero
// stands, each followed by one of R, L, U, D or a wait as long as a move. The
// state is the hero's cell, the platforms, the pickups left, the weapon and the
// creatures near him, all as the real game code leaves them; energy decides
// between two visits of the same state.
#include <optional>
#include <vector>

#include "tools/levelc/Solution.h"
#include "tools/levelcheck/LevelRun.h"

namespace levelcheck {

struct SearchResult {
  std::optional<std::vector<levels::Move>> Moves;  // none: no way out found
  long States = 0;                                 // states expanded
};

struct SearchLimits {
  long MaxStates = 200000;
  int MaxWaits = 200;     // waits of one move's length in a row
  bool NearOnly = true;   // leave the far creatures out of the state (see Search.cpp)
  int Guide = 0;          // 0: breadth first; above: best first, this weight on the distance left
};

// Searches level `index`, entered with `carried`, from the moment the hero has
// stood still for `delayTicks` (the creatures walking on meanwhile). No way is
// found when he dies while he waits.
SearchResult FindSolution(LevelRun& run, int index, int speed, const Carried& carried, const SearchLimits& limits,
                          int delayTicks = 0);
// Searches level `index`, entered with `carried`, from `start`: a moment of it
// at which the hero stands.
SearchResult FindSolutionFrom(LevelRun& run, int index, int speed, const Carried& carried, const SearchLimits& limits,
                              const PlayState& start);

}  // namespace levelcheck
