#include "play/View.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/Limits.h"
#include "gfx/Animation.h"
#include "gfx/TileAtlas.h"
#include "lang/Language.h"
#include "platform/Random.h"
#include "play/GameState.h"
#include "play/Rules.h"

using platform::Canvas;
using platform::RandomBelow;

namespace {
constexpr int Cell = 60;
constexpr int HalfColumns = 5, HalfRows = 4;  // an 11 x 9 window
// Where the centre cell lies at rest: one pixel above the hero's 270.
constexpr int CentreX = 370, CentreY = 269;
constexpr int RideLiftX = 370, RideLiftY = 328;

constexpr int BarLeft = 0, BarRight = 128, BarFloor = 426;
// The points of the last gain rise one pixel a tick from y = 290 for 51 ticks.
constexpr int PopupX = 370, PopupY = 290, PopupTopRise = 50;

// A text after its leading text. (Built by appending: GCC 12 at -O3 warns
// falsely about `const char* + std::string`.)
std::string After(const char* lead, const std::string& text) {
  std::string out = lead;
  out += text;
  return out;
}

bool SameCell(const SpriteCell& a, const SpriteCell& b) {
  return a.Source == b.Source && a.ImageX == b.ImageX && a.ImageY == b.ImageY && a.MaskX == b.MaskX &&
         a.MaskY == b.MaskY && a.Width == b.Width && a.Height == b.Height;
}

// Pixels are 0x00RRGGBB: a white mask keeps what lies under it, a black image adds nothing.
constexpr platform::Color ColourBits = 0xFFFFFF;

// Like the copies DrawMasked makes, a part of the mask or the image beyond
// its picture does nothing.
void FindRuns(MaskedRuns& runs, const SpriteCell& cell) {
  const Canvas& source = *cell.Source;
  auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < source.Width() && y < source.Height(); };
  auto pixelRun = [&](int x, int y) {
    const int ix = cell.ImageX + x, iy = cell.ImageY + y, mx = cell.MaskX + x, my = cell.MaskY + y;
    MaskedRuns::Run run{y, x, x + 1, inside(mx, my), inside(ix, iy), false};
    const bool masks = run.Mask && (source.Pixel(mx, my) & ColourBits) != ColourBits;
    const bool paints = run.Image && source.Pixel(ix, iy) != 0;
    run.Opaque = run.Mask && run.Image && source.Pixel(mx, my) == 0;
    if (!masks && !paints) run.Right = run.Left;  // leaves the pixel as it is
    return run;
  };
  runs.Cell = cell;
  runs.Found = true;
  runs.Runs.clear();
  for (int y = 0; y < cell.Height; ++y)
    for (int x = 0; x < cell.Width;) {
      MaskedRuns::Run run = pixelRun(x, y);
      if (run.Right == run.Left) {
        ++x;
        continue;
      }
      for (++x; x < cell.Width; ++x) {
        const MaskedRuns::Run next = pixelRun(x, y);
        if (next.Right == next.Left || next.Mask != run.Mask || next.Image != run.Image ||
            next.Opaque != run.Opaque)
          break;
      }
      run.Right = x;
      runs.Runs.push_back(run);
    }
}

bool InGrid(int x, int y) { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }

// Plain copy of a sheet rectangle: the tile replaces what lies under it.
void CopyTile(GameState& game, const platform::Rect& source, int x, int y) {
  game.BackBuffer.Mode = platform::CopyMode::SrcCopy;
  game.BackBuffer.CopyRect({x, y, x + Cell, y + Cell}, game.ImSprite, source);
}

// Marks the actor when its cell lies in the window, with its cell's position.
// Cells outside the grid show nothing and mark nothing.
template <typename Actor>
void MarkIfInView(const GameState& game, Actor& actor) {
  const int j = actor.CellX - game.ViewX, k = actor.CellY - game.ViewY;
  if (j < -HalfColumns || j > HalfColumns || k < -HalfRows || k > HalfRows) return;
  if (!InGrid(actor.CellX, actor.CellY)) return;
  actor.Visible = true;
  actor.ScreenX = CentreX + Cell * j + game.Player.OffsetX;
  actor.ScreenY = CentreY + Cell * k + game.Player.OffsetY;
}
}  // namespace

// Each pixel of a run in one pass: AND the mask, OR the image; under a black
// mask, a copy of the image.
void DrawMaskedRuns(MaskedRuns& runs, const SpriteCell& cell, Canvas& target, int x, int y) {
  using platform::Color;
  const Canvas& source = *cell.Source;
  // Runs read the sprite while they draw: a sprite drawn onto its own sheet
  // goes the way of two copies.
  if (&source == &target) {
    DrawMasked(cell, target, x, y);
    return;
  }
  if (!runs.Found || !SameCell(runs.Cell, cell)) FindRuns(runs, cell);
  auto at = [&](int px, int py) { return source.Pixels() + std::size_t(py) * source.Width() + px; };
  // The runs come row by row, top down: past the target's last row none is left to draw.
  for (const MaskedRuns::Run& run : runs.Runs) {
    const int ty = y + run.Y;
    if (ty >= target.Height()) break;
    if (ty < 0) continue;
    const int left = std::max(run.Left, -x), right = std::min(run.Right, target.Width() - x);
    if (left >= right) continue;
    Color* out = target.PixelsToDraw({x + left, ty, x + right, ty + 1}) + std::size_t(ty) * target.Width() + x + left;
    const int n = right - left;
    // A run lies wholly inside the picture for each of the two it uses.
    const Color* mask = run.Mask ? at(cell.MaskX + left, cell.MaskY + run.Y) : nullptr;
    const Color* image = run.Image ? at(cell.ImageX + left, cell.ImageY + run.Y) : nullptr;
    if (run.Opaque)
      std::memcpy(out, image, std::size_t(n) * sizeof(Color));
    else if (mask && image)
      for (int i = 0; i < n; ++i) out[i] = (out[i] & mask[i]) | image[i];
    else if (mask)
      for (int i = 0; i < n; ++i) out[i] &= mask[i];
    else
      for (int i = 0; i < n; ++i) out[i] |= image[i];
  }
  target.Mode = platform::CopyMode::SrcPaint;  // where DrawMasked leaves it
}

void DrawTile(GameState& game, char c, int column, int row, int x, int y) {
  int cellX = 0, cellY = 0;
  if (StaticTileCell(c, cellX, cellY)) {
    game.LastTileRect = {cellX, cellY, cellX + Cell, cellY + Cell};
    CopyTile(game, game.LastTileRect, x, y);
  } else if (AnimatedTileKind(c) != 0) {
    // The view keeps its reads inside the grid; a cell outside has no animation.
    if (InGrid(column, row))
      StepAnimation(game.CellAnims[row * GridSize + column], game.BackBuffer, x, y);
  } else {
    // Unlisted characters repeat the static tile drawn most recently (nothing
    // before the first one).
    CopyTile(game, game.LastTileRect, x, y);
  }
}

void DrawView(GameState& game) {
  Canvas& target = game.BackBuffer;
  // Platforms are drawn with the lift records in the order the view meets
  // them, column by column, whatever platform a record was set up for.
  int lift = 0;
  for (int j = -HalfColumns; j <= HalfColumns; ++j) {
    for (int k = -HalfRows; k <= HalfRows; ++k) {
      const int column = game.ViewX + j, row = game.ViewY + k;
      if (!InGrid(column, row)) continue;
      const int x = CentreX + Cell * j + game.Player.OffsetX;
      const int y = CentreY + Cell * k + game.Player.OffsetY;
      DrawTile(game, game.TileLayer[row][column], column, row, x, y);
      if (game.CollisionLayer[row][column] == 'P' && lift < MaxLifts)
        StepAnimation(game.LiftAnims[lift++], target, x, y);
    }
  }
  // Each actor can match only its own cell, so marking actor by actor is the
  // same as looking for every actor at every cell of the window.
  const int enemies = std::min(game.EnemyCount, MaxEnemies);
  for (int i = 0; i < enemies; ++i) MarkIfInView(game, game.Enemies[i]);
  const int pickups = std::min(game.BonusCount, MaxBonuses);
  for (int i = 0; i < pickups; ++i) MarkIfInView(game, game.Bonuses[i]);
}

void SetPlayFont(Canvas& canvas) {
  canvas.CanvasFont.Name = "Comic Sans MS";
  canvas.CanvasFont.SetSizePoints(12);
  canvas.CanvasFont.FontColor = platform::clYellow;
  canvas.CanvasFont.Bold = false;
}

void DrawRidingLift(GameState& game) {
  const std::uint8_t state = game.Player.State;
  if (state == MoveUp || state == MoveDown)
    StepAnimation(game.RideLift, game.BackBuffer, RideLiftX, RideLiftY);
}

void DrawHud(GameState& game) {
  Canvas& target = game.BackBuffer;
  DrawMasked(game.EnergyFrame, target, 0, 228);

  // The bar stands on y = 426 and is Energy pixels tall.
  target.SetBrushColor(platform::clWhite);
  target.FillRect({BarLeft, BarFloor, BarRight, BarFloor - game.Player.Energy});
  target.SetBrushColor(platform::clBlack);

  DrawMaskedRuns(game.FrameOverlayRuns, game.FrameOverlay, target, 0, 0);
  if (game.Armed) DrawMasked(game.ArmedIcon, target, 640, 214);

  // The face peeks in now and then; FaceWait goes on counting while it shows.
  game.FaceWait -= 1;
  if (game.FaceWait < 0) {
    DrawMasked(game.FaceIcon, target, 93, 491);
    game.FaceStay -= 1;
    if (game.FaceStay < 0) {
      game.FaceWait = RandomBelow(80) + 20;
      game.FaceStay = RandomBelow(15) + 2;
    }
  }

  target.SetBrushClear();  // texts without a background box
  target.TextOut(292, 541, After(" ", std::to_string(game.Score)));
  target.TextOut(370, 40, lang::Format(lang::Msg::LevelSign, {{"level", std::to_string(game.CurrentLevel + 1)}}));
  target.TextOut(270, 511, After(" ", game.PlayerName));

  if (game.PopupVisible) {
    target.TextOut(PopupX, PopupY - game.PopupRise, std::to_string(game.PopupPoints));
    game.PopupRise += 1;
    if (game.PopupRise > PopupTopRise) {
      game.PopupRise = 0;
      game.PopupVisible = false;
    }
  }

  const int icons = std::min(game.Lives, MaxLives);
  for (int i = 0; i < icons; ++i) {
    Animation& icon = game.LivesIcons[i];
    StepAnimation(icon, target, icon.ScreenX, icon.ScreenY);
  }
}
