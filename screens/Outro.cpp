// Placeholder until this part is written.
#include "screens/Outro.h"

void SetUpOutroScene(OutroScene&, const platform::Canvas&, const platform::Canvas&, const platform::Canvas&, const platform::Canvas&, const platform::Canvas&, const platform::Canvas&) {}
void DrawOutroScene(TFGame&) {}
bool StepBogeyman(TFGame&) { return false; }
void OutroTick(TFGame&) {}
void EndScreenTick(TFGame&) {}
