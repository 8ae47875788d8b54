/*
 * Drives the options form, the about box and the closing window with no real screen, feeding them
 * keys, text and clicks and reading back focus, text, ModalResult and painted pixels. Some tests
 * build a form and call its handlers directly, after Shown() where the starting focus matters.
 * Others open it through the headless platform, whose OnModalTurn callback plays the user: it must
 * be set before the dialog opens, and it has to close the dialog itself. Checks inside the
 * callback see the open dialog, while those after the call see what the game took from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/TextRenderer.h"
#include "platform/headless/Headless.h"
#include "platform/Keys.h"
#include "screens/Menu.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace ui;
using namespace screens_test;

namespace {

// Sends only the key-down event. Characters reach a form separately through TextInput, so Press
// with VK_SPACE or VK_V types nothing by itself.
void Press(Form& f, int vk, bool shift = false, bool ctrl = false) { f.KeyDown(vk, shift, ctrl); }

// A click at the middle of a control, as the backend delivers it.
void ClickOn(Form& f, const Control& c) {
  // The place is in the form's own coordinates, with Right and Bottom exclusive. The options
  // button at 59..134 x 199..224 is therefore clicked at (96, 211).
  const Rect r = f.PlaceOf(c);
  const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  f.MouseDown(x, y);
  f.MouseUp(x, y);
}

// Takes raw form coordinates, for tests where the exact pixel decides the outcome, such as the
// edge of a border.
void ClickAt(Form& f, int x, int y) {
  f.MouseDown(x, y);
  f.MouseUp(x, y);
}

// --- The name field ----------------------------------------------------------

// Shown, the dialog puts the focus in the name with the whole name selected.
TEST(OptionsName, TypingStopsAtTenCharacters) {
  // The first letter replaces the selected name, so the limit counts from an empty field: twelve
  // letters are sent and the last two are dropped. The caret position of 10 counts characters, not
  // the bytes of the Cyrillic text.
  TFOpcii f;
  f.Shown();
  ASSERT_EQ(f.ActiveControl, &f.E_Name);
  for (const char* letter : {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л"}) f.TextInput(letter);
  EXPECT_EQ(f.E_Name.Text, "абвгдежзий");
  EXPECT_EQ(f.E_Name.CaretPos(), 10);
}

// Pasted text arrives through TextInput like typed text. End first drops the selection, so the
// paste follows the default "Qen" and seven characters of room remain. A line break ends the
// paste, a tab is left out, and a character outside the record file's set becomes one question
// mark, however many bytes it has.
TEST(OptionsName, PasteIsCutToWhatFits) {
  struct Case {
    std::string pasted, name;
  } cases[] = {
      {"ABCDEFGHIJKLMN", "QenABCDEFG"},
      {"Ёжик в тумане", "QenЁжик в "},
      {"12\n34", "Qen12"},
      {"x\ty", "Qenxy"},
      {"café 日本", "Qencaf? ??"},  // the record file could not keep them
  };
  for (const Case& c : cases) {
    TFOpcii f;
    f.Shown();
    Press(f, VK_END);
    f.TextInput(c.pasted);
    EXPECT_EQ(f.E_Name.Text, c.name) << c.pasted;
  }
}

TEST(OptionsName, EditingKeys) {
  using Act = std::function<void(TFOpcii&)>;
  // The helpers return stored actions instead of acting at once, so that each table row can hold
  // its own key sequence and replay it on a fresh form. They capture their argument by value
  // because the action runs after the helper has returned.
  auto key = [](int vk) { return Act([vk](TFOpcii& f) { Press(f, vk); }); };
  auto type = [](const char* s) { return Act([s](TFOpcii& f) { f.TextInput(s); }); };
  struct Case {
    const char* what;
    std::vector<Act> acts;
    std::string text;
    int caret;
  } cases[] = {
      {"typing replaces the selected name", {type("Я")}, "Я", 1},
      {"Backspace clears the selected name", {key(VK_BACK)}, "", 0},
      {"Delete clears the selected name", {key(VK_DELETE)}, "", 0},
      {"Home then Delete", {key(VK_HOME), key(VK_DELETE)}, "обер", 0},
      {"End then Backspace", {key(VK_END), key(VK_BACK)}, "Бобе", 4},
      {"Left drops the selection at the start", {key(VK_LEFT), type("Я")}, "ЯБобер", 1},
      {"Right drops the selection at the end", {key(VK_RIGHT), type("Я")}, "БоберЯ", 6},
      {"in the middle", {key(VK_HOME), key(VK_RIGHT), key(VK_RIGHT), type("X")}, "БоXбер", 3},
      {"Backspace before the caret", {key(VK_END), key(VK_LEFT), key(VK_BACK)}, "Бобр", 3},
      {"Delete at the end does nothing", {key(VK_END), key(VK_DELETE)}, "Бобер", 5},
      {"Backspace at the start does nothing", {key(VK_HOME), key(VK_BACK)}, "Бобер", 0},
      {"Ctrl+V itself types nothing", {key(VK_END), Act([](TFOpcii& f) { Press(f, VK_V, false, true); })},
       "Бобер", 5},
  };
  for (const Case& c : cases) {
    TFOpcii f;
    // The name is set before Shown(), which selects whatever text is there. Rows that begin with
    // Left or Right rely on that selection: the key collapses it to one end instead of moving the
    // caret by one.
    f.E_Name.Text = "Бобер";
    f.Shown();
    for (const Act& act : c.acts) act(f);
    EXPECT_EQ(f.E_Name.Text, c.text) << c.what;
    EXPECT_EQ(f.E_Name.CaretPos(), c.caret) << c.what;
  }
}

// --- Focus and closing -------------------------------------------------------

TEST(Options, TabRunsThroughNameCheckedSpeedAndButton) {
  // The three speed buttons form a single Tab stop, held by the checked one. Three presses from
  // the name thus visit RB_N and the button and wrap back to the name; Shift+Tab wraps the other
  // way.
  TFOpcii f;
  f.Shown();
  std::vector<Control*> order{f.ActiveControl};
  for (int i = 0; i < 3; ++i) {
    Press(f, VK_TAB);
    order.push_back(f.ActiveControl);
  }
  EXPECT_EQ(order, (std::vector<Control*>{&f.E_Name, &f.RB_N, &f.Button1, &f.E_Name}));
  Press(f, VK_TAB, true);
  EXPECT_EQ(f.ActiveControl, &f.Button1);

  // Checking another speed moves the group's Tab stop with it, so the same Tab from the name now
  // lands on RB_B.
  f.RB_B.Check();
  f.FocusControl(&f.E_Name);
  Press(f, VK_TAB);
  EXPECT_EQ(f.ActiveControl, &f.RB_B);
}

TEST(Options, ArrowsMoveTheSpeedChoiceAround) {
  // Member pointers let the table name buttons before any form exists. The ring runs RB_N, RB_B,
  // RB_S: Up from the first and Right from the last are the two wrapping cases.
  struct Case {
    RadioButton TFOpcii::*from;
    int vk;
    RadioButton TFOpcii::*to;
  } cases[] = {{&TFOpcii::RB_N, VK_DOWN, &TFOpcii::RB_B}, {&TFOpcii::RB_N, VK_UP, &TFOpcii::RB_S},
               {&TFOpcii::RB_S, VK_RIGHT, &TFOpcii::RB_N}, {&TFOpcii::RB_B, VK_LEFT, &TFOpcii::RB_N}};
  for (const Case& c : cases) {
    TFOpcii f;
    (f.*c.from).Check();
    f.FocusControl(&(f.*c.from), true);
    Press(f, c.vk);
    EXPECT_EQ(f.ActiveControl, &(f.*c.to));
    // Counting the checked buttons shows that the arrow also cleared the old choice, which looking
    // at the target alone would miss.
    int checked = 0;
    for (RadioButton* r : {&f.RB_N, &f.RB_B, &f.RB_S}) checked += r->Checked;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE((f.*c.to).Checked);
  }
}

TEST(Options, ClickChecksOneSpeed) {
  TFOpcii f;
  f.Shown();
  ClickOn(f, f.RB_S);
  EXPECT_TRUE(f.RB_S.Checked);
  EXPECT_FALSE(f.RB_N.Checked);
  EXPECT_EQ(f.ActiveControl, &f.RB_S);
}

// The dialog has no default button: Enter in the name does not close it;
// "Готово" does, by Enter, Space or a click.
TEST(Options, OnlyTheButtonCloses) {
  // Way 0 closes with Enter, way 1 with Space and way 2 with a click. Each gets a new form, so a
  // result left by one way cannot pass for the next.
  for (int way = 0; way < 3; ++way) {
    TFOpcii f;
    f.Shown();
    Press(f, VK_RETURN);
    Press(f, VK_SPACE);
    Press(f, VK_ESCAPE);
    EXPECT_EQ(f.ModalResult, mrNone);
    if (way == 2) {
      ClickOn(f, f.Button1);
    } else {
      Press(f, VK_TAB);
      Press(f, VK_TAB);
      ASSERT_EQ(f.ActiveControl, &f.Button1);
      Press(f, way == 0 ? VK_RETURN : VK_SPACE);
    }
    EXPECT_EQ(f.ModalResult, mrOk) << way;
  }
}

// A click needs both press and release on the button. The release here is at x = 59 - 20 = 39,
// still inside the 192-pixel form but off the button.
TEST(Options, APressOffTheButtonDoesNotClose) {
  TFOpcii f;
  f.Shown();
  const Rect button = f.PlaceOf(f.Button1);
  f.MouseDown(button.Left + 5, button.Top + 5);
  f.MouseUp(button.Left - 20, button.Top + 5);
  EXPECT_EQ(f.ModalResult, mrNone);
}

// From the menu, an emptied name becomes the player's name.
TEST(Options, EmptyNameIsAccepted) {
  ScratchDir dir;
  WriteOneLevelGame(dir);
  TestGame t;
  t.Start();
  // Backspace empties the name because the whole of it is selected on opening. Enter is then tried
  // on the empty field before the two Tabs that lead to the button.
  t.Platform.OnModalTurn = [&](Form& f, int) {
    Press(f, VK_BACK);
    Press(f, VK_RETURN);
    EXPECT_EQ(f.ModalResult, mrNone);
    Press(f, VK_TAB);
    Press(f, VK_TAB);
    Press(f, VK_RETURN);
  };
  // The move points the menu at its options item, and the click acts on the item pointed at. By
  // the time the click returns, the dialog has been shown and closed.
  t->GameBoxMouseMove(100, 110);
  t->GameBoxClick();
  ASSERT_EQ(t.Platform.Modals.size(), 1u);
  EXPECT_EQ(t->PlayerName, "");
}

// F10 in play: timer off, the name greyed and kept, the speed taken.
TEST(Options, F10InPlayKeepsTheNameAndTakesTheSpeed) {
  ScratchDir dir;
  WriteOneLevelGame(dir);
  TestGame t;
  t.Start();
  NewGame(*t);
  // The player's name and the field's text differ on purpose: a copy in either direction between
  // them would show up in the checks below.
  t->PlayerName = "Вася";
  t.Options->E_Name.Text = "Петя";
  Canvas enabledLook(t.Options->Width(), t.Options->Height());
  t.Options->Paint(enabledLook);

  t.Platform.OnModalTurn = [&](Form& form, int) {
    auto& f = static_cast<TFOpcii&>(form);
    EXPECT_FALSE(f.E_Name.Enabled);
    EXPECT_EQ(f.ActiveControl, &f.RB_N);
    // Both letters must be lost: the first goes to a focused radio button, and the second follows
    // a click that cannot focus the disabled field.
    f.TextInput("x");
    ClickOn(f, f.E_Name);
    f.TextInput("y");
    EXPECT_EQ(f.E_Name.Text, "Петя");
    const Rect name = f.PlaceOf(f.E_Name);
    EXPECT_EQ(f.CursorAt(name.Left + 10, name.Top + 10), Cursor::Default);

    Canvas greyed(f.Width(), f.Height());
    f.Paint(greyed);
    EXPECT_NE(greyed.Pixel(name.Left, name.Top), enabledLook.Pixel(name.Left, name.Top));

    ClickOn(f, f.RB_S);
    ClickOn(f, f.Button1);
  };
  t.Tick({VK_F10});

  ASSERT_EQ(t.Platform.Modals.size(), 1u);
  // The platform noted the timer's state while the dialog was open. The timer and the name field
  // must both be enabled again afterwards, or the game would stay frozen and the next menu showing
  // would refuse typing.
  EXPECT_FALSE(t.Platform.Modals[0].TimerEnabled);
  EXPECT_EQ(t->Speed, 2);
  EXPECT_EQ(t->PlayerName, "Вася");
  EXPECT_TRUE(t.Options->E_Name.Enabled);
  EXPECT_TRUE(t->Timer_Game.Enabled);
  EXPECT_TRUE(t.Platform.Sounds.empty());
}

// Closed by its button from the menu, the dialog opens again on the name from
// the menu and on the chosen speed with F10 in play, so the arrows work at once.
TEST(Options, EachShowingStartsWhereThePlayerActsFirst) {
  ScratchDir dir;
  WriteOneLevelGame(dir);
  TestGame t;
  t.Start();
  std::vector<Control*> opened;
  t.Platform.OnModalTurn = [&](Form& form, int) {
    auto& f = static_cast<TFOpcii&>(form);
    // Recorded before any key is pressed. The same form object serves every showing and was last
    // closed from Button1, so opening must move the focus away from there.
    opened.push_back(f.ActiveControl);
    // A disabled name marks a showing during play. The first F10 opens on RB_N and Down picks
    // RB_B; the second opens on RB_B and Down picks RB_S, which gives speed 2.
    if (!f.E_Name.Enabled) Press(f, VK_DOWN);
    while (f.ActiveControl != &f.Button1) Press(f, VK_TAB);
    Press(f, VK_RETURN);
  };
  t->GameBoxMouseMove(100, 110);
  t->GameBoxClick();
  t->GameBoxClick();
  NewGame(*t);
  t.Tick({VK_F10});
  t.Tick({});
  t.Tick({VK_F10});

  EXPECT_EQ(opened, (std::vector<Control*>{&t.Options->E_Name, &t.Options->E_Name, &t.Options->RB_N,
                                           &t.Options->RB_B}));
  EXPECT_EQ(t->Speed, 2);
}

TEST(Options, LayoutAndLook) {
  TFOpcii f;
  EXPECT_EQ(f.Width(), 192);
  EXPECT_EQ(f.Height(), 234);
  EXPECT_EQ(f.PlaceOf(f.E_Name), (Rect{29, 35, 164, 64}));
  EXPECT_EQ(f.PlaceOf(f.RB_S), (Rect{35, 163, 160, 180}));
  EXPECT_EQ(f.PlaceOf(f.Button1), (Rect{59, 199, 134, 224}));
  EXPECT_EQ(f.E_Name.MaxLength, 10);

  Canvas look(f.Width(), f.Height());
  f.Paint(look);
  EXPECT_EQ(look.Pixel(1, 1), clGray);
  EXPECT_EQ(look.Pixel(162, 62), clSilver);
  // The radio dots: only the checked one is black.
  auto dot = [&](const RadioButton& r) {
    // The dot's centre lies 6 pixels right of and 8 below the button's corner, at (41, 171) for
    // RB_S.
    const Rect p = f.PlaceOf(r);
    return look.Pixel(p.Left + 6, p.Top + 2 + 6);
  };
  EXPECT_EQ(dot(f.RB_N), clBlack);
  EXPECT_EQ(dot(f.RB_B), clWhite);
  EXPECT_EQ(dot(f.RB_S), clWhite);

  const Rect name = f.PlaceOf(f.E_Name);
  EXPECT_EQ(f.CursorAt(name.Left + 10, name.Top + 10), Cursor::IBeam);
  EXPECT_EQ(f.CursorAt(5, 5), Cursor::Default);
}

// Each speed caption is drawn whole inside its radio button: ink in the caption's
// place, none in the button's last columns, where a longer text would be cut off.
TEST(Options, SpeedCaptionsFitTheirButtons) {
  TFOpcii f;
  EXPECT_EQ(f.RB_S.Caption, "сумашедшая");
  Canvas look(f.Width(), f.Height());
  f.Paint(look);
  for (const RadioButton* radio : {&f.RB_N, &f.RB_B, &f.RB_S}) {
    const Rect r = f.PlaceOf(*radio);
    // Starting at -1 makes a caption with no ink fail the first check. The scan begins 17 pixels
    // in to skip the radio circle. For RB_S, at 35..160, the last ink must lie beyond x = 75 and
    // before 158.
    int inkRight = -1;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left + 17; x < r.Right; ++x)
        if (look.Pixel(x, y) != clGray) inkRight = std::max(inkRight, x);
    EXPECT_GT(inkRight, r.Left + 40) << radio->Caption;
    EXPECT_LT(inkRight, r.Right - 2) << radio->Caption << " runs to the button's edge";
  }
}

// --- The about box -----------------------------------------------------------

TEST(About, OpensWithTheButtonFocusedAndClosesByEnterOrSpace) {
  HeadlessPlatform platform;
  TFEto f(platform);
  // One form is shown twice, so the second pass also checks that a showing starts with its result
  // cleared: the mrOk of the first would fail the mrNone check. Tab must leave the focus on the
  // button, or the closing key would do nothing.
  for (int vk : {VK_RETURN, VK_SPACE}) {
    Control* focused = nullptr;
    platform.OnModalTurn = [&](Form& form, int) {
      focused = form.ActiveControl;
      Press(form, VK_ESCAPE);
      Press(form, VK_TAB);
      EXPECT_EQ(form.ModalResult, mrNone);
      Press(form, vk);
    };
    platform.ShowModal(f);
    EXPECT_EQ(focused, &f.Button1);
    EXPECT_EQ(f.ModalResult, mrOk);
  }
}

// The links and the contact lines show only the addresses the build was given.
struct ContactsCase {
  MakerContacts maker;
  std::vector<std::string> urls;   // opened by clicks on both links' places
  std::vector<std::string> lines;  // the memo's lines after the date
};
const ContactsCase ContactsCases[] = {
    {{"tarvik.test/game", "team@tarvik.test"},
     {"http://tarvik.test/game", "mailto:team@tarvik.test"},
     {"mailto:team@tarvik.test", "http://tarvik.test/game"}},
    {{"tarvik.test/game", ""}, {"http://tarvik.test/game"}, {"http://tarvik.test/game"}},
    {{"", "team@tarvik.test"}, {"mailto:team@tarvik.test"}, {"mailto:team@tarvik.test"}},
    {{"", ""}, {}, {}},
};

TEST(About, LinksOpenOnlyTheGivenAddressesAndStayOpen) {
  for (const ContactsCase& c : ContactsCases) {
    SCOPED_TRACE(c.maker.Web + " " + c.maker.Mail);
    HeadlessPlatform platform;
    TFEto f(platform, c.maker);
    f.Shown();
    EXPECT_EQ(f.Label1.Caption, c.maker.Web);
    // Clicks where the links stand: a hidden link lets the click through to
    // the panel, which does nothing.
    ClickOn(f, f.Label1);
    ClickOn(f, f.Label2);
    EXPECT_EQ(platform.Urls, c.urls);
    EXPECT_EQ(f.ModalResult, mrNone);
    const Rect link = f.PlaceOf(f.Label2);
    EXPECT_EQ(f.CursorAt(link.Left + 3, link.Top + 3), c.maker.Mail.empty() ? Cursor::Default : Cursor::Hand);
    const Rect memo = f.PlaceOf(f.Memo1);
    EXPECT_EQ(f.CursorAt(memo.Left + 50, memo.Top + 50), Cursor::Default);
    // Nothing of a missing link is drawn: its place shows the bare panel.
    if (c.maker.Web.empty() && c.maker.Mail.empty()) {
      Canvas look(f.Width(), f.Height());
      f.Paint(look);
      // With both links missing, the area from the top of the first to the bottom of the second
      // must be one flat colour, that of its top-left pixel.
      const Rect first = f.PlaceOf(f.Label1);
      for (int y = first.Top; y < link.Bottom; ++y)
        for (int x = first.Left; x < first.Right; ++x) ASSERT_EQ(look.Pixel(x, y), look.Pixel(first.Left, first.Top));
    }
  }
}

TEST(About, StoryAndCredits) {
  HeadlessPlatform platform;
  TFEto f(platform, ContactsCases[0].maker);
  const std::vector<std::string>& lines = f.Memo1.Lines;
  // Twenty fixed lines, 0 to 19, come first, then one line for each address given, so this maker
  // with both has 22. Adding a fixed line shifts the indices here and the offset of 20 below.
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "================ НЕМНОГО ИСТОРИИ...");
  EXPECT_EQ(lines[13], "================");
  EXPECT_EQ(lines[18], "================");
  // The credits name who really made the game: the project's team, and its
  // code that makes the pictures, sounds and levels.
  const std::string credits = lines[14] + " " + lines[15] + " " + lines[16];
  for (const char* word : {"команда проекта Tarvik", "картинки", "звуки", "уровни", "код"})
    EXPECT_NE(credits.find(word), std::string::npos) << word;
  EXPECT_EQ(lines[19], "Написано в декабре 2026 года.");
  // Each line is measured in the memo's own font and must fit its width.
  for (const std::string& line : lines)
    EXPECT_LE(MeasureText(f.Memo1.ControlFont, line).Width, f.Memo1.Width) << line;
  EXPECT_EQ(f.Width(), 506);
  EXPECT_EQ(f.Height(), 515);
  for (const ContactsCase& c : ContactsCases) {
    TFEto shown(platform, c.maker);
    const std::vector<std::string> tail(shown.Memo1.Lines.begin() + 20, shown.Memo1.Lines.end());
    EXPECT_EQ(tail, c.lines) << c.maker.Web << " " << c.maker.Mail;
  }
}

// --- The closing window ------------------------------------------------------

TEST(Farewell, AnyKeyCloses) {
  for (int vk : {VK_SPACE, VK_ESCAPE, VK_RETURN, 65, VK_F10}) {
    // A new form for each key keeps an earlier mrOk from hiding a key that does nothing. The
    // picture is passed by address and lives in a function static, so it outlasts the form.
    TFReklama f(&ScreenPictures().Farewell);
    Press(f, vk);
    EXPECT_EQ(f.ModalResult, mrOk) << vk;
  }
}

// The picture closes it; its 3-pixel border does not.
TEST(Farewell, ClickOnThePictureClosesButNotOnTheBorder) {
  // The 586 x 360 picture starts at (3, 3) and so covers x 3..588 and y 3..362. The rows probe the
  // last pixel on each side of those edges.
  struct Case {
    int x, y;
    bool closes;
  } cases[] = {{0, 0, false}, {2, 100, false}, {300, 2, false}, {589, 200, false}, {300, 363, false},
               {3, 3, true},  {300, 200, true}, {588, 362, true}};
  for (const Case& c : cases) {
    TFReklama f(&ScreenPictures().Farewell);
    ClickAt(f, c.x, c.y);
    EXPECT_EQ(f.ModalResult == mrOk, c.closes) << c.x << ", " << c.y;
  }
}

TEST(Farewell, ShowsThePictureInsideItsBorder) {
  TFReklama f(&ScreenPictures().Farewell);
  ASSERT_EQ(f.Width(), 592);
  ASSERT_EQ(f.Height(), 366);
  Canvas look(f.Width(), f.Height());
  f.Paint(look);
  EXPECT_EQ(look.Pixel(2, 2), clBtnFace);
  EXPECT_EQ(look.Pixel(3, 3), FarewellColor);
  EXPECT_EQ(look.Pixel(588, 362), FarewellColor);
  EXPECT_EQ(look.Pixel(589, 363), clBtnFace);
}

}  // namespace
