#pragma once
// The play screen: the 11 x 9 window of the level around the hero, the platform
// under a riding hero, and the display over it all.
#include <vector>

#include "gfx/SpriteCell.h"

struct GameState;

// The rows of a masked picture cell cut into the runs that change what they
// are drawn over (outside them the mask is white and the image black). The
// display frame is mostly open window: drawing only its runs keeps the tick
// cheap. Found from the pictures at the first draw.
struct MaskedRuns {
  struct Run {
    int Y, Left, Right;  // in the cell; Right exclusive
    bool Mask, Image;    // whether the mask and the image reach this far on their picture
    bool Opaque;         // the mask black all along: the run is a copy of the image
  };
  SpriteCell Cell;  // the cell the runs were found for
  bool Found = false;
  std::vector<Run> Runs;
};

// Draws as DrawMasked does, finding the runs first when `runs` was found for another cell.
void DrawMaskedRuns(MaskedRuns& runs, const SpriteCell& cell, platform::Canvas& target, int x, int y);

// Draws the tile of level cell (column, row) with character c at (x, y) of the
// back buffer, by the tile atlas: a static tile from the sprite sheet, an
// animated one by its cell's animation, any other as the last static tile drawn.
void DrawTile(GameState& game, char c, int column, int row, int x, int y);
void DrawView(GameState& game);
void DrawRidingLift(GameState& game);
void DrawHud(GameState& game);

// The font of play texts: yellow, 12 points.
void SetPlayFont(platform::Canvas& canvas);
