/*
 * Checks the message box for text wrapping, for layout and for what closes it. The fixture
 * switches the shared text renderer to the block font around each test, so line widths do not
 * depend on installed fonts. The tests build a MessageForm from a string, then either read its
 * lines and control rectangles or feed it keys and clicks and look at ModalResult.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Keys.h"
#include "platform/PixelFont.h"
#include "platform/TextRenderer.h"
#include "ui/MessageForm.h"

using namespace platform;
using namespace ui;

namespace {

// Text measured with the built-in block font: the same widths on every machine.
class MessageBox : public ::testing::Test {
 protected:
  // The renderer is shared by the whole program; the previous one is kept so that TearDown can put
  // it back for later tests.
  void SetUp() override { before_ = UseTextRenderer(&PixelFontRenderer()); }
  void TearDown() override { UseTextRenderer(before_); }
  TextRenderer* before_ = nullptr;
};

std::string Joined(const std::vector<std::string>& lines, const char* between) {
  std::string text;
  // The separator goes in only once there is some text, so empty lines at the start would leave no
  // trace.
  for (const std::string& line : lines) text += (text.empty() ? "" : between) + line;
  return text;
}

void Click(Form& f, int x, int y) {
  // Press and release fall on the same point, as both are needed for a click.
  f.MouseDown(x, y);
  f.MouseUp(x, y);
}

}  // namespace

// A long text breaks at spaces into lines that fit; its own line breaks stay.
TEST_F(MessageBox, TheTextWrapsAtSpacesAndKeepsItsLineBreaks) {
  std::string longLine;
  // The numbers make each word different, so a lost or swapped word would show in the comparison
  // below.
  for (int i = 0; i < 40; ++i) longLine += (i ? " word" : "word") + std::to_string(i);
  const MessageForm wrapped(longLine);
  ASSERT_GT(wrapped.Text.Lines.size(), 1u);
  // Joining with single spaces restores the text only if each wrap used up exactly one space.
  EXPECT_EQ(Joined(wrapped.Text.Lines, " "), longLine);
  for (const std::string& line : wrapped.Text.Lines) {
    EXPECT_LE(MeasureText(wrapped.Text.ControlFont, line).Width, MessageForm::MaxTextWidth) << line;
    // The label may be narrower than the maximum, so the lines must fit its actual width too.
    EXPECT_LE(MeasureText(wrapped.Text.ControlFont, line).Width, wrapped.Text.Width) << line;
  }

  const MessageForm broken("first\nsecond line\n\nlast");
  EXPECT_EQ(broken.Text.Lines, (std::vector<std::string>{"first", "second line", "", "last"}));
  // A word wider than the box stands alone on its line.
  const std::string huge(200, 'W');
  // The long word is neither split nor joined with its neighbours, even though it is too wide.
  const MessageForm wide("a " + huge + " b");
  EXPECT_EQ(wide.Text.Lines, (std::vector<std::string>{"a", huge, "b"}));
}

TEST_F(MessageBox, EveryPartLiesInsideTheBox) {
  // Covers no text at all, one ordinary line, and a wide line above a very short one.
  const std::vector<std::string> texts = {"", "Cannot create the file Rec.dat... :(", std::string(90, 'x') + "\ny"};
  for (const std::string& text : texts) {
    MessageForm box(text);
    for (const Control* c : box.Controls) {
      const Rect r = box.PlaceOf(*c);
      EXPECT_GE(r.Left, 0) << text;
      EXPECT_GE(r.Top, 0);
      EXPECT_LE(r.Right, box.Width());
      EXPECT_LE(r.Bottom, box.Height());
    }
    EXPECT_EQ(box.Title.Caption, ApplicationTitle);
  }
}

// OK is the only way out: Enter or Space on it, Escape, a click on it.
TEST_F(MessageBox, OnlyOkClosesIt) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas capture nothing and get the box as their argument.
    void (*act)(MessageForm&);
    bool closes;
  } cases[] = {
      {"Enter", [](MessageForm& f) { f.KeyDown(VK_RETURN, false, false); }, true},
      {"Space", [](MessageForm& f) { f.KeyDown(VK_SPACE, false, false); }, true},
      {"Escape", [](MessageForm& f) { f.KeyDown(VK_ESCAPE, false, false); }, true},
      {"a click on OK",
       [](MessageForm& f) {
         const Rect ok = f.PlaceOf(f.OK);
         // The centre is worked out from the button's actual place, so the case still holds if the
         // layout moves.
         Click(f, (ok.Left + ok.Right) / 2, (ok.Top + ok.Bottom) / 2);
       },
       true},
      {"a letter", [](MessageForm& f) { f.KeyDown('A', false, false); }, false},
      {"Tab, then a letter",
       [](MessageForm& f) {
         f.KeyDown(VK_TAB, false, false);
         f.KeyDown('A', false, false);
       },
       false},
      {"a click on the words",
       [](MessageForm& f) {
         const Rect words = f.PlaceOf(f.Text);
         Click(f, words.Left + 1, words.Top + 1);
       },
       false},
      {"a click on the title", [](MessageForm& f) { Click(f, 5, 5); }, false},
  };
  for (const Case& c : cases) {
    // Each case needs a new box, because a result set by one would carry over into the next.
    MessageForm box("the tick failed");
    box.Shown();
    c.act(box);
    // mrNone means that no input has closed the box yet.
    EXPECT_EQ(box.ModalResult, c.closes ? mrOk : mrNone) << c.what;
  }
}
