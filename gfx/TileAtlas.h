#pragma once
// Tile characters and the pictures they are drawn with.
#include "platform/Canvas.h"

class TFGame;

// The Animation kind of an animated tile character, 0 for others.
int AnimatedTileKind(char c);
// The sprite-sheet cell of a static tile character; false for others.
bool StaticTileCell(char c, int& x, int& y);
// Draws the tile of level cell (column, row) with character c at (x, y) of the back buffer.
void DrawTile(TFGame& game, char c, int column, int row, int x, int y);
