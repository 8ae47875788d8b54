/*
 * Expands two short character lists into 256-entry tables at compile time, so a lookup is one
 * array access with no search. StaticTileCell reads the table of sprite-sheet positions, and the
 * header's inline AnimatedTileKind reads AnimatedKinds. A new tile needs only a new list entry.
 */
#include "gfx/TileAtlas.h"

#include <array>

namespace {

struct StaticTile {
  char Character;
  int X, Y;  // the tile's cell on the sprite sheet
};

constexpr StaticTile StaticTiles[] = {
    {'0', 600, 0},   {'1', 420, 240}, {'2', 480, 240}, {'3', 420, 300}, {'4', 480, 300},
    {'5', 540, 360}, {'6', 540, 120}, {'7', 540, 180}, {'8', 540, 240}, {'9', 540, 300},
    {'A', 660, 0},   {'F', 660, 480}, {'I', 600, 240}, {'K', 540, 480}, {'O', 600, 300},
    {'R', 600, 60},  {'S', 540, 0},   {'T', 600, 120}, {'U', 600, 180}, {'V', 540, 420},
    {'Y', 540, 540}, {'e', 660, 600}, {'q', 660, 60},  {'r', 660, 300}, {'t', 660, 360},
    {'u', 660, 240}, {'w', 660, 120}, {'y', 660, 180},
};

struct AnimatedTile {
  char Character;
  int Kind;
};

constexpr AnimatedTile AnimatedTiles[] = {
    {'B', 1}, {'L', 2},  {'C', 3},  {'E', 4},  {'Z', 5},  {'X', 6},  {'N', 7},
    {'M', 8}, {'m', 9}, {'i', 10}, {'o', 11}, {'a', 12}, {'d', 13},
};

// Where each character's static tile lies, at one look: the view asks for
// every cell it draws.
struct StaticTilePlace {
  bool Found = false;
  int X = 0, Y = 0;
};
constexpr auto StaticTilePlaces = [] {
  std::array<StaticTilePlace, 256> places{};
  // The cast keeps a character above 127, negative where char is signed, from indexing before the
  // array. A character listed twice would keep its last entry.
  for (const StaticTile& tile : StaticTiles) places[static_cast<unsigned char>(tile.Character)] = {true, tile.X, tile.Y};
  return places;
}();

}  // namespace

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it local to this file.
constexpr AnimatedKindTable AnimatedKinds = [] {
  AnimatedKindTable kinds{};
  for (const AnimatedTile& tile : AnimatedTiles) kinds.Of[static_cast<unsigned char>(tile.Character)] = tile.Kind;
  return kinds;
}();

// When the result is false, x and y keep their old values.
bool StaticTileCell(char c, int& x, int& y) {
  const StaticTilePlace& place = StaticTilePlaces[static_cast<unsigned char>(c)];
  if (!place.Found) return false;
  x = place.X;
  y = place.Y;
  return true;
}
