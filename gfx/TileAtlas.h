#pragma once
// Tile characters and the pictures they are drawn with.

// The Animation kind of every character, 0 for those not animated.
struct AnimatedKindTable {
  int Of[256];
};
extern const AnimatedKindTable AnimatedKinds;

// The Animation kind of an animated tile character, 0 for others. Inline: the
// level set-up asks for each of its 8100 cells, the view for each cell it draws.
inline int AnimatedTileKind(char c) { return AnimatedKinds.Of[static_cast<unsigned char>(c)]; }

// The sprite-sheet cell of a static tile character; false for others.
bool StaticTileCell(char c, int& x, int& y);
