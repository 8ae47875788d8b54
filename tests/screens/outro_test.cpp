#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Keys.h"
#include "screens/Outro.h"
#include "sound/Cues.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace screens_test;
using Sound = HeadlessPlatform::SoundCall;

namespace {

constexpr int TextTicks = 686 * 5;  // positions -55 .. 630, five ticks each
constexpr int BogeymanTicks = 7 * 4;

// A few pixels of a frame: top, first text row and bottom of the text window
// (left of the bogeyman), and the bogeyman's middle.
using Sample = std::array<Color, 4>;

class Ending : public ::testing::Test {
 protected:
  ScratchDir dir;
  TestGame t{ScreenPictures()};

  void SetUp() override { t.Start(); }

  Color At(int x, int y) { return t->BackBuffer.Pixel(x, y); }
  Sample Take() { return {At(250, 385), At(250, 440), At(250, 599), At(380, 480)}; }

  // Ticks from the ending's start until it hands over to the end screen.
  std::vector<Sample> PlayEnding() {
    t->GameMode = ModeOutro;
    std::vector<Sample> frames;
    while (t->GameMode == ModeOutro && frames.size() < 10000) {
      t.Tick();
      frames.push_back(Take());
    }
    return frames;
  }
  void ExpectCountersAtStart() {
    EXPECT_EQ(t->TextPos, -55);
    EXPECT_EQ(t->TextDelay, 4);
    EXPECT_EQ(t->TextDone, 0);
    EXPECT_EQ(t->BogeymanFrame, 0);
    EXPECT_EQ(t->BogeymanDelay, 3);
  }
};

TEST_F(Ending, TextScrollsThenTheBogeymanWakesThenTheEndScreen) {
  const std::vector<Sample> frames = PlayEnding();
  ASSERT_EQ(frames.size(), std::size_t(TextTicks + BogeymanTicks));

  // First frame: the window starts 55 rows above the picture.
  EXPECT_EQ(frames[0], (Sample{clBlack, TextRowColor(0), TextRowColor(159), TextRowColor(40)}));
  // Each position holds for five ticks.
  EXPECT_EQ(frames[4][0], clBlack);
  EXPECT_EQ(frames[4][1], TextRowColor(0));
  EXPECT_EQ(frames[5][1], TextRowColor(1));
  // Last text position 630: the picture's last 70 rows, black below.
  const Sample last = frames[TextTicks - 1];
  EXPECT_EQ(last[0], TextRowColor(630));
  EXPECT_EQ(last[1], TextRowColor(685));
  EXPECT_EQ(last[2], clBlack);
  EXPECT_EQ(frames[TextTicks - 6][0], TextRowColor(629));
  // The text area goes black in the tick the bogeyman's first frame shows;
  // from the next tick the window at -55 shows again around him. The last
  // tick's frame is already the end screen's.
  for (int k = 0; k < BogeymanTicks; ++k) {
    const Sample& f = frames[TextTicks + k];
    const bool black = k == 0 || k == BogeymanTicks - 1;
    EXPECT_EQ(f[1], black ? clBlack : TextRowColor(0)) << "bogeyman tick " << k;
    EXPECT_EQ(f[3], BogeymanColor(k / 4)) << "bogeyman tick " << k;
  }
  // The last ending tick already shows the end screen: last frame and caption.
  EXPECT_EQ(t->GameMode, ModeEndScreen);
  EXPECT_EQ(At(380, 480), BogeymanColor(6));
  EXPECT_EQ(At(160, 5), CaptionColor);
  ExpectCountersAtStart();
}

TEST_F(Ending, EndScreenWaitsForEscapeAndASecondEndingPlaysTheSame) {
  const std::vector<Sample> first = PlayEnding();

  t.Ticks(50, {VK_RETURN, VK_LEFT, VK_P});
  EXPECT_EQ(t->GameMode, ModeEndScreen);
  EXPECT_TRUE(t.Platform.Sounds.empty());
  EXPECT_EQ(At(160, 5), CaptionColor);

  t.Tick({VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModeMenu);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Exit, CueMode::Sync)}));

  EXPECT_EQ(PlayEnding(), first);
  ExpectCountersAtStart();
}

TEST_F(Ending, EscapeDuringTheEndingDoesNothing) {
  t->GameMode = ModeOutro;
  t.Ticks(20, {VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModeOutro);
  EXPECT_TRUE(t.Platform.Sounds.empty());
  EXPECT_EQ(t->TextPos, -51);
}

// Escape held as the ending finishes: the end screen's first frame already
// takes it, and the menu follows.
TEST_F(Ending, EscapeHeldAsTheEndingFinishesReturnsToTheMenu) {
  t->GameMode = ModeOutro;
  t.Ticks(TextTicks + BogeymanTicks - 1);
  ASSERT_EQ(t->GameMode, ModeOutro);
  t.Tick({VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModeMenu);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Exit, CueMode::Sync)}));
}

TEST_F(Ending, BogeymanShowsEachFrameForFourTicks) {
  std::vector<int> finished;
  for (int call = 0; call < BogeymanTicks; ++call) {
    const bool done = StepBogeyman(*t);
    EXPECT_EQ(At(380, 480), BogeymanColor(std::min(call / 4, 6))) << call;
    if (done) finished.push_back(call);
  }
  EXPECT_EQ(finished, std::vector<int>{BogeymanTicks - 1});
  EXPECT_EQ(t->BogeymanDelay, 3);
}

// The second snore picture first, each for 26 ticks, on and on.
TEST_F(Ending, SnorePicturesAlternate) {
  std::vector<Color> shown;
  for (int i = 0; i < 3 * 26; ++i) {
    DrawOutroScene(*t);
    shown.push_back(At(255, 50));
    EXPECT_EQ(At(505, 50), MoonColor);
    EXPECT_EQ(At(155, 220), BeaverColor);
  }
  for (int i = 0; i < 3 * 26; ++i) EXPECT_EQ(shown[i], (i / 26) % 2 == 0 ? Snore2Color : Snore1Color) << i;
}

}  // namespace
