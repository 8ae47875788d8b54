#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/Keys.h"
#include "tests/play/PlayGame.h"
#include "tests/play/PlayPictures.h"
#include "tests/support/SyntheticSheet.h"

using namespace platform;
using synthetic::CellDrawnAt;
using synthetic::CellPos;

namespace {
constexpr int StartX = 14, StartY = 21;
const CellPos Rock{540, 0}, Floor{600, 0}, TileA{660, 0};

bool IsLiftFrame(std::optional<CellPos> cell) {
  return cell && cell->Y == 360 && (cell->X == 0 || cell->X == 60 || cell->X == 120);
}
}  // namespace

TEST(View, TheWindowIsCentredOnTheHeroAndShiftsWithHisMove) {
  LevelText level = Corridor();
  level.Tile(StartX + 2, StartY - 1, 'A');
  PlayGame g({level}, playpics::DisplayPictures());
  g.Tick();
  const Canvas& frame = g->BackBuffer;
  EXPECT_EQ(CellDrawnAt(frame, 370 + 120, 269 - 60), TileA);
  EXPECT_EQ(CellDrawnAt(frame, 370 - 60, 269), Floor);
  EXPECT_EQ(CellDrawnAt(frame, 70, 29), Rock);  // the window's top-left cell
  g.Tick({VK_RIGHT});
  g.Ticks(15);  // this tick's view is drawn 30 pixels into the walk
  ASSERT_EQ(g->Player.OffsetX, -32);
  EXPECT_EQ(CellDrawnAt(frame, 370 + 120 - 30, 269 - 60), TileA);
  EXPECT_EQ(CellDrawnAt(frame, 370, 270)->Y, 0);  // the hero stays put, walking right
}

TEST(View, ARideScrollsTheLevelPastTheRiddenPlatform) {
  LevelText level;
  level.Rows(10, 19, {"S0S", "SAS", "S@S", "S=S", "S0S"});
  PlayGame g({level}, playpics::DisplayPictures());
  g.Tick({VK_UP});
  g.Ticks(10);  // this tick's view is drawn 20 pixels into the ride
  const Canvas& frame = g->BackBuffer;
  EXPECT_EQ(CellDrawnAt(frame, 370, 269 - 60 + 20), TileA);
  EXPECT_TRUE(IsLiftFrame(CellDrawnAt(frame, 370, 328)));  // under the hero, not scrolled
}

// Cells outside the 90 x 90 grid are black and hold nothing.
TEST(View, OutsideTheGridIsBlack) {
  LevelText level;
  level.Rows(0, 0, {"SSS", "S@S", "SSS"});
  PlayGame g({level}, playpics::DisplayPictures());
  g.Tick();
  const Canvas& frame = g->BackBuffer;
  // The hero stands on cell (1, 1): columns left of 0 and rows above 0 are off the grid.
  EXPECT_EQ(frame.Pixel(70 + 30, 29 + 30), clBlack);
  EXPECT_EQ(frame.Pixel(250 + 30, 269 + 30), clBlack);
  EXPECT_EQ(frame.Pixel(370 + 30, 149 + 30), clBlack);
  EXPECT_EQ(CellDrawnAt(frame, 310, 269), Rock);   // column 0
  EXPECT_EQ(CellDrawnAt(frame, 370, 209), Rock);   // row 0
  EXPECT_EQ(CellDrawnAt(frame, 430, 329), Rock);
}

// The n-th platform the view meets, column by column, is drawn with lift record n.
TEST(View, PlatformsTakeTheLiftRecordsInTheOrderTheViewMeetsThem) {
  LevelText level = Corridor();
  level.Tile(StartX, StartY - 1, '0').Lift(StartX, StartY + 1).Lift(StartX + 1, StartY + 1).Lift(StartX + 2, StartY + 1);
  PlayGame g({level}, playpics::DisplayPictures());
  const Canvas& frame = g->BackBuffer;
  g.Tick();
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(IsLiftFrame(CellDrawnAt(frame, 370 + 60 * i, 329))) << i;

  // Riding away the first platform: the two others take records 0 and 1.
  const Animation before[3] = {g->LiftAnims[0], g->LiftAnims[1], g->LiftAnims[2]};
  g.Tick({VK_UP});
  ASSERT_EQ(g->Player.State, MoveUp);
  EXPECT_EQ(CellDrawnAt(frame, 430, 329), (CellPos{60 * before[0].Frame, 360}));
  EXPECT_EQ(CellDrawnAt(frame, 490, 329), (CellPos{60 * before[1].Frame, 360}));
  EXPECT_NE(g->LiftAnims[0].Countdown, before[0].Countdown);
  EXPECT_NE(g->LiftAnims[1].Countdown, before[1].Countdown);
  EXPECT_EQ(g->LiftAnims[2].Countdown, before[2].Countdown);
  EXPECT_EQ(g->LiftAnims[2].Frame, before[2].Frame);
  EXPECT_TRUE(IsLiftFrame(CellDrawnAt(frame, 370, 328)));
}

// Kind by kind, the frame a creature shows for each walking direction, and
// where its mask lies (a wrong mask spoils the colour the probe reads).
TEST(View, CreatureFramesPerKind) {
  using Strip = std::vector<CellPos>;
  auto row = [](std::vector<int> xs, int y) {
    Strip s;
    for (int x : xs) s.push_back({x, y});
    return s;
  };
  auto column = [](int x, int y0, int count) {
    Strip s;
    for (int i = 0; i < count; ++i) s.push_back({x, y0 + 60 * i});
    return s;
  };
  Strip kind2Left = row({0, 60, 120, 180, 240}, 600), kind2Right = row({300, 360, 420, 480, 540}, 600);
  for (CellPos c : row({360, 420, 480}, 1200)) kind2Left.push_back(c);
  for (CellPos c : row({540, 600, 660}, 1200)) kind2Right.push_back(c);
  const struct {
    int kind;
    Strip left, right;
  } cases[] = {
      {1, row({0, 60, 120, 180, 240, 660}, 720), row({300, 360, 420, 480, 540, 600}, 720)},
      {2, kind2Left, kind2Right},
      {3, row({0, 60, 120, 180, 240, 660, 240, 660}, 840), row({300, 360, 420, 480, 540, 600, 540, 600}, 840)},
      {4, row({0, 60, 120, 180, 240}, 960), row({300, 360, 420, 480, 540}, 960)},
      {5, column(720, 0, 8), column(720, 480, 8)},
      {6, column(720, 960, 6), column(840, 960, 6)},
  };
  for (const auto& c : cases) {
    for (int direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " direction " << direction);
      LevelText level = Corridor();
      level.Enemy(StartX + 3, StartY, c.kind, direction, 0);  // pace 0: it stays in its cell
      PlayGame g({level}, playpics::DisplayPictures());
      const Strip& strip = direction == 0 ? c.left : c.right;
      ASSERT_EQ(g->Enemies[0].FrameCount, int(strip.size()));
      for (int tick = 0; tick < 2 * int(strip.size()) * 6; ++tick) {
        const int frame = g->Enemies[0].Frame;
        g.Tick();
        ASSERT_EQ(CellDrawnAt(g->BackBuffer, 370 + 180, 269), strip[frame]) << "frame " << frame;
      }
    }
  }
}

TEST(View, TheDyingCreatureIsDrawnWhereItWasKilled) {
  LevelText level = Corridor();
  level.Enemy(StartX + 1, StartY, 1, 0, 2);
  PlayGame g({level}, playpics::DisplayPictures());
  g->Armed = true;
  g.Ticks(10);
  ASSERT_EQ(g->Enemies[0].Kind, 7);
  ASSERT_EQ(g->Enemies[0].OffsetX, -18);
  for (int frame = 0; frame < 5; ++frame) {
    g.Tick();
    EXPECT_EQ(CellDrawnAt(g->BackBuffer, 430 - 18, 269), (CellPos{60 * frame, 1080})) << frame;
    g.Ticks(11);
  }
}

TEST(View, PickupsAndCreaturesOfUnknownKindsDrawNothing) {
  LevelText level = Corridor();
  level.Enemy(StartX + 2, StartY, 9, 0, 0).Pickup(StartX + 3, StartY, 5);
  PlayGame g({level}, playpics::DisplayPictures());
  g.Ticks(3);
  EXPECT_EQ(CellDrawnAt(g->BackBuffer, 370 + 120, 269), Floor);
  EXPECT_EQ(CellDrawnAt(g->BackBuffer, 370 + 180, 269), Floor);
}

// Taken pickups are parked on cell (0, 0); in view, they are drawn there, both of them.
TEST(View, PickupsParkedOnTheFirstCellAreDrawnThere) {
  LevelText level;
  level.Rows(0, 0, {"SSSSS", "S0@0S", "SSSSS"});
  level.Pickup(1, 1, 2).Pickup(3, 1, 3);
  PlayGame g({level}, playpics::DisplayPictures());
  g.Ticks(30, {VK_RIGHT});
  g.Ticks(60, {VK_LEFT});
  ASSERT_EQ(g->Score, 90);
  const CellPos lifeFrames[] = {{180, 480}, {240, 480},  {300, 480},  {660, 960},
                                {300, 1080}, {360, 1080}, {600, 1080}, {660, 1080}};
  const CellPos drawnLast = lifeFrames[g->Bonuses[1].Frame];
  g.Tick();
  const int x = 370 - 60 * 1, y = 269 - 60 * 1;  // the hero is on (1, 1)
  EXPECT_EQ(g->Bonuses[0].ScreenX, x);
  EXPECT_EQ(g->Bonuses[1].ScreenX, x);
  EXPECT_EQ(g->Bonuses[0].ScreenY, y);
  EXPECT_EQ(g->Bonuses[1].ScreenY, y);
  EXPECT_EQ(CellDrawnAt(g->BackBuffer, x, y), drawnLast);
}

// The hero's strips: a move goes on from the standing frame's index.
TEST(View, TheHeroDrawsTheStripOfHisState) {
  const struct {
    int key;
    CellPos expected;
  } cases[] = {{0, {180, 240}}, {VK_RIGHT, {180, 0}}, {VK_LEFT, {300, 120}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    PlayGame g({Corridor()}, playpics::DisplayPictures());
    g.Ticks(9);  // the standing frame index is now 3
    if (c.key)
      g.Tick({c.key});
    else
      g.Tick();
    EXPECT_EQ(CellDrawnAt(g->BackBuffer, 370, 270), c.expected);
  }
}
