#pragma once
// A stored solution: moves written as "R3 U W40 L", expanded to the keys held in
// each tick. R, L, U, D start a one-cell move with that arrow key and then hold
// nothing until the hero stands again; a count repeats the move. W<n> holds
// nothing for n ticks.
#include <string>
#include <vector>

namespace levels {

struct Move {
  char Key = 'W';  // R, L, U, D or W
  int Count = 1;   // moves, or ticks for W
  int Line = 0, Column = 0;
};

// Throws SourceError at the bad word; `line` and `column` place the text in its file.
std::vector<Move> ParseMoves(const std::string& file, const std::string& text, int line, int column);

// Ticks a one-cell move takes at this speed: the hero moves 2 + speed pixels a tick.
int TicksPerMove(int speed);

// The keys held in each tick (a virtual-key code, or 0 for none).
std::vector<int> ExpandMoves(const std::vector<Move>& moves, int speed);

// Energy the moves spend: one per started move.
int EnergyOf(const std::vector<Move>& moves);

std::string MovesText(const std::vector<Move>& moves);

}  // namespace levels
