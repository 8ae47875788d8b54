/*
 * Turns a solution's text into moves, and moves into one key per game tick, the form in which a
 * level can be replayed. ParseMoves reads and checks the words; ExpandMoves, EnergyOf and
 * MovesText then work on its moves and check nothing again.
 */
#include "tools/levelc/Solution.h"

#include "platform/Keys.h"
#include "tools/levelc/LevelSource.h"

namespace levels {
namespace {

constexpr int CellPixels = 60;
constexpr int HeroStep = 2;

int KeyOf(char move) {
  switch (move) {
    case 'R': return platform::VK_RIGHT;
    case 'L': return platform::VK_LEFT;
    case 'U': return platform::VK_UP;
    case 'D': return platform::VK_DOWN;
    default: return 0;
  }
}

}  // namespace

std::vector<Move> ParseMoves(const std::string& file, const std::string& text, int line, int column) {
  std::vector<Move> moves;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\n') { ++line; column = 1; ++i; continue; }
    if (c == ' ' || c == '\t') { ++column; ++i; continue; }
    Move m;
    m.Key = c;
    m.Line = line;
    m.Column = column;
    if (c != 'W' && !KeyOf(c)) throw SourceError(file, line, column, std::string("unknown move '") + c + "'");
    std::size_t j = i + 1;
    // Digits are read only while count is below 100000, so it cannot overflow; in R1234567 the 7
    // is left over and fails the test below.
    int count = 0;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9' && count < 100000) count = count * 10 + (text[j++] - '0');
    if (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != '\n')
      throw SourceError(file, line, column + int(j - i), "expected a space after a move");
    if (j > i + 1) {
      if (count == 0) throw SourceError(file, line, column + 1, "a count of 0");
      m.Count = count;
    } else if (c == 'W') {
      throw SourceError(file, line, column + 1, "W needs the ticks to wait, e.g. W20");
    }
    moves.push_back(m);
    column += int(j - i);
    i = j;
  }
  return moves;
}

// 60 pixels at 2, 3 or 4 a tick take 30, 20 or 15 ticks at speeds 0, 1 and 2, with no remainder.
int TicksPerMove(int speed) { return CellPixels / (HeroStep + speed); }

std::vector<int> ExpandMoves(const std::vector<Move>& moves, int speed) {
  std::vector<int> keys;
  for (const Move& m : moves) {
    if (m.Key == 'W') {
      keys.insert(keys.end(), std::size_t(m.Count), 0);
      continue;
    }
    // R2 at speed 0 gives right, 29 zeros, right, 29 zeros: 60 ticks.
    for (int n = 0; n < m.Count; ++n) {
      keys.push_back(KeyOf(m.Key));
      keys.insert(keys.end(), std::size_t(TicksPerMove(speed) - 1), 0);
    }
  }
  return keys;
}

int EnergyOf(const std::vector<Move>& moves) {
  int energy = 0;
  for (const Move& m : moves)
    if (m.Key != 'W') energy += m.Count;
  return energy;
}

std::string MovesText(const std::vector<Move>& moves) {
  std::string text;
  for (const Move& m : moves) {
    if (!text.empty()) text += ' ';
    text += m.Key;
    // A wait keeps its count even at 1, because ParseMoves refuses a bare W.
    if (m.Key == 'W' || m.Count > 1) text += std::to_string(m.Count);
  }
  return text;
}

}  // namespace levels
