#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "gfx/TileAtlas.h"
#include "play/View.h"
#include "tests/gfx/GfxFixture.h"

using namespace gfxtest;
using platform::Canvas;
using platform::CopyMode;
using platform::Rect;
using synthetic::CellDrawnAt;
using synthetic::CellPos;

namespace {

const std::map<char, CellPos>& StaticTiles() {
  static const std::map<char, CellPos> tiles = {
      {'0', {600, 0}},   {'1', {420, 240}}, {'2', {480, 240}}, {'3', {420, 300}},
      {'4', {480, 300}}, {'5', {540, 360}}, {'6', {540, 120}}, {'7', {540, 180}},
      {'8', {540, 240}}, {'9', {540, 300}}, {'A', {660, 0}},   {'F', {660, 480}},
      {'I', {600, 240}}, {'K', {540, 480}}, {'O', {600, 300}}, {'R', {600, 60}},
      {'S', {540, 0}},   {'T', {600, 120}}, {'U', {600, 180}}, {'V', {540, 420}},
      {'Y', {540, 540}}, {'e', {660, 600}}, {'q', {660, 60}},  {'r', {660, 300}},
      {'t', {660, 360}}, {'u', {660, 240}}, {'w', {660, 120}}, {'y', {660, 180}},
  };
  return tiles;
}

const std::map<char, int>& AnimatedTiles() {
  static const std::map<char, int> tiles = {
      {'B', 1}, {'L', 2}, {'C', 3}, {'E', 4},  {'Z', 5},  {'X', 6},  {'N', 7},
      {'M', 8}, {'m', 9}, {'i', 10}, {'o', 11}, {'a', 12}, {'d', 13},
  };
  return tiles;
}

constexpr Rect Empty{0, 0, 0, 0};
constexpr int X = 130, Y = 89;

Rect TileRect(CellPos p) { return {p.X, p.Y, p.X + 60, p.Y + 60}; }

bool SameSquare(const Canvas& a, int ax, int ay, const Canvas& b, int bx, int by) {
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      if (a.Pixel(ax + x, ay + y) != b.Pixel(bx + x, by + y)) return false;
  return true;
}

bool Untouched(const Canvas& c) {
  return std::all_of(c.Pixels(), c.Pixels() + PlayWidth * PlayHeight,
                     [](platform::Color p) { return p == Background; });
}

// Sets up the cell's animation as the level set-up does.
Animation& SetUpCell(TFGame& game, char c, int column, int row) {
  Animation& a = game.CellAnims[row * GridSize + column];
  InitAnimation(a, AnimatedTileKind(c), game.ImSprite, 0, 0);
  return a;
}

}  // namespace

// All 256 characters: exactly the listed ones are static or animated, case
// counts, and everything else is neither.
TEST(TileAtlas, ClassifiesEveryCharacter) {
  for (int code = 0; code < 256; ++code) {
    const char c = char(code);
    SCOPED_TRACE(testing::Message() << "character " << code);
    int x = -1, y = -1;
    const bool isStatic = StaticTileCell(c, x, y);
    const auto s = StaticTiles().find(c);
    const auto a = AnimatedTiles().find(c);
    EXPECT_EQ(isStatic, s != StaticTiles().end());
    if (isStatic && s != StaticTiles().end()) {
      EXPECT_EQ((CellPos{x, y}), s->second);
    }
    EXPECT_EQ(AnimatedTileKind(c), a != AnimatedTiles().end() ? a->second : 0);
  }
}

// A static tile is a plain copy of its sheet cell and becomes the last tile.
TEST(DrawTile, StaticTilesCopyTheirCell) {
  GameOnSheet g;
  for (const auto& [c, cell] : StaticTiles()) {
    SCOPED_TRACE(testing::Message() << "tile " << c);
    g->BackBuffer.Mode = CopyMode::SrcPaint;
    DrawTile(*g, c, 3, 4, X, Y);
    EXPECT_EQ(CellDrawnAt(g->BackBuffer, X, Y), cell);
    EXPECT_TRUE(SameSquare(g->BackBuffer, X, Y, g->ImSprite, cell.X, cell.Y));
    EXPECT_EQ(g->LastTileRect, TileRect(cell));
    EXPECT_EQ(g->BackBuffer.Mode, CopyMode::SrcCopy);
  }
}

// An animated tile steps the animation of its own cell, row * 90 + column, and
// no other; the last static tile stays.
TEST(DrawTile, AnimatedTilesStepTheirCellsAnimation) {
  for (const auto& [c, kind] : AnimatedTiles()) {
    SCOPED_TRACE(testing::Message() << "tile " << c);
    GameOnSheet g;
    const int column = 17, row = 42;
    Animation& own = SetUpCell(*g, c, column, row);
    Animation& transposed = SetUpCell(*g, c, row, column);
    own.Countdown = 3;
    const Animation transposedBefore = transposed;
    const int frame = own.Frame;
    DrawTile(*g, 'S', 0, 0, 0, 0);
    g->BackBuffer.Mode = CopyMode::SrcPaint;

    DrawTile(*g, c, column, row, X, Y);
    EXPECT_EQ(own.Kind, kind);
    EXPECT_EQ(own.Countdown, 2);
    const SpriteCell& f = own.Frames[frame];
    EXPECT_EQ(CellDrawnAt(g->BackBuffer, X, Y), (CellPos{f.ImageX, f.ImageY}));
    EXPECT_EQ(g->BackBuffer.Mode, CopyMode::SrcCopy);
    EXPECT_EQ(transposed.Countdown, transposedBefore.Countdown);
    EXPECT_EQ(g->LastTileRect, TileRect({540, 0}));
  }
}

// Only the ticks in which a cell is drawn move its animation: a cell drawn every
// other tick is, after n draws, where a cell drawn every tick is after n.
TEST(DrawTile, AnimationAdvancesOnlyWhenDrawn) {
  GameOnSheet g;
  Animation& every = SetUpCell(*g, 'L', 1, 1);
  Animation& sometimes = SetUpCell(*g, 'L', 2, 1);
  sometimes = every;
  std::vector<std::pair<int, int>> everyStates, sometimesStates;  // (Frame, Countdown)
  for (int t = 0; t < 200; ++t) {
    DrawTile(*g, 'L', 1, 1, 0, 0);
    everyStates.push_back({every.Frame, every.Countdown});
    if (t % 2 == 0) {
      DrawTile(*g, 'L', 2, 1, 60, 0);
      sometimesStates.push_back({sometimes.Frame, sometimes.Countdown});
    }
  }
  everyStates.resize(sometimesStates.size());
  EXPECT_EQ(sometimesStates, everyStates);
}

// An unlisted character repeats the last static tile drawn, with a plain copy,
// and leaves the last tile as it was.
TEST(DrawTile, UnlistedCharactersRepeatTheLastStaticTile) {
  for (char unlisted : {'b', 'P', 'G', 's', ' ', '\0', char(0xC0)}) {
    SCOPED_TRACE(testing::Message() << "character " << int(unlisted));
    GameOnSheet g;
    DrawTile(*g, 'S', 0, 0, 0, 0);
    g->BackBuffer.Mode = CopyMode::SrcPaint;
    DrawTile(*g, unlisted, 5, 5, X, Y);
    EXPECT_EQ(CellDrawnAt(g->BackBuffer, X, Y), (CellPos{540, 0}));
    EXPECT_TRUE(SameSquare(g->BackBuffer, X, Y, g->ImSprite, 540, 0));
    EXPECT_EQ(g->BackBuffer.Mode, CopyMode::SrcCopy);
    EXPECT_EQ(g->LastTileRect, TileRect({540, 0}));
  }
}

// The window is drawn cell by cell: each unlisted cell shows the static tile
// drawn last before it, animated cells in between or not, and that carries
// over to the next tick.
TEST(DrawTile, LastStaticTileCarriesAcrossCellsAndTicks) {
  GameOnSheet g;
  SetUpCell(*g, 'B', 2, 0);
  SetUpCell(*g, 'E', 6, 0);
  const std::string tick1 = "S?B?A?E?";
  const std::vector<CellPos> expected1 = {{540, 0}, {540, 0}, {-1, -1}, {540, 0},
                                          {660, 0}, {660, 0}, {-1, -1}, {660, 0}};
  for (int i = 0; i < int(tick1.size()); ++i) DrawTile(*g, tick1[i], i, 0, 60 * i, 0);
  for (int i = 0; i < int(tick1.size()); ++i) {
    if (expected1[i].X >= 0) {
      EXPECT_EQ(CellDrawnAt(g->BackBuffer, 60 * i, 0), expected1[i]) << "cell " << i;
    }
  }

  // Next tick, the buffer cleared: the first cell is unlisted.
  g->BackBuffer = MakeTarget();
  DrawTile(*g, '?', 0, 0, X, Y);
  EXPECT_EQ(CellDrawnAt(g->BackBuffer, X, Y), (CellPos{660, 0}));
}

// Before any static tile the last tile is empty: an unlisted cell draws nothing.
TEST(DrawTile, UnlistedBeforeAnyStaticTileDrawsNothing) {
  GameOnSheet g;
  EXPECT_EQ(g->LastTileRect, Empty);
  SetUpCell(*g, 'X', 1, 0);
  DrawTile(*g, '?', 0, 0, X, Y);
  EXPECT_TRUE(Untouched(g->BackBuffer));
  DrawTile(*g, 'X', 1, 0, 0, 0);  // an animated cell does not make a last tile
  g->BackBuffer = MakeTarget();
  DrawTile(*g, '?', 2, 0, X, Y);
  EXPECT_TRUE(Untouched(g->BackBuffer));
  EXPECT_EQ(g->LastTileRect, Empty);
}

// Tiles that are also animation frames show the very same pixels.
TEST(DrawTile, TilesSharedWithAnimations) {
  struct Case {
    char tile;
    int kind, frame;
  } cases[] = {{'0', 6, 0}, {'F', 7, 1}, {'F', 7, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tile << " and kind " << c.kind << " frame " << c.frame);
    GameOnSheet g;
    DrawTile(*g, c.tile, 0, 0, 0, 0);
    Animation a;
    InitAnimation(a, c.kind, g->ImSprite, 0, 0);
    a.Frame = c.frame;
    StepAnimation(a, g->BackBuffer, 60, 0);
    EXPECT_TRUE(SameSquare(g->BackBuffer, 0, 0, g->BackBuffer, 60, 0));
  }
}

// The view shifts the window during a move, so tiles overhang the buffer.
TEST(DrawTile, ClippedAtTheBufferEdge) {
  GameOnSheet g;
  DrawTile(*g, 'S', 0, 0, -30, 570);
  EXPECT_EQ(g->BackBuffer.Pixel(0, 599), synthetic::CellColour(9, 0));
  EXPECT_EQ(g->BackBuffer.Pixel(29, 570), synthetic::CellColour(9, 0));
  EXPECT_EQ(g->BackBuffer.Pixel(30, 570), Background);
}

// A cell outside the grid has no animation to step: an animated character
// there draws nothing and leaves every animation alone.
TEST(DrawTile, AnimatedCharacterOutsideTheGridDrawsNothing) {
  GameOnSheet g;
  Animation& first = SetUpCell(*g, 'B', 0, 0);
  Animation& last = SetUpCell(*g, 'B', GridSize - 1, GridSize - 1);
  const int firstCountdown = first.Countdown, lastCountdown = last.Countdown;
  for (auto [column, row] :
       {std::pair{-1, 0}, {0, -1}, {GridSize, 0}, {0, GridSize}, {GridSize, GridSize - 1}})
    DrawTile(*g, 'B', column, row, X, Y);
  EXPECT_TRUE(Untouched(g->BackBuffer));
  EXPECT_EQ(first.Countdown, firstCountdown);
  EXPECT_EQ(last.Countdown, lastCountdown);
}
