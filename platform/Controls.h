#pragma once
// The few controls the dialogs are made of, drawn with our canvas and fonts.
#include <functional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Form.h"

namespace platform {

class Control {
 public:
  virtual ~Control() = default;
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;  // in the parent's client area
  bool Enabled = true;
  bool Visible = true;
  Font ControlFont;
  Color ControlColor = clBtnFace;
  Cursor ControlCursor = Cursor::Default;
  std::function<void()> OnClick;
};

class GroupBox : public Control {
 public:
  std::string Caption;
};

class Edit : public Control {
 public:
  std::string Text;     // UTF-8
  int MaxLength = 0;    // in characters; 0: no limit
};

class RadioButton : public Control {
 public:
  std::string Caption;
  bool Checked = false;
};

class Button : public Control {
 public:
  std::string Caption;
};

class Label : public Control {
 public:
  std::string Caption;
};

class Memo : public Control {
 public:
  std::vector<std::string> Lines;
};

class Panel : public Control {};

class Image : public Control {
 public:
  const Canvas* Picture = nullptr;
};

}  // namespace platform
