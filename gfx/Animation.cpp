// Placeholder until this part is written.
#include "gfx/Animation.h"

void InitAnimation(Animation&, int, const platform::Canvas&, int, int) {}
void StepAnimation(Animation&, platform::Canvas&, int, int) {}
