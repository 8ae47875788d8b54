#pragma once
// The bytes of the game's data files.
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levels {

// "Levels.dat": a header, then each level's counts and its cells column by column.
// Where a map's top-left corner lands on the grid. The map stands off the
// grid's corner by the view's half size, so the view around the hero never
// looks past the grid, and cell (0, 0), where the game parks the pickups and
// creatures it takes out of play, stays out of sight.
struct GridPlace {
  int X = 0, Y = 0;
};
constexpr int ViewHalfWidth = 5, ViewHalfHeight = 4;
GridPlace MapOrigin(const Level& level);

std::string LevelsFileBytes(const std::vector<Level>& levels);
// The "Rec.dat" a new game folder starts with: "Qen" on the first level with 10 points.
std::string StartingRecordBytes();

}  // namespace levels
