#pragma once
// Where the hero can go in a level with the creatures and energy left aside:
// every arrangement of his cell and the lifts that moves from the start can
// make, each move played by the real game code. It proves that the pickups can
// be reached without passing the exit, and finds the dead ends: arrangements
// from which no way leads to the exit any more.
#include <optional>
#include <vector>

#include "tools/levelcheck/LevelRun.h"

namespace levelcheck {

// A cell of the level's map (the level file's columns and rows).
struct MapCell {
  int X = 0, Y = 0;
  bool operator==(const MapCell& o) const { return X == o.X && Y == o.Y; }
};

struct DeadEnd {
  MapCell Hero;
  std::vector<MapCell> LiftsMoved;   // lifts away from their start, where they stand
};

struct ReachResult {
  bool Complete = true;  // false: the budget ran out before every arrangement was seen
  long States = 0;
  std::vector<MapCell> UnreachablePickups;
  // Only when Complete:
  std::optional<DeadEnd> FirstDeadEnd;  // the one the fewest moves from the start
  long DeadEnds = 0;                    // arrangements with no way out
};

ReachResult ExploreLevel(LevelRun& run, const levels::Level& level, int index, long maxStates);

}  // namespace levelcheck
