#pragma once
// The bytes of the game's data files.
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levels {

// "Levels.dat": a header, then each level's counts and its cells column by column.
std::string LevelsFileBytes(const std::vector<Level>& levels);
// The "Rec.dat" a new game folder starts with: "Qen" on the first level with 10 points.
std::string StartingRecordBytes();

}  // namespace levels
