// Placeholder until this part is written.
#include "data/LevelFile.h"

bool LoadLevels(TFGame&) { return false; }
