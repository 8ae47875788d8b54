// Placeholder until this part is written.
#include "screens/UOpcii.h"

TFOpcii::TFOpcii() { E_Name.Text = "Qen"; E_Name.MaxLength = 10; RB_N.Checked = true; }
void TFOpcii::Button1Click() { ModalResult = platform::mrOk; }
