/*
 * Turns each level's stored way into a list of runs, then compares every two levels by a weighted
 * edit distance over those lists. MoveRuns feeds Likeness, and MostAlike calls both, keeping the
 * best partner of each level. Nothing is played here; only the stored moves at speed 0 are read.
 */
#include "tools/levelcheck/Likeness.h"

#include <algorithm>

#include "tools/levelc/Solution.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelcheck/Measures.h"

namespace levelcheck {

std::vector<std::string> MoveRuns(const levels::Level& level) {
  std::vector<std::string> runs;
  char key = 0;
  int count = 0, waiting = 0;
  auto endRun = [&] {
    if (key) runs.push_back(key + std::to_string(count));
    key = 0;
    count = 0;
  };
  for (const levels::Move& m : StoredMoves(level, 0)) {
    if (m.Key == 'W') {
      waiting += m.Count;
      continue;
    }
    // A wait counts in ticks and is judged only when the next key comes: R2, 10 ticks, R3 gives
    // R5, while 40 ticks between them give R2, W, R3.
    if (waiting >= TicksPerSecond) {
      endRun();
      runs.push_back("W");
    }
    waiting = 0;
    if (m.Key != key) endRun();
    key = m.Key;
    count += m.Count;
  }
  endRun();
  if (waiting >= TicksPerSecond) runs.push_back("W");
  return runs;
}

double Likeness(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.empty() && b.empty()) return 1.0;
  auto change = [](const std::string& x, const std::string& y) { return x == y ? 0.0 : x[0] == y[0] ? 0.5 : 1.0; };
  // The edit distance, a row of the table at a time.
  std::vector<double> row(b.size() + 1), next(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = double(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    next[0] = double(i);
    for (std::size_t j = 1; j <= b.size(); ++j)
      next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + change(a[i - 1], b[j - 1])});
    std::swap(row, next);
  }
  // For R4 U2 against R3 U2 W the distance is 0.5 + 1, so the likeness is 1 - 1.5 / 3 = 0.5.
  return 1.0 - row[b.size()] / double(std::max(a.size(), b.size()));
}

std::vector<std::optional<Alike>> MostAlike(const std::vector<levels::Level>& game) {
  std::vector<std::vector<std::string>> sequences;
  for (const levels::Level& level : game) sequences.push_back(MoveRuns(level));
  std::vector<std::optional<Alike>> most(game.size());
  for (std::size_t k = 0; k < game.size(); ++k)
    for (std::size_t j = k + 1; j < game.size(); ++j) {
      const double share = Likeness(sequences[k], sequences[j]);
      // Partners reach a level in rising index order, so the strict comparison keeps the lowest of
      // equals.
      if (!most[k] || share > most[k]->Share) most[k] = Alike{share, j};
      if (!most[j] || share > most[j]->Share) most[j] = Alike{share, k};
    }
  return most;
}

}  // namespace levelcheck
