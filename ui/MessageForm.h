#pragma once
// The toolkit's plain message box, drawn in the game window like the dialogs:
// the application title over the text and one OK button. Enter, Space,
// Escape or a click on OK closes it.
#include <string>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui {

class MessageForm : public Form {
 public:
  explicit MessageForm(const std::string& text);
  Panel Frame;
  Label Title;
  Memo Text;
  Button OK;

  void KeyDown(int vk, bool shift, bool ctrl) override;

  // The text wraps at this width; the box grows with it up to there.
  static constexpr int MaxTextWidth = 520;
};

}  // namespace ui
