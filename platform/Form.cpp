/*
 * Gives a form its default behaviour: painting fills the whole canvas with FormColor, and input
 * does nothing unless a derived class overrides it.
 */
#include "platform/Form.h"

namespace platform {

void Form::Paint(Canvas& canvas) {
  canvas.SetBrushColor(FormColor);
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
}

void Form::KeyDown(int, bool, bool) {}
void Form::TextInput(const std::string&) {}
void Form::MouseMove(int, int) {}
void Form::MouseDown(int, int) {}
void Form::MouseUp(int, int) {}
Cursor Form::CursorAt(int, int) const { return Cursor::Default; }

}  // namespace platform
