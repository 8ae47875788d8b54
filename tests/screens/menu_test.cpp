/*
 * Drives the main menu of a game on the headless platform and checks how it answers the pointer,
 * clicks and keys. A test places the pointer and the star, hands over the held keys and runs a
 * menu tick, then compares the game's state, the back buffer and the platform's log of sounds and
 * dialogs. The logs grow over a test, so repeated cases either clear them or count cumulatively.
 * An item under the pointer takes the star at each menu tick, so tests that steer the star by key
 * first park the pointer at -1, -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/Language.h"
#include "platform/Keys.h"
#include "screens/Menu.h"
#include "sound/Cues.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace ui;
using namespace screens_test;
using Sound = HeadlessPlatform::SoundCall;

namespace {

// Equals no index from 0 to 3, so a case marked with it expects all four hover flags to be off.
constexpr int NoItem = -1;
// StarY for each item from top to bottom. The gaps are uneven (48, 49, 46), so the rows are listed
// rather than computed.
constexpr int StarRows[4] = {55, 103, 152, 198};

// A fresh game for each test. The game is declared after the directory and so is destroyed before
// it; the level files are written before the start.
class Menu : public ::testing::Test {
 protected:
  ScratchDir dir;
  TestGame t{ScreenPictures()};

  void SetUp() override {
    WriteOneLevelGame(dir);
    t.Start();
  }

  void PointAt(int x, int y) { t->GameBoxMouseMove(x, y); }
  // Runs one menu tick directly, without the rest of the game's tick. The keys are replaced on
  // each call, so a plain Step() also releases whatever the call before held down.
  void Step(std::initializer_list<int> keys = {}) {
    t.Platform.Keys = keys;
    MenuTick(*t);
  }
  // Which highlight strips the back buffer shows (looked at right of the star).
  std::vector<int> Highlighted() {
    std::vector<int> items;
    // Strips are 51 rows apart from y 34 and sampled 25 rows down: item 2 is read at 34 + 102 + 25
    // = 161. All four are looked at, so a highlight left on a second item would show up too.
    for (int i = 0; i < 4; ++i)
      if (t->BackBuffer.Pixel(200, 34 + 51 * i + 25) == StripColor(i)) items.push_back(i);
    return items;
  }
  int ClickCues() const {
    int n = 0;
    for (const Sound& s : t.Platform.Sounds) n += s.Cue == SoundOf(Cue::Click);
    return n;
  }
  // The forms in the order they were shown. Tests compare the pointers, so it must be the game's
  // own dialog and not merely one of the same type.
  std::vector<Form*> Shown() const {
    std::vector<Form*> forms;
    for (const auto& m : t.Platform.Modals) forms.push_back(m.ShownForm);
    return forms;
  }
};

// Bounds are excluded on every side; the about item alone reaches to x 303 for pointing.
TEST_F(Menu, PointerHighlightsTheItemUnderItAndMovesTheStarThere) {
  struct Case {
    int x, y, item;
  } cases[] = {
      {49, 60, NoItem},  {50, 60, 0},       {295, 60, 0},      {296, 60, NoItem}, {100, 44, NoItem},
      {100, 45, 0},      {100, 74, 0},      {100, 75, NoItem}, {100, 85, NoItem}, {100, 96, 1},
      {100, 125, 1},     {100, 126, NoItem}, {100, 147, 2},    {100, 176, 2},     {100, 177, NoItem},
      {296, 160, 2},     {303, 160, 2},     {304, 160, NoItem}, {300, 110, NoItem}, {100, 198, 3},
      {100, 227, 3},     {300, 210, NoItem}, {0, 0, NoItem},   {-1, -1, NoItem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pointer at " << c.x << ", " << c.y);
    // Starts the star on a row other than the expected one, so that a move can be seen: item 0
    // must bring it from 198 to 55, item 3 from 55 to 198. Where no item is hit it must stay at
    // 198.
    const int before = c.item == 3 ? 55 : 198;
    t->StarY = before;
    PointAt(c.x, c.y);
    Step();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bool(t->ItemHover[i]), i == c.item) << "item " << i;
    EXPECT_EQ(t->AnyHover, c.item != NoItem);
    EXPECT_EQ(Highlighted(), c.item == NoItem ? std::vector<int>{} : std::vector<int>{c.item});
    EXPECT_EQ(t->StarY, c.item == NoItem ? before : StarRows[c.item]);
    EXPECT_EQ(t->StarX, 55);
  }
}

TEST_F(Menu, PointerOffThePlayAreaHoversNothing) {
  PointAt(100, 60);
  t->Im_FonMouseMove(5, 5);
  EXPECT_EQ(t->MouseX, -1);
  EXPECT_EQ(t->MouseY, -1);
  Step();
  EXPECT_EQ(t->AnyHover, 0);
}

// A click acts on the last pointer position, with x 296 as every item's right edge.
TEST(MenuClick, PerformsTheItemUnderThePointer) {
  // Each case builds its own game, because starting to play or leaving the program changes the
  // state the next click would meet. At 300, 160 the about item is highlighted, yet a click there
  // does nothing.
  enum Action { Nothing, Starts, Options, About, Leaves };
  struct Case {
    int x, y;
    Action action;
  } cases[] = {
      {100, 60, Starts}, {100, 110, Options}, {290, 160, About}, {100, 210, Leaves},
      {300, 160, Nothing}, {296, 110, Nothing}, {49, 60, Nothing}, {100, 75, Nothing}, {100, 85, Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click at " << c.x << ", " << c.y);
    ScratchDir dir;
    WriteOneLevelGame(dir);
    TestGame t{ScreenPictures()};
    t.Start();
    t->GameBoxMouseMove(c.x, c.y);
    t->GameBoxClick();

    std::vector<Form*> shown;
    for (const auto& m : t.Platform.Modals) shown.push_back(m.ShownForm);
    const std::vector<Form*> expected = c.action == Options ? std::vector<Form*>{t.Options.get()}
                                        : c.action == About ? std::vector<Form*>{t.About.get()}
                                        : c.action == Leaves ? std::vector<Form*>{t.Farewell.get()}
                                                             : std::vector<Form*>{};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(t->GameMode, c.action == Starts ? ModePlay : ModeMenu);
    EXPECT_EQ(t.Platform.GameWindowClosed, c.action == Leaves);
    // Holds after leaving by a click as well, whereas leaving by Enter keeps the guard at 1.
    EXPECT_EQ(t->EnterGuard, 0);
    if (c.action == Leaves) {
      // The timer state logged with the farewell dialog: the game timer is already stopped when
      // that dialog comes up.
      EXPECT_FALSE(t.Platform.Modals[0].TimerEnabled);
      EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Exit, CueMode::Async)}));
    } else {
      EXPECT_TRUE(t->Timer_Game.Enabled);
      EXPECT_TRUE(t.Platform.Sounds.empty());
    }
  }
}

TEST_F(Menu, ClickOutsideTheMenuDoesNothing) {
  // The point lies on the options item, so only the game mode keeps the dialog from opening.
  t->GameMode = ModePlay;
  PointAt(100, 110);
  t->GameBoxClick();
  EXPECT_TRUE(t.Platform.Modals.empty());
}

// The click sounds when the pointer, seen at tick rate, comes in from outside every item.
TEST_F(Menu, ClickCueIsReArmedOnlyByPassingThroughTheGap) {
  // The last column is a running total, as the sound log is not cleared between moves.
  struct Move {
    int x, y, cuesSoFar;
  } moves[] = {
      {-1, -1, 0},   // outside: arms
      {100, 60, 1},  // into the first item
      {100, 60, 1},  // resting
      {100, 110, 1}, // straight into the next item, no tick in between
      {100, 85, 1},  // the gap
      {100, 110, 2}, // into the item again
      {300, 160, 2}, // the about item's wide edge counts as an item
  };
  for (const Move& m : moves) {
    PointAt(m.x, m.y);
    Step();
    EXPECT_EQ(ClickCues(), m.cuesSoFar) << "after moving to " << m.x << ", " << m.y;
  }
  for (const Sound& s : t.Platform.Sounds) EXPECT_FALSE(s.Sync);
}

// Each move waits for its own synchronous cue; Up wins over Down in one tick.
TEST_F(Menu, UpAndDownMoveTheStarWithWrapping) {
  // From 103 with both keys the star ends at 55 after one cue; had Down acted too, it would be
  // back at 103 after two. At 60, which is no item's row, neither key moves it or sounds.
  struct Case {
    int from;
    std::initializer_list<int> keys;
    int to;
    int cues;
  } cases[] = {
      {55, {VK_UP}, 198, 1},   {103, {VK_UP}, 55, 1},   {152, {VK_UP}, 103, 1},  {198, {VK_UP}, 152, 1},
      {55, {VK_DOWN}, 103, 1}, {103, {VK_DOWN}, 152, 1}, {152, {VK_DOWN}, 198, 1}, {198, {VK_DOWN}, 55, 1},
      {103, {VK_UP, VK_DOWN}, 55, 1}, {60, {VK_UP, VK_DOWN}, 60, 0}, {103, {}, 103, 0},
  };
  PointAt(-1, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "star at " << c.from);
    t.Platform.Sounds.clear();
    t->StarY = c.from;
    Step(c.keys);
    EXPECT_EQ(t->StarY, c.to);
    EXPECT_EQ(t.Platform.Sounds, std::vector<Sound>(c.cues, Played(Cue::Pause, CueMode::Sync)));
  }
}

TEST_F(Menu, UpAndDownAreIgnoredWhileTheOptionsAreUpButNotTheAboutBox) {
  PointAt(-1, -1);
  t->StarY = 103;
  // The visible flags are set by hand, so no dialog loop runs and the tick sees nothing but the
  // flag.
  t->FOpcii->Visible = true;
  Step({VK_DOWN});
  EXPECT_EQ(t->StarY, 103);
  t->FOpcii->Visible = false;
  t->FEto->Visible = true;
  Step({VK_DOWN});
  EXPECT_EQ(t->StarY, 152);
}

// With the pointer resting on an item the keys move the star for the rest of
// the tick only; the next tick puts it back.
TEST_F(Menu, PointerWinsOverTheKeysAtTheNextTick) {
  // The pointer is applied before the keys: it puts the star on 103, then Down takes it to 152.
  PointAt(100, 110);
  Step({VK_DOWN});
  EXPECT_EQ(t->StarY, 152);
  Step();
  EXPECT_EQ(t->StarY, 103);
}

TEST_F(Menu, StarRunsThroughFramesOneToThirteen) {
  PointAt(-1, -1);
  t->StarY = 103;
  std::vector<int> frames;
  // Fifteen ticks go two past the last frame, which shows that 13 is followed by 1 and not by 0.
  for (int i = 0; i < 15; ++i) {
    Step();
    frames.push_back(t->StarCounter);
    EXPECT_EQ(t->BackBuffer.Pixel(55 + 12, 103 + 12), StarColor(t->StarCounter));
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1, 2}));
}

TEST_F(Menu, EnterAndUpInOneTick) {
  PointAt(-1, -1);
  t->StarY = 152;
  Step({VK_RETURN, VK_UP});
  EXPECT_EQ(Shown(), std::vector<Form*>{t.About.get()});
  // Enter acts first, on the about item at 152, with an asynchronous and a synchronous cue. Up
  // then moves the star to 103 with the second synchronous one.
  EXPECT_EQ(t.Platform.Sounds,
            (std::vector<Sound>{Played(Cue::Pause, CueMode::Async),
                                Played(Cue::Pause, CueMode::Sync),
                                Played(Cue::Pause, CueMode::Sync)}));
  EXPECT_EQ(t->StarY, 103);
  EXPECT_EQ(t->EnterGuard, 0);
}

TEST_F(Menu, EnterOnOptionsReadsTheDialogUnderTheGuard) {
  PointAt(-1, -1);
  t->StarY = 103;
  // Stays -1 if the dialog never takes a turn, so the check for 1 also proves that it was up.
  int guardWhileUp = -1;
  t.Platform.OnModalTurn = [&](Form&, int) {
    guardWhileUp = t->EnterGuard;
    t.Options->E_Name.Text = "Вася";
    t.Options->RB_S.Check();
    t.Options->ModalResult = mrOk;
  };
  Step({VK_RETURN});
  EXPECT_EQ(guardWhileUp, 1);
  EXPECT_EQ(t->EnterGuard, 0);
  EXPECT_EQ(t->Speed, 2);
  EXPECT_EQ(t->PlayerName, "Вася");
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Pause, CueMode::Async),
                                                   Played(Cue::Pause, CueMode::Sync)}));
}

// The menu goes on ticking inside the dialog; Enter held there must not show
// the dialog a second time, whether Enter or a click opened it.
TEST_F(Menu, EnterInsideAMenuDialogDoesNotOpenItAgain) {
  for (bool byClick : {false, true}) {
    SCOPED_TRACE(byClick ? "opened by a click" : "opened by Enter");
    t.Platform.Modals.clear();
    t->Timer_Game.Enabled = true;
    t.Platform.Keys = {VK_RETURN};
    const int presentsBefore = t.Platform.Presents;
    const int starBefore = t->StarCounter;
    t.Platform.OnModalTurn = [&](Form& f, int turn) {
      // Turn 5 closes the dialog, which leaves turns 0 to 4 to account for the five presents
      // expected below.
      if (turn == 5) f.ModalResult = mrOk;
    };
    // On the about item, so the click hits it and the tick with Enter finds the star there.
    PointAt(290, 160);
    if (byClick) {
      t->GameBoxClick();
    } else {
      MenuTick(*t);
    }
    EXPECT_EQ(Shown(), std::vector<Form*>{t.About.get()});
    EXPECT_EQ(t->EnterGuard, 0);
    EXPECT_EQ(t.Platform.Presents - presentsBefore, 5) << "the menu animates behind the dialog";
    // So few ticks cannot bring the 13-frame star round to the frame it started from.
    EXPECT_NE(t->StarCounter, starBefore);
  }
}

// Down while the about box is up puts the star on the exit item; the same menu
// step then finds it there and leaves the program.
TEST_F(Menu, DownInsideTheAboutBoxLeadsToTheExitItem) {
  PointAt(-1, -1);
  t->StarY = 152;
  t->Timer_Game.Enabled = true;
  t.Platform.OnModalTurn = [&](Form& f, int turn) {
    if (&f != t.About.get()) {
      f.ModalResult = mrOk;
      return;
    }
    // Down replaces the held Enter and moves the star from 152 to 198. Closing at the next turn
    // matters, since another tick with Down held would wrap it to 55.
    if (turn == 0) t.Platform.Keys = {VK_DOWN};
    if (turn == 1) f.ModalResult = mrOk;
  };
  t.Platform.Keys = {VK_RETURN};
  MenuTick(*t);
  EXPECT_EQ(Shown(), (std::vector<Form*>{t.About.get(), t.Farewell.get()}));
  EXPECT_TRUE(t.Platform.GameWindowClosed);
}

TEST_F(Menu, EnterOnExitStopsTheTimerAndLeaves) {
  PointAt(-1, -1);
  t->StarY = 198;
  t->Timer_Game.Enabled = true;
  Step({VK_RETURN});
  EXPECT_EQ(Shown(), std::vector<Form*>{t.Farewell.get()});
  EXPECT_FALSE(t.Platform.Modals[0].TimerEnabled);
  EXPECT_TRUE(t.Platform.GameWindowClosed);
  EXPECT_EQ(t.Platform.Sounds, (std::vector<Sound>{Played(Cue::Pause, CueMode::Async),
                                                   Played(Cue::Exit, CueMode::Async)}));
  EXPECT_EQ(t->EnterGuard, 1);
}

TEST_F(Menu, NewGameResetsTheGameAndHidesThePointer) {
  // Every field starts at a value the new game must change, except the pause flag, which has to
  // survive in both states.
  for (std::uint8_t paused : {0, 1}) {
    t->GameMode = ModeMenu;
    t->StarY = 55;
    t->Score = 500;
    t->Lives = 3;
    t->Armed = true;
    t->CurrentLevel = 4;
    t->Player.Energy = 12;
    t->Paused = paused;
    PointAt(-1, -1);
    // The whole game tick is needed here, since the play step that follows the menu step is what
    // draws over the menu.
    t.Tick({VK_RETURN});
    EXPECT_EQ(t->GameMode, ModePlay);
    EXPECT_EQ(t->CurrentLevel, 0);
    EXPECT_EQ(t->Score, 0);
    EXPECT_EQ(t->Lives, 0);
    EXPECT_FALSE(t->Armed);
    EXPECT_EQ(t->Player.Energy, 170);
    EXPECT_EQ(t->Paused, paused);
    EXPECT_EQ(t.Platform.CurrentCursor, Cursor::None);
    // Not paused, the play step ran in this same tick: the level's window of
    // cells covers the menu picture.
    int menuPixels = 0;
    for (int y = 40; y < 560; ++y)
      for (int x = 80; x < 720; ++x) menuPixels += t.Platform.LastFrame.Pixel(x, y) == MenuColor;
    EXPECT_EQ(menuPixels == 0, paused == 0) << menuPixels << " menu pixels";
  }
  t->GameMode = ModeMenu;
  Step();
  EXPECT_EQ(t.Platform.CurrentCursor, Cursor::Default);
}

// The record line in lime 16-point bold, centred on x 400; the play font after
// it. The name shows as it was typed, in either alphabet, in every language.
TEST_F(Menu, RecordLineIsCentredByItsWidth) {
  // Levels are stored from 0 and shown from 1, so 99 reads as 100. The name "{level}" must come
  // out literally and not be filled in as a placeholder.
  struct Case {
    const char* language;
    const char* name;
    int level, score;
    const char* text;
  } cases[] = {
      {"ru", "Вася", 0, 1234, "Самый шустрый Бобер: Вася  Уровень: 1  Счет: 1234"},
      {"ru", "", 4, 0, "Самый шустрый Бобер:   Уровень: 5  Счет: 0"},
      {"ru", "ABCDEFGHIJ", 99, 987654, "Самый шустрый Бобер: ABCDEFGHIJ  Уровень: 100  Счет: 987654"},
      {"en", "Вася", 0, 1234, "Speediest Beaver: Вася  Level: 1  Score: 1234"},
      {"en", "ABCDEFGHIJ", 99, 987654, "Speediest Beaver: ABCDEFGHIJ  Level: 100  Score: 987654"},
      {"en", "{level}", 2, 5, "Speediest Beaver: {level}  Level: 3  Score: 5"},
  };
  PointAt(-1, -1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    lang::Scoped language(c.language);
    t->RecordName = c.name;
    t->RecordLevel = c.level;
    t->RecordScore = c.score;
    Step();

    // Draws the same line independently on a plain menu-coloured canvas. A width of 501 would
    // start it at 400 - 250 = 150.
    Canvas expected(800, 600, MenuColor);
    expected.CanvasFont = {"Comic Sans MS", 0, clLime, true};
    expected.CanvasFont.SetSizePoints(16);
    expected.SetBrushClear();
    const int width = expected.TextWidth(c.text);
    ASSERT_GT(width, 100) << "fonts are needed to measure the line";
    expected.TextOut(400 - width / 2, 548, c.text);
    int lime = 0;
    for (int y = 540; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        // An assertion, so the first differing pixel ends the test instead of reporting up to
        // 48000 of them.
        ASSERT_EQ(t->BackBuffer.Pixel(x, y), expected.Pixel(x, y)) << x << ", " << y;
        lime += t->BackBuffer.Pixel(x, y) == clLime;
      }
    // Two blank strips would match as well, so this proves that the text was really drawn.
    EXPECT_GT(lime, 50);

    Canvas play;
    SetPlayFont(play);
    EXPECT_EQ(t->BackBuffer.CanvasFont, play.CanvasFont);
    EXPECT_TRUE(t->BackBuffer.BrushClear());
  }
}

}  // namespace
