#pragma once
// A secondary window: borderless, shown modally in the centre of the screen.
// Controls live in Controls.h; a form paints them onto its own canvas and
// passes keyboard and mouse input to them.
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Platform.h"

namespace ui {

constexpr int mrNone = 0;
constexpr int mrOk = 1;

class Control;

class Form {
 public:
  virtual ~Form() = default;

  std::string Caption;
  int ClientWidth = 0, ClientHeight = 0;
  int BorderWidth = 0;  // plain frame around the client area
  platform::Color FormColor = platform::clBtnFace;
  int ModalResult = mrNone;
  bool Visible = false;

  int Width() const { return ClientWidth + 2 * BorderWidth; }
  int Height() const { return ClientHeight + 2 * BorderWidth; }

  // Draws the whole window (border and client area) onto a canvas of Width() x Height().
  virtual void Paint(platform::Canvas& canvas);
  // Input, in window coordinates (the border included).
  virtual void KeyDown(int vk, bool shift, bool ctrl);
  virtual void TextInput(const std::string& utf8);
  virtual void MouseMove(int x, int y);
  virtual void MouseDown(int x, int y);
  virtual void MouseUp(int x, int y);
  virtual platform::Cursor CursorAt(int x, int y) const;
  // Called by the modal loop right before the form is shown: the focus goes
  // back to the last focused control, or to the first Tab stop.
  virtual void Shown();

  // The controls, parents before their children: the paint order, and the
  // Tab order of those that take the focus.
  std::vector<Control*> Controls;
  Control* ActiveControl = nullptr;
  void Add(Control& control, Control* parent = nullptr);
  void FocusControl(Control* control, bool byKeyboard = false);
  // The control's place in window coordinates.
  platform::Rect PlaceOf(const Control& control) const;
  // The innermost usable control under a window point, or nullptr.
  Control* ControlAt(int x, int y) const;

 private:
  void SelectNext(bool backward);
  Control* pressed_ = nullptr;
};

}  // namespace ui
