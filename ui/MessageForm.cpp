/*
 * Builds a message box sized to its text: the constructor wraps the text, derives the client size
 * from the resulting lines, then places the controls by that size. Painting, focus and mouse
 * handling come from Form, and both the button and Escape report through ModalResult.
 */
#include "ui/MessageForm.h"

#include <algorithm>
#include <vector>

#include "platform/Keys.h"
#include "platform/TextRenderer.h"

using namespace platform;

namespace ui {

namespace {

constexpr Color clCaption = 0x000080;  // the title bar of an active window
constexpr int Margin = 12;
constexpr int TitleHeight = 18;
constexpr int MinTextWidth = 200;
constexpr int ButtonWidth = 75, ButtonHeight = 25;

int WidthOf(const Font& font, const std::string& text) { return MeasureText(font, text).Width; }

// The text's lines, each broken at spaces where it is wider than `width`; a
// word wider than that stands on a line of its own.
std::vector<std::string> Wrap(const Font& font, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string line;
    std::size_t word = start;
    while (word < end) {
      // Clamped to end, so a space beyond the line break can't pull in text from the next line.
      std::size_t space = std::min(text.find(' ', word), end);
      const std::string next = text.substr(word, space - word);
      const std::string joined = line.empty() ? next : line + " " + next;
      // An empty line takes any word, however wide, so no blank line is pushed ahead of an
      // overlong word.
      if (!line.empty() && WidthOf(font, joined) > width) {
        lines.push_back(line);
        line = next;
      } else {
        line = joined;
      }
      word = space + 1;
    }
    // Runs for an empty stretch too, so blank lines survive and an empty text still gives one
    // line.
    lines.push_back(line);
    if (end == text.size()) return lines;
    start = end + 1;
  }
}

}  // namespace

MessageForm::MessageForm(const std::string& text) {
  Caption = ApplicationTitle;

  Text.Lines = Wrap(Text.ControlFont, text, MaxTextWidth);
  int textWidth = MinTextWidth;
  // Measures the wrapped lines rather than assuming MaxTextWidth, since a single long word can
  // exceed it.
  for (const std::string& line : Text.Lines) textWidth = std::max(textWidth, WidthOf(Text.ControlFont, line) + 4);
  const int lineHeight = std::max(MeasureText(Text.ControlFont, "Ay").Height, Text.ControlFont.Height);
  const int textHeight = int(Text.Lines.size()) * lineHeight;
  ClientWidth = textWidth + 2 * Margin;
  ClientHeight = TitleHeight + Margin + textHeight + Margin + ButtonHeight + Margin;

  // Frame goes in first because it is the parent of the rest and must be painted beneath them.
  Add(Frame);
  Frame.SetBounds(0, 0, ClientWidth, ClientHeight);
  Frame.BevelOuter = Panel::Bevel::Raised;

  Add(Title, &Frame);
  Title.SetBounds(1, 1, ClientWidth - 2, TitleHeight - 1);
  Title.Caption = Caption;
  Title.ControlColor = clCaption;
  Title.ControlFont.FontColor = clWhite;
  Title.ControlFont.Bold = true;

  Add(Text, &Frame);
  Text.SetBounds(Margin, TitleHeight + Margin, textWidth, textHeight);

  Add(OK, &Frame);
  // At the minimum text width of 200 the client is 224 wide, which puts the button at (224 - 75) /
  // 2 = 74.
  OK.SetBounds((ClientWidth - ButtonWidth) / 2, ClientHeight - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
  OK.Caption = "OK";
  OK.OnClick = [this] { ModalResult = mrOk; };
}

void MessageForm::KeyDown(int vk, bool shift, bool ctrl) {
  if (vk == VK_ESCAPE) {
    ModalResult = mrOk;
    return;
  }
  Form::KeyDown(vk, shift, ctrl);
}

}  // namespace ui
