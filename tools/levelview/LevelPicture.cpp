/*
 * Replays a level's stored solution to collect the hero's positions, draws the whole map as it
 * stands on entry, and shrinks finished pictures by averaging. The replay and the drawing both
 * begin with run.Enter, so each starts the level afresh whatever the run did before. Points are in
 * the picture's own pixels, with the map's origin taken off, so a path from one run fits a picture
 * drawn by another.
 */
#include "tools/levelview/LevelPicture.h"

#include <algorithm>

#include "gfx/Animation.h"
#include "gfx/TileAtlas.h"
#include "play/Enemies.h"
#include "play/Rules.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelcheck/Checks.h"

namespace levelview {
namespace {

using platform::Canvas;
using platform::Color;

constexpr int Cell = CellPixels;
constexpr Color StartFrame = platform::Rgb(60, 220, 90);
constexpr Color ExitFrame = platform::Rgb(240, 70, 60);
constexpr Color PathColour = platform::Rgb(255, 220, 40);
void Frame(Canvas& c, int x, int y, Color colour, int width) {
  c.SetBrushColor(colour);
  c.FillRect({x, y, x + Cell, y + width});
  c.FillRect({x, y + Cell - width, x + Cell, y + Cell});
  c.FillRect({x, y, x + width, y + Cell});
  c.FillRect({x + Cell - width, y, x + Cell, y + Cell});
}

}  // namespace

std::vector<PathPoint> SolutionPath(levelcheck::LevelRun& run, const levels::Level& level, int index) {
  const levels::GridPlace origin = levels::MapOrigin(level);
  const TFGame& g = run.Game();
  run.Enter(index, 0, levelcheck::Carried{});
  // Offsets are subtracted: three cells right of the origin with OffsetX 15 gives 3 * 60 - 15 + 30
  // = 195.
  auto here = [&] {
    return PathPoint{(g.Player.CellX - origin.X) * Cell - g.Player.OffsetX + Cell / 2,
                     (g.Player.CellY - origin.Y) * Cell - g.Player.OffsetY + Cell / 2};
  };
  std::vector<PathPoint> path{here()};
  const int lives = g.Lives;
  for (int key : levels::ExpandMoves(levelcheck::StoredMoves(level, 0), 0)) {
    run.Tick(key);
    // The tick that costs a life adds no point, so the way ends at the last place before it.
    if (g.Lives < lives) break;
    if (g.CurrentLevel != index || g.GameMode != ModePlay) {
      // The exit sets up the next level: the last step goes on as the one before.
      const std::size_t n = path.size();
      // X values 100 and 104 give 108; the player's own cell may already belong to the next level
      // here.
      if (n >= 2) path.push_back({2 * path[n - 1].X - path[n - 2].X, 2 * path[n - 1].Y - path[n - 2].Y});
      break;
    }
    path.push_back(here());
  }
  return path;
}

Canvas LevelPicture(levelcheck::LevelRun& run, const levels::Level& level, int index,
                    const std::vector<PathPoint>& path, int lineWidth) {
  run.Enter(index, 0, levelcheck::Carried{});
  TFGame& g = run.Game();
  const levels::GridPlace origin = levels::MapOrigin(level);
  Canvas& c = g.BackBuffer;  // the game's drawing code draws there
  c.SetSize(level.Width * Cell, level.Height * Cell);
  auto x0 = [&](int column) { return (column - origin.X) * Cell; };
  auto y0 = [&](int row) { return (row - origin.Y) * Cell; };

  // Column by column, as the play view goes, so a tile that repeats the last
  // one drawn repeats the same one as in play.
  int lift = 0;
  for (int column = origin.X; column < origin.X + level.Width; ++column)
    for (int row = origin.Y; row < origin.Y + level.Height; ++row) {
      DrawTile(g, g.TileLayer[row][column], column, row, x0(column), y0(row));
      // Lifts are paired with 'P' cells in the order these are met, so the loop order also decides
      // which animation lands where.
      if (g.CollisionLayer[row][column] == 'P' && lift < MaxLifts)
        StepAnimation(g.LiftAnims[lift++], c, x0(column), y0(row));
    }
  for (int column = origin.X; column < origin.X + level.Width; ++column)
    for (int row = origin.Y; row < origin.Y + level.Height; ++row)
      if (g.TileLayer[row][column] == 'E') Frame(c, x0(column), y0(row), ExitFrame, lineWidth);
  Frame(c, x0(g.Player.CellX), y0(g.Player.CellY), StartFrame, lineWidth);
  DrawMasked(g.Player.StandFrames[0], c, x0(g.Player.CellX), y0(g.Player.CellY));
  for (int i = 0; i < g.BonusCount && i < MaxBonuses; ++i)
    StepAnimation(g.Bonuses[i], c, x0(g.Bonuses[i].CellX), y0(g.Bonuses[i].CellY));
  for (int i = 0; i < g.EnemyCount && i < MaxEnemies; ++i)
    DrawEnemy(g.Enemies[i], c, x0(g.Enemies[i].CellX), y0(g.Enemies[i].CellY));

  c.SetBrushColor(PathColour);
  // Rounding the two halves differently keeps odd widths exact: width 5 at X 100 fills from 98 up
  // to, not including, 103.
  for (const PathPoint& p : path)
    c.FillRect({p.X - lineWidth / 2, p.Y - lineWidth / 2, p.X + (lineWidth + 1) / 2, p.Y + (lineWidth + 1) / 2});
  // Returned by copy: c is the run's own back buffer, which the next call resizes and draws over.
  return c;
}

Canvas Shrunk(const Canvas& picture, int factor) {
  if (factor <= 1) return picture;
  // Rounds up so the edges are kept: 130 pixels by 4 gives 33 columns, the last averaging only 2
  // pixels across.
  Canvas out((picture.Width() + factor - 1) / factor, (picture.Height() + factor - 1) / factor);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = y * factor; sy < std::min((y + 1) * factor, picture.Height()); ++sy)
        for (int sx = x * factor; sx < std::min((x + 1) * factor, picture.Width()); ++sx) {
          const Color p = picture.Pixel(sx, sy);
          sum[0] += (p >> 16) & 0xFF;
          sum[1] += (p >> 8) & 0xFF;
          sum[2] += p & 0xFF;
          ++n;
        }
      out.SetPixel(x, y, platform::Rgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)));
    }
  return out;
}

}  // namespace levelview
