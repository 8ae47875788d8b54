#pragma once
// The options dialog: the player's name and the game speed.
#include "ui/Controls.h"
#include "ui/Form.h"

class TFOpcii : public ui::Form {
 public:
  TFOpcii();
  ui::GroupBox GBName;
  ui::Edit E_Name;
  ui::GroupBox GroupBox1;
  ui::RadioButton RB_N, RB_B, RB_S;
  ui::Button Button1;

  void Button1Click();
  // Each showing starts where the player acts first: the name, or the speed
  // when the name is greyed (F10 in play), not where the last showing ended.
  void Shown() override;
};
