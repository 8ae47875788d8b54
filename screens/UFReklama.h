#pragma once
// The closing window, shown once as the program is left.
#include "ui/Controls.h"
#include "ui/Form.h"

class TFReklama : public ui::Form {
 public:
  explicit TFReklama(const platform::Canvas* picture);
  ui::Image Image1;

  void Image1Click();
  void FormKeyDown();
  void KeyDown(int vk, bool shift, bool ctrl) override;
};
