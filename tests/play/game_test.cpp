#include <gtest/gtest.h>

#include <functional>

#include "platform/Keys.h"
#include "tests/play/PlayGame.h"

using namespace platform;

namespace {
// Holds `key` until `done`; false when it takes more than `limit` ticks.
bool HoldUntil(PlayGame& g, int key, const std::function<bool()>& done, int limit = 600) {
  for (int tick = 0; tick < limit; ++tick) {
    g.Tick({key});
    if (done()) return true;
  }
  return false;
}
}  // namespace

// A whole game from the first tick to the ending, driven by held keys: a
// weapon taken, a creature destroyed on the way, a lift ride up to the exit,
// then a second level to the last exit.
TEST(WholeGame, TwoLevelsToTheEnding) {
  LevelText first;
  first.Rows(10, 19, {"SSSSSSSSS", "SSSSSS0ES", "S@00000SS", "SSSSSS=SS"});
  first.Pickup(12, 21, 4).Enemy(15, 21, 1, 0, 1);
  PlayGame g({first, Corridor("S000@E00S")});

  ASSERT_TRUE(HoldUntil(g, VK_RIGHT, [&] { return g->Player.CellX == 16 && g->Player.State == Stand; }));
  EXPECT_EQ(g->Score, 20 + 40);  // the weapon, then the creature it destroyed
  EXPECT_FALSE(g->Armed);
  EXPECT_EQ(g->Lives, 0);

  ASSERT_TRUE(HoldUntil(g, VK_UP, [&] { return g->Player.State == Stand; }));
  EXPECT_EQ(g->Player.CellY, 20);
  EXPECT_EQ(g->CollisionLayer[21][16], 'P');

  ASSERT_TRUE(HoldUntil(g, VK_RIGHT, [&] { return g->CurrentLevel == 1; }));
  EXPECT_EQ(g->Score, 160);
  ASSERT_TRUE(HoldUntil(g, VK_RIGHT, [&] { return g->GameMode != ModePlay; }));

  EXPECT_EQ(g->GameMode, ModeOutro);
  EXPECT_EQ(g->Score, 160 + 600);
  EXPECT_EQ(g->Player.Energy, 170 - 8);  // five steps, a ride, a step, a step
  EXPECT_EQ(g.Dir.Read("Rec.dat"), RecordFile("Qen", 1, 760));
}
