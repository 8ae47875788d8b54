// Placeholder until this part is written.
#include "data/RecordFile.h"
#include "app/UTarvik.h"

bool LoadRecord(TFGame&) { return false; }
void SaveRecord(TFGame&) {}
void CheckRecord(TFGame& g, std::uint8_t mode) { g.GameMode = mode; }
