#pragma once
// A level's whole map drawn with the game's own pictures and drawing code: the
// tiles, the lifts, the pickups and the creatures where they start, the hero on
// the start, the start and the exit framed, and optionally the hero's way.
#include <vector>

#include "platform/Canvas.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/LevelRun.h"

namespace levelview {

constexpr int CellPixels = 60;  // a level cell in the picture, as in play

// Where the hero's middle is in each tick, in pixels of the level's picture.
struct PathPoint {
  int X = 0, Y = 0;
};

// Plays level `index`'s stored solution for normal speed (entered with full
// energy) with the game's code. `run` may be one without pictures.
std::vector<PathPoint> SolutionPath(levelcheck::LevelRun& run, const levels::Level& level, int index);

// Draws level `index` of `run`, which must draw with the game's pictures; the
// frames and the way are `lineWidth` pixels wide.
platform::Canvas LevelPicture(levelcheck::LevelRun& run, const levels::Level& level, int index,
                              const std::vector<PathPoint>& path, int lineWidth);

// Each block of factor x factor pixels becomes their average.
platform::Canvas Shrunk(const platform::Canvas& picture, int factor);

}  // namespace levelview
