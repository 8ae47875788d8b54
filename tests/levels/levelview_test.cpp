// The level pictures: the whole map in the game's cells, the start and the exit
// framed, the hero's way drawn along the stored solution, and the shrinking.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "gfx/Pictures.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelview/LevelPicture.h"
#include "tools/levelview/Png.h"

namespace {

using platform::Canvas;
using platform::Rgb;

const char* const Room =
    "title Room\n"
    "map\n"
    "SSSSSSS\n"
    "S0000ES\n"
    "SSSSSSS\n"
    "\n"
    "things\n"
    ".......\n"
    ".@.....\n"
    ".......\n"
    "\n"
    "solution R4\n";

TEST(LevelView, DrawsTheWholeMapWithStartExitAndWay) {
  const std::vector<levels::Level> game{levels::ParseLevel("01-room.lvl", Room)};
  std::vector<levelview::PathPoint> path;
  {
    levelcheck::LevelRun blank(game);
    path = levelview::SolutionPath(blank, game[0], 0);
  }
  // Four moves of 30 ticks, from the start's middle to the exit's.
  ASSERT_EQ(path.size(), 4u * 30u + 1u);
  EXPECT_EQ(path.front().X, 60 + 30);
  EXPECT_EQ(path.back().X, 5 * 60 + 30);
  EXPECT_EQ(path.back().Y, 60 + 30);

  levelcheck::LevelRun run(game, EmbeddedPictures());
  const Canvas picture = levelview::LevelPicture(run, game[0], 0, path, 4);
  ASSERT_EQ(picture.Width(), 7 * 60);
  ASSERT_EQ(picture.Height(), 3 * 60);
  EXPECT_EQ(picture.Pixel(60, 60), Rgb(60, 220, 90));        // the start's frame
  EXPECT_EQ(picture.Pixel(5 * 60 + 59, 60), Rgb(240, 70, 60));  // the exit's
  EXPECT_EQ(picture.Pixel(3 * 60 + 30, 90), Rgb(255, 220, 40));  // the way
  // A wall cell is the game's wall tile, not the background.
  int differs = 0;
  for (int y = 0; y < 60; ++y) differs += picture.Pixel(10, y) != picture.Pixel(10, 60 + 30 + y % 20);
  EXPECT_GT(differs, 0);
}

TEST(LevelView, ShrinkingAveragesEachBlockAndKeepsTheRest) {
  Canvas c(5, 3, Rgb(0, 0, 0));
  c.SetPixel(0, 0, Rgb(200, 100, 40));  // one of four in the first block
  c.SetPixel(4, 2, Rgb(90, 90, 90));    // alone in the last one
  const Canvas s = levelview::Shrunk(c, 2);
  ASSERT_EQ(s.Width(), 3);
  ASSERT_EQ(s.Height(), 2);
  EXPECT_EQ(s.Pixel(0, 0), Rgb(50, 25, 10));
  EXPECT_EQ(s.Pixel(2, 1), Rgb(90, 90, 90));
  EXPECT_EQ(s.Pixel(1, 1), Rgb(0, 0, 0));
}

TEST(LevelView, WritesAPngOrSaysWhyNot) {
  const std::string path = ::testing::TempDir() + "levelview_test.png";
  std::string error;
  ASSERT_TRUE(levelview::WritePng(path, Canvas(3, 2, Rgb(1, 2, 3)), error)) << error;
  std::ifstream in(path, std::ios::binary);
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
  std::remove(path.c_str());
  EXPECT_FALSE(levelview::WritePng("/nonexistent-dir/x.png", Canvas(1, 1), error));
  EXPECT_EQ(error, "/nonexistent-dir/x.png: cannot write");
}

}  // namespace
