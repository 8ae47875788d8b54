#include "play/View.h"

#include <algorithm>
#include <string>

#include "app/UTarvik.h"
#include "gfx/TileAtlas.h"
#include "platform/Random.h"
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

bool InGrid(int x, int y) { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }

// Marks the actor when its cell lies in the window, with its cell's position.
// Cells outside the grid show nothing and mark nothing.
template <typename Actor>
void MarkIfInView(const TFGame& game, Actor& actor) {
  const int j = actor.CellX - game.ViewX, k = actor.CellY - game.ViewY;
  if (j < -HalfColumns || j > HalfColumns || k < -HalfRows || k > HalfRows) return;
  if (!InGrid(actor.CellX, actor.CellY)) return;
  actor.Visible = true;
  actor.ScreenX = CentreX + Cell * j + game.Player.OffsetX;
  actor.ScreenY = CentreY + Cell * k + game.Player.OffsetY;
}
}  // namespace

void DrawView(TFGame& game) {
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

void DrawRidingLift(TFGame& game) {
  const std::uint8_t state = game.Player.State;
  if (state == MoveUp || state == MoveDown)
    StepAnimation(game.RideLift, game.BackBuffer, RideLiftX, RideLiftY);
}

void DrawHud(TFGame& game) {
  Canvas& target = game.BackBuffer;
  DrawMasked(game.EnergyFrame, target, 0, 228);

  // The bar stands on y = 426 and is Energy pixels tall.
  target.SetBrushColor(platform::clWhite);
  target.FillRect({BarLeft, BarFloor, BarRight, BarFloor - game.Player.Energy});
  target.SetBrushColor(platform::clBlack);

  DrawMasked(game.FrameOverlay, target, 0, 0);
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
  target.TextOut(292, 541, " " + std::to_string(game.Score));
  target.TextOut(370, 40, "Уровень: " + std::to_string(game.CurrentLevel + 1));
  target.TextOut(270, 511, " " + game.PlayerName);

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
