/*
 * Keeps a flat list of controls and routes painting, focus and input through it. Painting walks
 * the list forwards and hit testing backwards, so the control drawn last over a point is the first
 * considered for the mouse. Keys and text go to ActiveControl, while pressed_ links a mouse press
 * to its release. The form never deletes the listed controls, so they must outlive its use of
 * them.
 */
#include "ui/Form.h"

#include <algorithm>

#include "ui/Controls.h"
#include "platform/Keys.h"

using namespace platform;

namespace ui {

namespace {

bool Showing(const Control& control) {
  for (const Control* c = &control; c; c = c->Parent)
    if (!c->Visible) return false;
  return true;
}

bool Inside(const Rect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

}  // namespace

void Form::Add(Control& control, Control* parent) {
  control.Parent = parent;
  control.Owner = this;
  Controls.push_back(&control);
}

Rect Form::PlaceOf(const Control& control) const {
  // Left and Top are relative to the parent, so the sum climbs the whole chain. With a border of
  // 2, a panel at 10 and a button at 5 inside it, x is 17.
  int x = BorderWidth, y = BorderWidth;
  for (const Control* c = &control; c; c = c->Parent) {
    x += c->Left;
    y += c->Top;
  }
  return {x, y, x + control.Width, y + control.Height};
}

Control* Form::ControlAt(int x, int y) const {
  // Children come after their parents: the last hit is the innermost.
  for (auto it = Controls.rbegin(); it != Controls.rend(); ++it)
    if ((*it)->Usable() && Inside(PlaceOf(**it), x, y)) return *it;
  return nullptr;
}

void Form::FocusControl(Control* control, bool byKeyboard) {
  ActiveControl = control;
  if (control) control->Entered(byKeyboard);
}

void Form::SelectNext(bool backward) {
  std::vector<Control*> stops;
  for (Control* c : Controls)
    if (c->TabStop() && c->Usable()) stops.push_back(c);
  if (stops.empty()) return;
  const auto at = std::find(stops.begin(), stops.end(), ActiveControl);
  const int n = int(stops.size());
  int next;
  // ActiveControl may be null or not among the stops; Tab then starts at the first and Shift+Tab
  // at the last. Adding n - 1 steps back without going negative: with three stops, index 0 becomes
  // (0 + 2) % 3 = 2.
  if (at == stops.end())
    next = backward ? n - 1 : 0;
  else
    next = (int(at - stops.begin()) + (backward ? n - 1 : 1)) % n;
  FocusControl(stops[next], true);
}

void Form::Shown() {
  // Forgets a press left from an earlier showing, so a later release can't turn it into a click.
  pressed_ = nullptr;
  if (!ActiveControl || !ActiveControl->TabStop() || !ActiveControl->Usable()) {
    ActiveControl = nullptr;
    SelectNext(false);
  } else {
    FocusControl(ActiveControl, true);
  }
}

void Form::Paint(Canvas& canvas) {
  canvas.Mode = CopyMode::SrcCopy;
  canvas.SetBrushColor(FormColor);
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  for (const Control* c : Controls) {
    if (!Showing(*c) || c->Width <= 0 || c->Height <= 0) continue;
    Canvas piece(c->Width, c->Height, c->ControlColor);
    c->Paint(piece, c == ActiveControl);
    canvas.CopyRect(PlaceOf(*c), piece, {0, 0, c->Width, c->Height});
  }
}

void Form::KeyDown(int vk, bool shift, bool ctrl) {
  if (vk == VK_TAB) {
    SelectNext(shift);
    return;
  }
  if (ActiveControl && ActiveControl->Usable()) ActiveControl->KeyDown(vk, shift, ctrl);
}

void Form::TextInput(const std::string& utf8) {
  if (ActiveControl && ActiveControl->Usable()) ActiveControl->TextInput(utf8);
}

void Form::MouseMove(int, int) {}

void Form::MouseDown(int x, int y) {
  pressed_ = ControlAt(x, y);
  if (!pressed_) return;
  if (pressed_->TabStop()) FocusControl(pressed_);
  const Rect place = PlaceOf(*pressed_);
  pressed_->MouseDown(x - place.Left, y - place.Top);
}

// A click is a press and a release on the same control.
void Form::MouseUp(int x, int y) {
  Control* control = pressed_;
  // Cleared before the tests, so a release elsewhere also ends the press.
  pressed_ = nullptr;
  if (!control || !control->Usable() || !Inside(PlaceOf(*control), x, y)) return;
  control->Click();
  if (control->TabStop() && ActiveControl != control) FocusControl(control);
}

Cursor Form::CursorAt(int x, int y) const {
  for (const Control* c = ControlAt(x, y); c; c = c->Parent)
    if (c->ControlCursor != Cursor::Default) return c->ControlCursor;
  return Cursor::Default;
}

}  // namespace ui
