#pragma once
// A secondary window: borderless, shown modally in the centre of the screen.
// Controls live in Controls.h; a form paints them onto its own canvas and
// passes keyboard and mouse input to them.
#include <string>

#include "platform/Canvas.h"

namespace platform {

constexpr int mrNone = 0;
constexpr int mrOk = 1;

enum class Cursor { Default, None, IBeam, Hand };

class Form {
 public:
  virtual ~Form() = default;

  std::string Caption;
  int ClientWidth = 0, ClientHeight = 0;
  int BorderWidth = 0;  // plain frame around the client area
  Color FormColor = clBtnFace;
  int ModalResult = mrNone;
  bool Visible = false;

  int Width() const { return ClientWidth + 2 * BorderWidth; }
  int Height() const { return ClientHeight + 2 * BorderWidth; }

  // Draws the whole window (border and client area) onto a canvas of Width() x Height().
  virtual void Paint(Canvas& canvas);
  // Input, in window coordinates (the border included).
  virtual void KeyDown(int vk, bool shift, bool ctrl);
  virtual void TextInput(const std::string& utf8);
  virtual void MouseMove(int x, int y);
  virtual void MouseDown(int x, int y);
  virtual void MouseUp(int x, int y);
  virtual Cursor CursorAt(int x, int y) const;
  // Called by the modal loop right before the form is shown.
  virtual void Shown() {}
};

}  // namespace platform
