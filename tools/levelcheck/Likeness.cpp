#include "tools/levelcheck/Likeness.h"

#include <algorithm>
#include <numeric>

#include "tools/levelc/Solution.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/Measures.h"

namespace levelcheck {

std::string MoveSequence(const levels::Level& level) {
  std::string sequence;
  int waiting = 0;
  auto endWait = [&] {
    if (waiting >= TicksPerSecond) sequence += 'W';
    waiting = 0;
  };
  for (const levels::Move& m : StoredMoves(level, 0)) {
    if (m.Key == 'W') {
      waiting += m.Count;
      continue;
    }
    endWait();
    sequence.append(std::size_t(m.Count), m.Key);
  }
  endWait();
  return sequence;
}

double Likeness(const std::string& a, const std::string& b) {
  if (a.empty() && b.empty()) return 1.0;
  // The edit distance, a row of the table at a time.
  std::vector<std::size_t> row(b.size() + 1), next(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t(0));
  for (std::size_t i = 1; i <= a.size(); ++i) {
    next[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j)
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
    std::swap(row, next);
  }
  return 1.0 - double(row[b.size()]) / double(std::max(a.size(), b.size()));
}

std::vector<std::optional<Alike>> MostAlike(const std::vector<levels::Level>& game) {
  std::vector<std::string> sequences;
  for (const levels::Level& level : game) sequences.push_back(MoveSequence(level));
  std::vector<std::optional<Alike>> most(game.size());
  for (std::size_t k = 0; k < game.size(); ++k)
    for (std::size_t j = k + 1; j < game.size(); ++j) {
      const double share = Likeness(sequences[k], sequences[j]);
      if (!most[k] || share > most[k]->Share) most[k] = Alike{share, j};
      if (!most[j] || share > most[j]->Share) most[j] = Alike{share, k};
    }
  return most;
}

}  // namespace levelcheck
