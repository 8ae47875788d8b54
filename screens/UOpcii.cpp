/*
 * Builds the options dialog and holds the player's choices in its own controls. Nothing is written
 * to the game here: ReadOptions takes the speed from the radio buttons and the name from E_Name
 * after the dialog closes.
 */
#include "screens/UOpcii.h"

#include "lang/Language.h"

using namespace platform;
using namespace ui;

namespace {

Font ComicSans(int height, bool bold, Color color) { return {"Comic Sans MS", height, color, bold}; }

}  // namespace

TFOpcii::TFOpcii() {
  BorderWidth = 3;
  ClientWidth = 186;
  ClientHeight = 228;
  FormColor = clGray;

  const Font groupFont = ComicSans(16, true, clPurple);
  const Font radioFont = ComicSans(16, false, clBlack);

  Add(GBName);
  GBName.SetBounds(20, 8, 147, 61);
  GBName.Caption = lang::Tr(lang::Msg::OptionsName);
  GBName.ControlFont = groupFont;
  GBName.ControlColor = clGray;

  Add(E_Name, &GBName);
  E_Name.SetBounds(6, 24, 135, 29);
  E_Name.Text = "Qen";
  E_Name.MaxLength = 10;
  E_Name.ControlColor = clSilver;
  E_Name.ControlFont = ComicSans(16, true, clBlack);

  Add(GroupBox1);
  GroupBox1.SetBounds(20, 76, 147, 111);
  GroupBox1.Caption = lang::Tr(lang::Msg::OptionsSpeed);
  GroupBox1.ControlFont = groupFont;
  GroupBox1.ControlColor = clGray;

  struct Choice {
    RadioButton& radio;
    int top;
    lang::Msg caption;
  } choices[] = {{RB_N, 30, lang::Msg::SpeedNormal}, {RB_B, 56, lang::Msg::SpeedFast}, {RB_S, 84, lang::Msg::SpeedCrazy}};
  // Each Choice refers to the member button itself, so the loop sets up the real controls; tops
  // are measured inside GroupBox1.
  for (const Choice& choice : choices) {
    Add(choice.radio, &GroupBox1);
    choice.radio.SetBounds(12, choice.top, 125, 17);
    choice.radio.Caption = lang::Tr(choice.caption);
    choice.radio.ControlFont = radioFont;
    choice.radio.ControlColor = clGray;
  }
  // One button has to start checked, since ReadOptions leaves Speed as it was when none is.
  RB_N.Checked = true;

  Add(Button1);
  Button1.SetBounds(56, 196, 75, 25);
  Button1.Caption = lang::Tr(lang::Msg::OptionsDone);
  Button1.OnClick = [this] { Button1Click(); };
}

void TFOpcii::Button1Click() { ModalResult = mrOk; }

void TFOpcii::Shown() {
  // Cleared before the base call, so Form::Shown does not find the control left active last time.
  ActiveControl = nullptr;
  Form::Shown();
}
