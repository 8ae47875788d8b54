// The animations the creation handler prepares, watched as they are drawn:
// which cells of the sheet appear, and how many ticks each stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <vector>

#include "tests/gfx/GfxFixture.h"
#include "tests/support/TestGame.h"

using namespace gfxtest;
using platform::Canvas;
using synthetic::CellDrawnAt;
using synthetic::CellPos;

namespace {

// The game window after its creation handler, in a folder without data files.
struct CreatedGame {
  ScratchDir Dir;
  GameOnSheet G;
  CreatedGame() { G->FormCreate(); }
};

// A run of equal pictures: which cell, for how many ticks in a row.
struct Hold {
  CellPos Cell;
  int Ticks;
  bool operator==(const Hold&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Hold& h) { return o << h.Cell << " x" << h.Ticks; }

// Draws `a` for `ticks` ticks and folds what each tick showed into runs.
std::vector<Hold> Watch(Animation& a, int ticks) {
  std::vector<Hold> runs;
  for (int t = 0; t < ticks; ++t) {
    Canvas target = MakeTarget();
    StepAnimation(a, target, 100, 100);
    const std::optional<CellPos> drawn = CellDrawnAt(target, 100, 100);
    if (!drawn) {
      ADD_FAILURE() << "tick " << t << " drew no cell of the sheet";
      return runs;
    }
    if (!runs.empty() && runs.back().Cell == *drawn)
      ++runs.back().Ticks;
    else
      runs.push_back({*drawn, 1});
  }
  return runs;
}

}  // namespace

// The lift under a riding hero: its three frames in turn, four ticks each,
// from the very first tick (the creation handler sets its pace; only the
// frame it starts on is drawn at random).
TEST(StartUpCells, TheRideLiftCyclesItsThreeFramesAtAFixedPace) {
  CreatedGame c;
  Animation lift = c.G->RideLift;
  const std::vector<CellPos> cycle = {{0, 360}, {60, 360}, {120, 360}};
  const std::vector<Hold> runs = Watch(lift, 24);
  ASSERT_EQ(runs.size(), 6u);
  const auto start = std::find(cycle.begin(), cycle.end(), runs[0].Cell);
  ASSERT_NE(start, cycle.end()) << runs[0];
  for (std::size_t i = 0; i < runs.size(); ++i)
    EXPECT_EQ(runs[i], (Hold{cycle[(std::size_t(start - cycle.begin()) + i) % 3], 4})) << "run " << i;
}

// The five spare-life icons each hold a frame for their own number of ticks:
// 7, 6, 5, 4 and 3, from the right.
TEST(StartUpCells, TheLivesIconsRunAtFiveRates) {
  CreatedGame c;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "icon " << i);
    Animation icon = c.G->LivesIcons[i];
    const std::vector<Hold> runs = Watch(icon, 40);
    ASSERT_GE(runs.size(), 4u);
    for (std::size_t r = 1; r + 1 < runs.size(); ++r) EXPECT_EQ(runs[r].Ticks, 7 - i) << "run " << r;
    // The first frame keeps the random start countdown of the set-up (4 to 8).
    EXPECT_GE(runs[0].Ticks, 5);
    EXPECT_LE(runs[0].Ticks, 9);
  }
}
