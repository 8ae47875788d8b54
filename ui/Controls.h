#pragma once
// The few controls the dialogs are made of, drawn with our canvas and fonts.
// A control paints itself onto a canvas of its own size; the form copies that
// onto the window, parents before their children.
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "ui/Form.h"

namespace ui {

class Control {
 public:
  virtual ~Control() = default;
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // in the parent's client area
  bool Enabled = true;
  bool Visible = true;
  platform::Font ControlFont;
  platform::Color ControlColor = platform::clBtnFace;
  platform::Cursor ControlCursor = platform::Cursor::Default;
  std::function<void()> OnClick;
  Control* Parent = nullptr;  // nullptr: the form itself
  Form* Owner = nullptr;      // set by Form::Add

  // Can the keyboard focus rest here (Tab, a click)?
  virtual bool TabStop() const { return false; }
  virtual void Paint(platform::Canvas& canvas, bool focused) const;
  // Input while focused; true when the key was used.
  virtual bool KeyDown(int vk, bool shift, bool ctrl);
  virtual void TextInput(const std::string& utf8);
  // A press inside the control, in its own pixels.
  virtual void MouseDown(int x, int y);
  virtual void Click();
  // Called as the focus arrives; `byKeyboard` when Tab brought it.
  virtual void Entered(bool byKeyboard);

  bool Usable() const;  // this and every parent visible and enabled
  void SetBounds(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
};

// A frame with a caption over its top line. Flat: one dark line.
class GroupBox : public Control {
 public:
  std::string Caption;
  void Paint(platform::Canvas& canvas, bool focused) const override;
};

// A single line of text: caret, Home/End/arrows, Backspace/Delete, typed and
// pasted text, at most MaxLength characters. Focus by Tab selects the whole text.
class Edit : public Control {
 public:
  Edit() { ControlCursor = platform::Cursor::IBeam; }
  std::string Text;   // UTF-8
  int MaxLength = 0;  // in characters; 0: no limit

  int CaretPos() const { return caret_; }  // in characters
  bool AllSelected() const { return allSelected_ && !Text.empty(); }

  bool TabStop() const override { return true; }
  void Paint(platform::Canvas& canvas, bool focused) const override;
  bool KeyDown(int vk, bool shift, bool ctrl) override;
  void TextInput(const std::string& utf8) override;
  void MouseDown(int x, int y) override;
  void Entered(bool byKeyboard) override;

 private:
  void DropSelection();
  int TextLeft() const;
  int caret_ = 0;
  bool allSelected_ = false;
};

// The radio buttons that share a parent form one group: checking one clears
// the others. Only the checked one is a Tab stop; the arrows move the choice.
class RadioButton : public Control {
 public:
  std::string Caption;
  bool Checked = false;

  void Check();
  bool TabStop() const override { return Checked; }
  void Paint(platform::Canvas& canvas, bool focused) const override;
  bool KeyDown(int vk, bool shift, bool ctrl) override;
  void Click() override;

 private:
  std::vector<RadioButton*> Group() const;
};

// Enter or Space presses it while focused.
class Button : public Control {
 public:
  std::string Caption;
  bool TabStop() const override { return true; }
  void Paint(platform::Canvas& canvas, bool focused) const override;
  bool KeyDown(int vk, bool shift, bool ctrl) override;
};

// A line of text, centred; clickable when OnClick is set.
class Label : public Control {
 public:
  std::string Caption;
  void Paint(platform::Canvas& canvas, bool focused) const override;
};

// Read-only lines of text.
class Memo : public Control {
 public:
  std::vector<std::string> Lines;
  void Paint(platform::Canvas& canvas, bool focused) const override;
};

// A plain area with an outer and an inner bevel.
class Panel : public Control {
 public:
  enum class Bevel { None, Raised, Lowered };
  Bevel BevelOuter = Bevel::Raised;
  Bevel BevelInner = Bevel::None;
  int BevelWidth = 1;
  int BorderWidth = 0;
  void Paint(platform::Canvas& canvas, bool focused) const override;
};

class Image : public Control {
 public:
  const platform::Canvas* Picture = nullptr;
  void Paint(platform::Canvas& canvas, bool focused) const override;
};

}  // namespace ui
