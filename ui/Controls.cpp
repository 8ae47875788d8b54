/*
 * Paints the dialogs' controls and turns keys, typed text and presses into changes of their state.
 * Input handlers only change fields such as the caret, the text or the checked flag; Paint is
 * const and works the whole look out again from those fields. Text is stored as UTF-8 while the
 * caret and the length limit count characters, so edits go through ByteOffset before they touch
 * the string. Radio buttons find each other through their Owner's list of controls, and pass the
 * focus on through the Owner too.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <cstdlib>

#include "platform/TextRenderer.h"
#include "platform/Keys.h"
#include "ui/Text.h"

using namespace platform;

namespace ui {

namespace {

constexpr Color clHighlight = 0x000080;  // selected text's background
constexpr Color clBtnShadow = 0x808080;
constexpr Color clDarkShadow = 0x404040;
constexpr Color clGrayText = 0x808080;

constexpr int EditInset = 3;
constexpr int RadioSize = 13;
constexpr int RadioTextGap = 4;

void Fill(Canvas& canvas, const Rect& r, Color color) {
  canvas.SetBrushColor(color);
  canvas.FillRect(r);
}

// The clear brush lets what was filled before, such as the selection's background, show behind the
// letters.
void DrawText(Canvas& canvas, const Font& font, int x, int y, const std::string& text) {
  canvas.CanvasFont = font;
  canvas.SetBrushClear();
  canvas.TextOut(x, y, text);
}

int TextWidthOf(const Font& font, const std::string& text) { return MeasureText(font, text).Width; }

// A line's height: what the font reports, at least the font's own height.
int LineHeight(const Font& font) { return std::max(MeasureText(font, "Ay").Height, font.Height); }

// UTF-8: a character starts at every byte that is not a continuation byte.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int CharCount(const std::string& text) {
  return int(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// Byte where character number `chars` starts, counted from 0: in "aйb", 2 gives byte 3, as the
// middle letter takes two bytes. A count at or past the end gives text.size(), so callers may pass
// the length itself.
std::size_t ByteOffset(const std::string& text, int chars) {
  std::size_t at = 0;
  for (int seen = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at]) && seen++ == chars) break;
  }
  return at;
}

// What may be typed into a single line: the first line, without control
// characters, and only what the game's character set holds (others become '?',
// as they would in the record file).
std::string OneLine(const std::string& utf8) {
  std::string line = utf8.substr(0, utf8.find_first_of("\r\n"));
  // Testing single bytes cannot split a character: the bytes of a multi-byte UTF-8 character are
  // all 0x80 or above.
  std::erase_if(line, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  return Cp1251ToUtf8(Utf8ToCp1251(line));
}

// A bevel or plain frame: `width` lines, top and left in one colour, bottom and right in the other.
void DrawFrame(Canvas& canvas, const Rect& r, Color topLeft, Color bottomRight, int width = 1) {
  // Each pass lies one pixel further in. Bottom and right are drawn last, so they also take the
  // top-right and bottom-left corners.
  for (int i = 0; i < width; ++i) {
    const Rect f{r.Left + i, r.Top + i, r.Right - i, r.Bottom - i};
    Fill(canvas, {f.Left, f.Top, f.Right, f.Top + 1}, topLeft);
    Fill(canvas, {f.Left, f.Top, f.Left + 1, f.Bottom}, topLeft);
    Fill(canvas, {f.Left, f.Bottom - 1, f.Right, f.Bottom}, bottomRight);
    Fill(canvas, {f.Right - 1, f.Top, f.Right, f.Bottom}, bottomRight);
  }
}

// The focus rectangle: every other pixel.
void DrawDottedFrame(Canvas& canvas, const Rect& r, Color color) {
  // The parity of x + y picks the pixels, so two sides meeting in a corner agree on it.
  auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0 && x >= 0 && y >= 0 && x < canvas.Width() && y < canvas.Height())
      canvas.SetPixel(x, y, color);
  };
  for (int x = r.Left; x < r.Right; ++x) {
    dot(x, r.Top);
    dot(x, r.Bottom - 1);
  }
  for (int y = r.Top; y < r.Bottom; ++y) {
    dot(r.Left, y);
    dot(r.Right - 1, y);
  }
}

}  // namespace

// --- Control ---------------------------------------------------------------

void Control::Paint(Canvas& canvas, bool) const { Fill(canvas, {0, 0, Width, Height}, ControlColor); }
bool Control::KeyDown(int, bool, bool) { return false; }
void Control::TextInput(const std::string&) {}
void Control::MouseDown(int, int) {}
// An empty std::function throws when called, hence the test.
void Control::Click() {
  if (OnClick) OnClick();
}
void Control::Entered(bool) {}

bool Control::Usable() const {
  // An enabled control in a hidden or disabled parent is not usable either; the walk ends at the
  // form, where Parent is null.
  for (const Control* c = this; c; c = c->Parent)
    if (!c->Visible || !c->Enabled) return false;
  return true;
}

// --- GroupBox --------------------------------------------------------------

void GroupBox::Paint(Canvas& canvas, bool) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  const int textHeight = LineHeight(ControlFont);
  DrawFrame(canvas, {0, textHeight / 2, Width, Height}, clBlack, clBlack);
  const int captionWidth = TextWidthOf(ControlFont, Caption);
  // Wipes a gap in the frame's top line, two pixels wider than the caption on each side: a caption
  // 50 wide stands at 8 to 58 in a gap from 6 to 60. It has to come after the frame and before the
  // text.
  Fill(canvas, {6, 0, 10 + captionWidth, textHeight}, ControlColor);
  DrawText(canvas, ControlFont, 8, 0, Caption);
}

// --- Edit ------------------------------------------------------------------

void Edit::DropSelection() { allSelected_ = false; }

// Where the text starts: scrolled left when the caret would leave the box.
int Edit::TextLeft() const {
  // With Width 100 the caret may go 93 pixels into the text. At 120 the text starts at 3 - 27 =
  // -24, which puts the caret at 96, the last column inside the inset.
  const int caretX = TextWidthOf(ControlFont, Text.substr(0, ByteOffset(Text, caret_)));
  return EditInset - std::max(0, caretX - (Width - 2 * EditInset - 1));
}

void Edit::Paint(Canvas& canvas, bool focused) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  DrawFrame(canvas, {0, 0, Width, Height}, Enabled ? clDarkShadow : clBtnShadow, Enabled ? clWhite : clBtnShadow);
  Font font = ControlFont;
  if (!Enabled) font.FontColor = clGrayText;
  const int left = TextLeft();
  const int top = (Height - LineHeight(font)) / 2;
  if (focused && AllSelected()) {
    Fill(canvas, {left, top, left + TextWidthOf(font, Text), top + LineHeight(font)}, clHighlight);
    font.FontColor = clWhite;
  }
  DrawText(canvas, font, left, top, Text);
  if (focused && Enabled && !AllSelected()) {
    const int x = left + TextWidthOf(font, Text.substr(0, ByteOffset(Text, caret_)));
    Fill(canvas, {x, top, x + 1, top + LineHeight(font)}, clBlack);
  }
}

// The selection is looked up before the switch and dropped after it, so each key handled here ends
// it. Any other key returns early and leaves both text and selection alone.
bool Edit::KeyDown(int vk, bool, bool) {
  const int length = CharCount(Text);
  const bool selected = AllSelected();
  switch (vk) {
    case VK_LEFT:
      // With everything selected, an arrow jumps to that end of the text instead of moving by one.
      caret_ = selected ? 0 : std::max(0, caret_ - 1);
      break;
    case VK_RIGHT:
      caret_ = selected ? length : std::min(length, caret_ + 1);
      break;
    case VK_HOME:
      caret_ = 0;
      break;
    case VK_END:
      caret_ = length;
      break;
    case VK_BACK:
      if (selected) {
        Text.clear();
        caret_ = 0;
      } else if (caret_ > 0) {
        // Erases from one character start to the next, so a letter of two bytes goes as a whole.
        const std::size_t from = ByteOffset(Text, caret_ - 1);
        Text.erase(from, ByteOffset(Text, caret_) - from);
        --caret_;
      }
      break;
    case VK_DELETE:
      if (selected) {
        Text.clear();
        caret_ = 0;
      } else if (caret_ < length) {
        const std::size_t from = ByteOffset(Text, caret_);
        Text.erase(from, ByteOffset(Text, caret_ + 1) - from);
      }
      break;
    default:
      return false;
  }
  DropSelection();
  return true;
}

// Typed or pasted text goes in at the caret, cut to what the limit leaves room for.
void Edit::TextInput(const std::string& utf8) {
  const std::string line = OneLine(utf8);
  // Input with nothing usable in it returns before the selected text is cleared.
  if (line.empty()) return;
  if (AllSelected()) {
    Text.clear();
    caret_ = 0;
  }
  DropSelection();
  int fits = CharCount(line);
  // Counted after a selection was removed, so replacing has the whole limit to use. With MaxLength
  // 10 and 8 characters present, a paste of 5 puts in its first 2.
  if (MaxLength > 0) fits = std::min(fits, MaxLength - CharCount(Text));
  if (fits <= 0) return;
  Text.insert(ByteOffset(Text, caret_), line.substr(0, ByteOffset(line, fits)));
  caret_ += fits;
}

// The caret goes to the character boundary nearest to the press.
void Edit::MouseDown(int x, int) {
  DropSelection();
  const int length = CharCount(Text);
  // Taken before caret_ changes, because the scroll position depends on the old caret.
  const int left = TextLeft();
  int best = 0, bestDistance = 1 << 30;
  // Runs to length inclusive, so the place after the last character counts too. On a tie the left
  // boundary wins: only a smaller distance replaces the best.
  for (int i = 0; i <= length; ++i) {
    const int distance = std::abs(left + TextWidthOf(ControlFont, Text.substr(0, ByteOffset(Text, i))) - x);
    if (distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  caret_ = best;
}

void Edit::Entered(bool byKeyboard) {
  // Text is public and may have become shorter since the caret was last placed.
  caret_ = std::min(caret_, CharCount(Text));
  if (byKeyboard) {
    allSelected_ = true;
    caret_ = CharCount(Text);
  }
}

// --- RadioButton -----------------------------------------------------------

std::vector<RadioButton*> RadioButton::Group() const {
  // The order is that of Owner->Controls, which is the order the arrow keys follow. Without an
  // Owner the group is empty, and Check then only sets this button.
  std::vector<RadioButton*> group;
  if (!Owner) return group;
  for (Control* c : Owner->Controls)
    if (auto* radio = dynamic_cast<RadioButton*>(c); radio && radio->Parent == Parent) group.push_back(radio);
  return group;
}

void RadioButton::Check() {
  // The group normally includes this button, so its own flag is set after the loop. OnClick is not
  // called here; Click does that.
  for (RadioButton* other : Group()) other->Checked = false;
  Checked = true;
}

void RadioButton::Paint(Canvas& canvas, bool focused) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  // The round box: a dark ring around a white well, a black dot when checked.
  const int top = (Height - RadioSize) / 2;
  const double centre = (RadioSize - 1) / 2.0;
  for (int y = 0; y < RadioSize; ++y) {
    for (int x = 0; x < RadioSize; ++x) {
      const double d2 = (x - centre) * (x - centre) + (y - centre) * (y - centre);
      const double r = RadioSize / 2.0;
      Color c;
      // Squared distances from the centre (6, 6) choose the colour: in the middle row, x = 0 gives
      // 36, above 25, so ring; x = 3 gives 9, so well; x = 4 gives 4, within 6.25, so dot. The
      // corner gives 72, above 42.25, and keeps the background.
      if (d2 > r * r) continue;
      if (d2 > (r - 1.5) * (r - 1.5))
        c = clDarkShadow;
      else if (Checked && d2 <= 2.5 * 2.5)
        c = Enabled ? clBlack : clGrayText;
      else
        c = Enabled ? clWhite : ControlColor;
      // In a control lower than the box, top is negative (Height 9 gives -2), so rows outside the
      // canvas are skipped.
      if (top + y >= 0 && top + y < canvas.Height()) canvas.SetPixel(x, top + y, c);
    }
  }
  Font font = ControlFont;
  if (!Enabled) font.FontColor = clGrayText;
  const int textLeft = RadioSize + RadioTextGap;
  const int textTop = (Height - LineHeight(font)) / 2;
  DrawText(canvas, font, textLeft, textTop, Caption);
  if (focused) {
    const int right = std::min(Width, textLeft + TextWidthOf(font, Caption) + 2);
    DrawDottedFrame(canvas, {textLeft - 2, 0, right, Height}, clBlack);
  }
}

bool RadioButton::KeyDown(int vk, bool, bool) {
  int step = 0;
  if (vk == VK_UP || vk == VK_LEFT) step = -1;
  if (vk == VK_DOWN || vk == VK_RIGHT) step = +1;
  if (vk == VK_SPACE) {
    Click();
    return true;
  }
  if (step == 0) return false;
  const std::vector<RadioButton*> group = Group();
  const int n = int(group.size());
  const int at = int(std::find(group.begin(), group.end(), this) - group.begin());
  for (int i = 1; i < n; ++i) {
    // Wraps round both ends; n * n keeps the sum from going negative. From the first of 3, one
    // step up gives (0 - 1 + 9) % 3 = 2, the last.
    RadioButton* next = group[(at + step * i + n * n) % n];
    if (!next->Usable()) continue;
    // Click checks `next`, and TabStop is true only for a checked button, so by the time
    // FocusControl is called `next` can hold the focus.
    next->Click();
    if (Owner) Owner->FocusControl(next, true);
    break;
  }
  // An arrow counts as used even when no other button in the group can take the choice.
  return true;
}

void RadioButton::Click() {
  // Checked before the handler runs, so OnClick already sees the new choice. It also runs when the
  // button was checked before.
  Check();
  Control::Click();
}

// --- Button ----------------------------------------------------------------

void Button::Paint(Canvas& canvas, bool focused) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  Rect face{0, 0, Width, Height};
  // The black outline takes the outermost pixel, and both bevels move in by one to make room.
  if (focused) {
    DrawFrame(canvas, face, clBlack, clBlack);
    face = {1, 1, Width - 1, Height - 1};
  }
  DrawFrame(canvas, face, clWhite, clDarkShadow);
  // The top and left lines have the face's own colour, so this inner bevel shows only as a shadow
  // at the bottom and right.
  DrawFrame(canvas, {face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1}, ControlColor, clBtnShadow);
  Font font = ControlFont;
  if (!Enabled) font.FontColor = clGrayText;
  const int w = TextWidthOf(font, Caption), h = LineHeight(font);
  DrawText(canvas, font, (Width - w) / 2, (Height - h) / 2, Caption);
  if (focused) DrawDottedFrame(canvas, {4, 4, Width - 4, Height - 4}, clBlack);
}

bool Button::KeyDown(int vk, bool, bool) {
  if (vk != VK_RETURN && vk != VK_SPACE) return false;
  Click();
  return true;
}

// --- Label, Memo, Panel, Image ---------------------------------------------

void Label::Paint(Canvas& canvas, bool) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  // A caption wider than the label gets a negative start and loses both ends equally.
  DrawText(canvas, ControlFont, (Width - TextWidthOf(ControlFont, Caption)) / 2, 0, Caption);
}

void Memo::Paint(Canvas& canvas, bool) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  const int lineHeight = LineHeight(ControlFont);
  // Each entry takes one row, with no wrapping or scrolling.
  for (std::size_t i = 0; i < Lines.size(); ++i) DrawText(canvas, ControlFont, 2, int(i) * lineHeight, Lines[i]);
}

void Panel::Paint(Canvas& canvas, bool) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  // Returns the pixels the bevel used, 0 for None, so the inner one knows where to start: a raised
  // outer bevel of 1 and a BorderWidth of 2 put it at inset 3.
  auto bevel = [&](Bevel kind, int inset) {
    if (kind == Bevel::None) return 0;
    const bool raised = kind == Bevel::Raised;
    DrawFrame(canvas, {inset, inset, Width - inset, Height - inset}, raised ? clWhite : clBtnShadow,
              raised ? clBtnShadow : clWhite, BevelWidth);
    return BevelWidth;
  };
  const int outer = bevel(BevelOuter, 0);
  bevel(BevelInner, outer + BorderWidth);
}

void Image::Paint(Canvas& canvas, bool) const {
  Fill(canvas, {0, 0, Width, Height}, ControlColor);
  // Copied at its own size from the top left, without scaling. Picture is a plain pointer read at
  // each paint, so the canvas must live as long as it is set here.
  if (Picture) canvas.CopyRect({0, 0, Picture->Width(), Picture->Height()}, *Picture,
                               {0, 0, Picture->Width(), Picture->Height()});
}

}  // namespace ui
