// Placeholder until this part is written.
#include "screens/UFReklama.h"

TFReklama::TFReklama(const platform::Canvas* picture) { Image1.Picture = picture; }
void TFReklama::Image1Click() { ModalResult = platform::mrOk; }
void TFReklama::FormKeyDown() { ModalResult = platform::mrOk; }
