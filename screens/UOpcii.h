#pragma once
// The options dialog: the player's name and the game speed.
#include "ui/Controls.h"
#include "ui/Form.h"

class TFOpcii : public platform::Form {
 public:
  TFOpcii();
  platform::GroupBox GBName;
  platform::Edit E_Name;
  platform::GroupBox GroupBox1;
  platform::RadioButton RB_N, RB_B, RB_S;
  platform::Button Button1;

  void Button1Click();
  // Each showing starts where the player acts first: the name, or the speed
  // when the name is greyed (F10 in play), not where the last showing ended.
  void Shown() override;
};
