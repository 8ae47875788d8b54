// The frame tick: the keys that work in every screen, in their order.
#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "play/LevelSetUp.h"
#include "screens/Menu.h"
#include "screens/UOpcii.h"
#include "sound/Cues.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace ui;
using Sound = HeadlessPlatform::SoundCall;

namespace {

// A corridor with the start in its middle and a wall at each end:
//   S S S S S S S S S
//   S 0 0 0 @ 0 0 0 S     row 11, start at column 14
//   S S S S S S S S S
LevelText Corridor() {
  LevelText level;
  level.Rows(10, 10, {"SSSSSSSSS", "S000@000S", "SSSSSSSSS"});
  return level;
}

class TickTest : public ::testing::Test {
 protected:
  // Starts the program on `levels` and a new game on the first of them.
  void StartGame(const std::vector<LevelText>& levels, const std::string& record = RecordFile("Qen", 0, 10)) {
    WriteGameFiles(dir, levels, record);
    t.Start();
    ASSERT_TRUE(t->Timer_Game.Enabled);
    NewGame(*t);
    ASSERT_EQ(t->GameMode, ModePlay);
  }

  ScratchDir dir;
  TestGame t;
};

TEST_F(TickTest, EscapeInTheMenuShowsTheClosingWindowThenEndsTheProgram) {
  WriteGameFiles(dir, {Corridor()});
  t.Start();
  const int presentsBefore = t.Platform.Presents;
  t.Tick({VK_ESCAPE});

  EXPECT_FALSE(t->Timer_Game.Enabled);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Exit, CueMode::Async)}));
  ASSERT_EQ(t.Platform.Modals.size(), 1u);
  EXPECT_EQ(t.Platform.Modals[0].ShownForm, t.Farewell.get());
  EXPECT_FALSE(t.Platform.Modals[0].TimerEnabled);
  EXPECT_TRUE(t.Platform.GameWindowClosed);
  // The tick goes on after the window closed: one more menu frame is drawn and shown.
  EXPECT_EQ(t->StarCounter, 1);
  EXPECT_EQ(t.Platform.Presents, presentsBefore + 1);
}

TEST_F(TickTest, EscapeInPlayPlaysTheExitCueBeforeTheRecordIsChecked) {
  StartGame({Corridor()});
  t->Score = 500;
  bool checkedBeforeSound = true;
  t.Platform.OnSound = [&](const platform::SoundCue& cue, bool sync) {
    if (cue == SoundOf(Cue::Exit) && sync) checkedBeforeSound = t->GameMode != ModePlay || t->RecordScore == 500;
  };
  t.Tick({VK_ESCAPE});

  EXPECT_FALSE(checkedBeforeSound);
  EXPECT_EQ(t.Platform.Sounds.back(), Played(Cue::Exit, CueMode::Sync));
  EXPECT_EQ(t->GameMode, ModeMenu);
  EXPECT_EQ(t->RecordScore, 500);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Qen", 0, 500));
  // The menu's step ran in the same tick.
  EXPECT_EQ(t->StarCounter, 1);
}

TEST_F(TickTest, PauseTogglesWithItsCueAndEscapeDoesNothingWhilePaused) {
  StartGame({Corridor()});
  t.Platform.Sounds.clear();

  t.Tick({VK_P});
  EXPECT_EQ(t->Paused, 1);
  t.Tick({VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModePlay);
  t.Tick({VK_P});
  EXPECT_EQ(t->Paused, 0);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Pause, CueMode::Sync),
                                                   Played(Cue::Pause, CueMode::Sync)}));
}

TEST_F(TickTest, PausedFrameKeepsTheLastPictureUnderTheCaption) {
  StartGame({Corridor()});
  t.Tick();
  const Canvas playFrame = t->BackBuffer;
  t.Tick({VK_P});
  t.Ticks(3);
  // Nothing is cleared or redrawn while paused; only the caption is added.
  int changed = 0;
  for (int y = 0; y < PlayHeight; ++y)
    for (int x = 0; x < PlayWidth; ++x)
      if (t->BackBuffer.Pixel(x, y) != playFrame.Pixel(x, y)) {
        ++changed;
        EXPECT_TRUE(x >= 350 && y >= 340 && y < 340 + 40) << x << "," << y;
      }
  EXPECT_GT(changed, 0);
}

TEST_F(TickTest, OptionsDuringPlaySetTheSpeedWithTheTimerOffAndTheNameLocked) {
  StartGame({Corridor()});
  bool nameEnabled = true, timerEnabled = true;
  t.Platform.OnModalTurn = [&](Form& form, int) {
    ASSERT_EQ(&form, t.Options.get());
    nameEnabled = t.Options->E_Name.Enabled;
    timerEnabled = t->Timer_Game.Enabled;
    t.Options->E_Name.Text = "Someone";
    t.Options->RB_N.Checked = false;
    t.Options->RB_S.Checked = true;
    form.ModalResult = mrOk;
  };
  t.Tick({VK_F10});

  EXPECT_FALSE(nameEnabled);
  EXPECT_FALSE(timerEnabled);
  EXPECT_EQ(t->Speed, 2);
  EXPECT_EQ(t->PlayerName, "Qen");
  EXPECT_TRUE(t.Options->E_Name.Enabled);
  EXPECT_TRUE(t->Timer_Game.Enabled);
  // No cue belongs to the options shown from play.
  EXPECT_TRUE(t.Platform.Sounds.empty() || t.Platform.Sounds.back().Cue != SoundOf(Cue::Pause));
}

TEST_F(TickTest, LevelSkipThroughTheLastLevelGoesToTheEndingWithoutARecordCheck) {
  StartGame({Corridor(), Corridor()}, RecordFile("Qen", 0, 10));
  t->Score = 5000;
  t.Tick({VK_P});  // paused: the skip still works and the pause stays
  t.Platform.Sounds.clear();

  t.Tick({VK_F1, VK_F3});
  EXPECT_EQ(t->CurrentLevel, 1);
  EXPECT_EQ(t->GameMode, ModePlay);
  t.Tick({VK_F1, VK_F3});
  EXPECT_EQ(t->CurrentLevel, 2);
  EXPECT_EQ(t->LevelCount, 2);
  EXPECT_EQ(t->GameMode, ModeOutro);
  EXPECT_EQ(t->Paused, 1);
  EXPECT_EQ(t->RecordScore, 10);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Qen", 0, 10));
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Ham, CueMode::Sync),
                                                   Played(Cue::Ham, CueMode::Sync)}));
}

TEST_F(TickTest, BothSidewaysKeysStartTheirMovesAndTheLastOneWins) {
  StartGame({Corridor()});
  t.Platform.Sounds.clear();
  t.Tick({VK_RIGHT, VK_LEFT});

  EXPECT_EQ(t->Player.Energy, 168);
  EXPECT_EQ(t->Player.State, MoveLeft);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Step, CueMode::Async),
                                                   Played(Cue::Step, CueMode::Async)}));
}

TEST_F(TickTest, ARefusedMoveEndsTheLookAtTheArrowKeys) {
  LevelText level;
  level.Rows(10, 10, {"SSSS", "S0@S", "SSSS"});  // a wall right of the start
  StartGame({level});
  t.Tick({VK_RIGHT, VK_LEFT});

  EXPECT_EQ(t->Player.Energy, 170);
  EXPECT_EQ(t->Player.State, Stand);
}

// Without a data file the game says so and never ticks.
TEST(StartUpFiles, AMissingFileIsReportedAndTheTimerNeverStarts) {
  struct Case {
    bool levels, record;
    std::vector<std::string> messages;
  } cases[] = {
      {false, true, {"Файл не удается открыть... :("}},
      {true, false, {"Файл(Rec.dat) не удается открыть... :("}},
      {false, false, {"Файл не удается открыть... :("}},
      {true, true, {}},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    if (c.levels) dir.Write("Levels.dat", LevelFile({Corridor()}));
    if (c.record) dir.Write("Rec.dat", RecordFile("Qen", 0, 10));
    TestGame t;
    t.Start();
    EXPECT_EQ(t.Platform.Messages, c.messages) << c.levels << c.record;
    EXPECT_EQ(t->Timer_Game.Enabled, c.levels && c.record);
    EXPECT_EQ(t.Platform.RunTicks(10), c.levels && c.record ? 10 : 0);
  }
}

}  // namespace
