#pragma once
// How alike two levels play, read from their stored ways at normal speed: two
// levels with the same moves are the same level, whatever their walls look like.
#include <optional>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelcheck {

// The stored way at normal speed as its runs: "R4" for four steps right, "U2"
// for a ride of two cells up, "W" for a wait of a second or more. A shorter
// pause does not end a run.
std::vector<std::string> MoveRuns(const levels::Level& level);

// 1 less the edit distance of `a` and `b` over the longer one's length: 1 for
// the same runs, 0 for nothing in common. A run put in, taken out or changed
// costs 1; changed only in its length, half.
double Likeness(const std::vector<std::string>& a, const std::vector<std::string>& b);

struct Alike {
  double Share = 0;       // the likeness
  std::size_t Level = 0;  // the index of the most alike level in the game
};

// For each level, the most alike of the others (the first of equals); none
// when the game has no other level.
std::vector<std::optional<Alike>> MostAlike(const std::vector<levels::Level>& game);

}  // namespace levelcheck
