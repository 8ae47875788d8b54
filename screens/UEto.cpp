// Placeholder until this part is written.
#include "screens/UEto.h"

TFEto::TFEto(platform::Platform& p) : platform_(p) {}
void TFEto::Button1Click() { ModalResult = platform::mrOk; }
void TFEto::Label1Click() {}
void TFEto::Label2Click() {}
