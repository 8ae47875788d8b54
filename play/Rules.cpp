// Placeholder until this part is written.
#include "play/Rules.h"

bool TouchesPlayer(int, int) { return false; }
void PickupPass(TFGame&) {}
void ContactRule(TFGame&, Enemy&, int, int) {}
void ExitTest(TFGame&) {}
void EnergyTest(TFGame&) {}
void PlayTick(TFGame&) {}
