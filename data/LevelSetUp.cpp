// Placeholder until this part is written.
#include "data/LevelSetUp.h"
#include "app/UTarvik.h"

void ClearLayers(TFGame&) {}
void SetUpLevel(TFGame&, std::uint8_t) {}
char CollisionAt(const TFGame&, int, int) { return 'S'; }
