#pragma once
// How alike two levels play, read from their stored ways at normal speed: two
// levels with the same moves are the same level, whatever their walls look like.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelcheck {

// The stored way at normal speed as one letter a one-cell move (R, L, U, D) and
// a W for each wait of a second or more.
std::string MoveSequence(const levels::Level& level);

// 1 less the edit distance of `a` and `b` (a letter put in, taken out or
// changed) over the longer one's length: 1 for the same moves, 0 for nothing in common.
double Likeness(const std::string& a, const std::string& b);

struct Alike {
  double Share = 0;       // the likeness
  std::size_t Level = 0;  // the index of the most alike level in the game
};

// For each level, the most alike of the others (the first of equals); none
// when the game has no other level.
std::vector<std::optional<Alike>> MostAlike(const std::vector<levels::Level>& game);

}  // namespace levelcheck
