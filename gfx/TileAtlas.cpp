// Placeholder until this part is written.
#include "gfx/TileAtlas.h"

int AnimatedTileKind(char) { return 0; }
bool StaticTileCell(char, int&, int&) { return false; }
void DrawTile(TFGame&, char, int, int, int, int) {}
