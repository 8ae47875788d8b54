#include <gtest/gtest.h>

#include "tests/gfx/GfxFixture.h"
#include "tests/support/TestGame.h"

using namespace gfxtest;
using platform::Canvas;

namespace {

struct CellValues {
  const Canvas* Source;
  int ImageX, ImageY, MaskX, MaskY, Width, Height;
};

void ExpectCell(const SpriteCell& cell, const CellValues& v) {
  EXPECT_EQ(cell.Source, v.Source);
  EXPECT_EQ(cell.ImageX, v.ImageX);
  EXPECT_EQ(cell.ImageY, v.ImageY);
  EXPECT_EQ(cell.MaskX, v.MaskX);
  EXPECT_EQ(cell.MaskY, v.MaskY);
  EXPECT_EQ(cell.Width, v.Width);
  EXPECT_EQ(cell.Height, v.Height);
}

// The game window after its creation handler, in a folder without data files.
struct CreatedGame {
  ScratchDir Dir;
  GameOnSheet G;
  CreatedGame() { G->FormCreate(); }
};

}  // namespace

TEST(StartUpCells, DisplayCellsCutFromTheirPictures) {
  CreatedGame c;
  TFGame& g = *c.G;
  ExpectCell(g.FrameOverlay, {&g.ImRamka, 0, 0, 800, 0, 800, 600});
  ExpectCell(g.EnergyFrame, {&g.Im_But, 0, 0, 142, 0, 142, 204});
  ExpectCell(g.ArmedIcon, {&g.Im_Pogr, 0, 0, 128, 0, 128, 138});
  ExpectCell(g.FaceIcon, {&g.Im_Roja, 0, 0, 75, 0, 75, 88});
  for (int j = 0; j < 14; ++j) {
    SCOPED_TRACE(testing::Message() << "star " << j);
    ExpectCell(g.StarFrames[j], {&g.ImZv, 25 * j, 0, 25 * j, 25, 25, 25});
  }
}

TEST(StartUpCells, RideLiftIsALiftAtAFixedPace) {
  CreatedGame c;
  const Animation& lift = c.G->RideLift;
  EXPECT_EQ(lift.Kind, 20);
  EXPECT_EQ(lift.FrameCount, 3);
  EXPECT_EQ(lift.FrameDelay, 3);
  EXPECT_EQ(lift.Countdown, 3);
  EXPECT_EQ(lift.Frames[0].Source, &c.G->ImSprite);
  EXPECT_EQ(lift.Frames[2].ImageX, 120);
  EXPECT_EQ(lift.Frames[2].ImageY, 360);
}

// The five spare-life icons: kind 23 at fixed places, each at its own rate,
// keeping the start countdown d of their set-up.
TEST(StartUpCells, LivesIconsRunAtFiveRates) {
  CreatedGame c;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "icon " << i);
    Animation icon = c.G->LivesIcons[i];
    EXPECT_EQ(icon.Kind, 23);
    EXPECT_EQ(icon.FrameCount, 8);
    EXPECT_EQ(icon.Frames[0].Source, &c.G->ImSprite);
    EXPECT_EQ(icon.ScreenX, 575 - 60 * i);
    EXPECT_EQ(icon.ScreenY, 540);
    EXPECT_EQ(icon.FrameDelay, 6 - i);
    EXPECT_GE(icon.Countdown, 4);
    EXPECT_LE(icon.Countdown, 8);

    // After the start frame, each frame is held 7, 6, 5, 4 or 3 ticks.
    Canvas target = MakeTarget();
    const int start = icon.Frame, startHold = icon.Countdown + 1;
    for (int t = 0; t < startHold; ++t) StepAnimation(icon, target, 0, 0);
    const int second = icon.Frame;
    EXPECT_EQ(second, (start + 1) % 8);
    int held = 0;
    while (icon.Frame == second) {
      StepAnimation(icon, target, 0, 0);
      ++held;
    }
    EXPECT_EQ(held, 7 - i);
  }
}
