#include <gtest/gtest.h>

#include <string>

#include "tests/play/PlayGame.h"
#include "tests/play/PlayPictures.h"
#include "tests/support/SyntheticSheet.h"

using namespace platform;
using synthetic::CellDrawnAt;
using synthetic::CellPos;

namespace {
// The window of cells at rest covers x 70..729 and y 29..568.
constexpr Rect Window{70, 29, 730, 569};

// Where the first difference lies, or "" when the frames agree.
std::string FirstDifference(const Canvas& actual, const Canvas& expected) {
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if (actual.Pixel(x, y) != expected.Pixel(x, y))
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}
}  // namespace

// The whole play frame on a plain ground: the window, the energy bar and the
// texts of the display, drawn without a background box.
TEST(Hud, TheTextsAndTheBarOverAPlainWindow) {
  const struct {
    const char* what;
    int score, level;
    std::string name;
    bool popup;
    int popupPoints, popupRise;
    std::string scoreText, levelText, nameText;
  } cases[] = {
      {"a fresh game", 0, 0, "Qen", false, 0, 0, " 0", "Уровень: 1", " Qen"},
      {"below zero, a later level, a popup", -200, 2, "Бобр", true, 77, 5, " -200", "Уровень: 3", " Бобр"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlayGame g({Corridor()}, playpics::PlainBackdropPictures());
    g->Score = c.score;
    g->CurrentLevel = c.level;
    g->PlayerName = c.name;
    g->PopupVisible = c.popup;
    g->PopupPoints = c.popupPoints;
    g->PopupRise = c.popupRise;
    g.Tick();

    Canvas expected(PlayWidth, PlayHeight, clBlack);
    expected.SetBrushColor(playpics::Backdrop);
    expected.FillRect(Window);
    expected.SetBrushColor(clWhite);
    expected.FillRect({0, 256, 128, 426});
    SetPlayFont(expected);
    expected.SetBrushClear();
    expected.TextOut(292, 541, c.scoreText);
    expected.TextOut(370, 40, c.levelText);
    expected.TextOut(270, 511, c.nameText);
    if (c.popup) expected.TextOut(370, 290 - c.popupRise, std::to_string(c.popupPoints));
    EXPECT_EQ(FirstDifference(g->BackBuffer, expected), "");
  }
}

// The bar stands on y = 426 and is Energy pixels tall; a negative Energy gives
// the rows just below.
TEST(Hud, EnergyBar) {
  const struct {
    int energy, top, bottom;  // white rows top .. bottom - 1
  } cases[] = {{170, 256, 426}, {1, 425, 426}, {0, 426, 426}, {-1, 426, 427}, {-3, 426, 429}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    PlayGame g({Corridor()}, playpics::DisplayPictures());
    g->Player.Energy = c.energy;
    g.Tick();
    for (int y = 200; y < 440; ++y) {
      const bool white = y >= c.top && y < c.bottom;
      ASSERT_EQ(g->BackBuffer.Pixel(0, y) == clWhite, white) << "row " << y;
      ASSERT_EQ(g->BackBuffer.Pixel(127, y) == clWhite, white) << "row " << y;
      ASSERT_NE(g->BackBuffer.Pixel(128, y), clWhite) << "row " << y;
    }
  }
}

// The face first peeks in at the 21st play tick and stays three ticks.
TEST(Hud, TheFacePeeksInAfterTwentyTicks) {
  PlayGame g({Corridor()}, playpics::DisplayPictures());
  auto faceShown = [&] { return g->BackBuffer.Pixel(93 + 37, 491 + 44) == playpics::FaceColour; };
  for (int tick = 1; tick <= 24; ++tick) {
    g.Tick();
    EXPECT_EQ(faceShown(), tick >= 21 && tick <= 23) << "tick " << tick;
  }
  EXPECT_GE(g->FaceWait, 20);
  EXPECT_GE(g->FaceStay, 2);
}

TEST(Hud, TheWeaponIconShowsWhileArmed) {
  for (bool armed : {false, true}) {
    PlayGame g({Corridor()}, playpics::DisplayPictures());
    g->Armed = armed;
    g.Tick();
    EXPECT_EQ(g->BackBuffer.Pixel(640 + 64, 214 + 69) == playpics::ArmedColour, armed);
  }
}

// One icon per spare life, from the right.
TEST(Hud, LifeIcons) {
  const CellPos lifeFrames[] = {{180, 480}, {240, 480},  {300, 480},  {660, 960},
                                {300, 1080}, {360, 1080}, {600, 1080}, {660, 1080}};
  for (int lives : {-1, 0, 2, 5}) {
    SCOPED_TRACE(lives);
    PlayGame g({Corridor()}, playpics::DisplayPictures());
    g->Lives = lives;
    int frames[5];
    for (int i = 0; i < 5; ++i) frames[i] = g->LivesIcons[i].Frame;
    g.Tick();
    for (int i = 0; i < 5; ++i) {
      const auto drawn = CellDrawnAt(g->BackBuffer, 575 - 60 * i, 540);
      if (i < lives)
        EXPECT_EQ(drawn, lifeFrames[frames[i]]) << "icon " << i;
      else
        EXPECT_FALSE(drawn) << "icon " << i;
    }
  }
}
