// Placeholder until this part is written.
#include "play/Player.h"

void InitPlayer(TFGame&) {}
bool StartMove(TFGame&, Direction) { return false; }
bool StepPlayer(TFGame&) { return false; }
