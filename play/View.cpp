// Placeholder until this part is written.
#include "play/View.h"

void DrawView(TFGame&) {}
void DrawRidingLift(TFGame&) {}
void DrawHud(TFGame&) {}
