#include <gtest/gtest.h>

#include <string>

#include "platform/Keys.h"
#include "tests/play/PlayGame.h"

using namespace platform;

namespace {

// A small room around a lift: the hero can walk both ways and ride up and back down.
LevelText LiftRoom() {
  LevelText level;
  level.Rows(10, 19, {"SSSSSSS", "S00000S", "S00@00S", "SSS=SSS", "SSSSSSS"});
  return level;
}

// The first pixel the frame leaves see-through that the tick left black, as
// "x,y", or "" when the frame's opening shows something everywhere.
std::string ClearedBlackInTheOpening(const Canvas& frame) {
  const Canvas& ramka = EmbeddedPictures().ImRamka;
  int black = 0;
  std::string first;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (ramka.Pixel(800 + x, y) == clWhite && frame.Pixel(x, y) == clBlack && black++ == 0)
        first = std::to_string(x) + "," + std::to_string(y);
  return black ? first + " and " + std::to_string(black - 1) + " more" : "";
}

struct Move {
  const char* What;
  int Before, Key, After;  // keys of the moves that lead to it and back (0: none)
  int OffsetX, OffsetY;    // a scroll offset the move passes, forced in its second tick
};

}  // namespace

// The view's window is 11 x 9 cells and scrolls by up to a whole cell; only
// its inner band is covered at every offset, and the frame must show no more.
TEST(FrameOpening, EveryScrollOffsetFillsTheOpening) {
  const Move moves[] = {
      {"walking right", 0, VK_RIGHT, VK_LEFT, -30, 0}, {"walking right", 0, VK_RIGHT, VK_LEFT, -59, 0},
      {"walking left", 0, VK_LEFT, VK_RIGHT, 30, 0},   {"walking left", 0, VK_LEFT, VK_RIGHT, 59, 0},
      {"riding up", 0, VK_UP, VK_DOWN, 0, 30},         {"riding up", 0, VK_UP, VK_DOWN, 0, 59},
      {"riding down", VK_UP, VK_DOWN, 0, 0, -30},      {"riding down", VK_UP, VK_DOWN, 0, 0, -59},
  };
  PlayGame g({LiftRoom()});
  g.Tick();
  EXPECT_EQ(ClearedBlackInTheOpening(g->BackBuffer), "") << "standing";

  // Whole moves, every frame: the offsets run through 2, 4, ... 58 both ways.
  for (int key : {VK_RIGHT, VK_LEFT, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) {
    g.Tick({key});
    for (int tick = 0; g->Player.State != Stand && tick < 40; ++tick) {
      g.Tick();
      ASSERT_EQ(ClearedBlackInTheOpening(g->BackBuffer), "")
          << "key " << key << ", offset " << g->Player.OffsetX << "," << g->Player.OffsetY;
    }
    ASSERT_EQ(g->Player.State, Stand);
  }

  // The extremes a move can be drawn at, one pixel short of the next cell.
  auto moveFully = [&g](int key) {
    if (!key) return;
    g.Tick({key});
    g.TicksUntilStanding();
  };
  for (const Move& m : moves) {
    moveFully(m.Before);
    g.Tick({m.Key});
    ASSERT_NE(g->Player.State, Stand) << m.What;
    g->Player.OffsetX = m.OffsetX;
    g->Player.OffsetY = m.OffsetY;
    g.Tick();
    EXPECT_EQ(ClearedBlackInTheOpening(g->BackBuffer), "")
        << m.What << " at offset " << m.OffsetX << "," << m.OffsetY;
    g.TicksUntilStanding();
    moveFully(m.After);
  }
}
