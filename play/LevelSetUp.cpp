#include "play/LevelSetUp.h"

#include <algorithm>
#include <limits>

#include "data/Limits.h"
#include "gfx/Animation.h"
#include "gfx/TileAtlas.h"
#include "play/Enemies.h"
#include "play/GameState.h"
#include "play/Player.h"

namespace {

constexpr int LiftKind = 20;
constexpr int PickupKindBase = 20;

// Codes 1..4 play as kinds 21..24. Codes past 4 give kinds without pictures;
// the largest ones stop at the largest kind rather than wrap around.
int PickupAnimationKind(std::int32_t code) {
  return std::min(code, std::numeric_limits<std::int32_t>::max() - PickupKindBase) + PickupKindBase;
}

// Pickups the hero may already have taken on this level survive his death;
// the weapon (code 4) comes back.
bool KeptAfterDeath(std::int32_t pickup) { return pickup >= 1 && pickup <= 3; }

bool InsideGrid(int x, int y) { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }

}  // namespace

void ClearLayers(GameState& game) {
  game.EnemyCount = 0;
  game.BonusCount = 0;
  for (int y = 0; y < GridSize; ++y)
    for (int x = 0; x < GridSize; ++x) {
      game.TileLayer[y][x] = 'S';
      game.CollisionLayer[y][x] = '0';
    }
}

// The callers keep CurrentLevel below LevelCount, and the store always holds
// at least one level once the game runs.
void SetUpLevel(GameState& game, std::uint8_t afterDeath) {
  ClearLayers(game);
  const StoredLevel& level = game.LevelStore[game.CurrentLevel];
  int lifts = 0, pickups = 0, creatures = 0;

  // Column after column: the slot numbers follow this order.
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const LevelCell& c = level.Cells[y][x];
      char& tile = game.TileLayer[y][x];
      char& collision = game.CollisionLayer[y][x];

      tile = c.Tile;
      collision = '0';
      if (c.Tile == 'S' || c.Tile == 's') collision = 'S';
      if (c.Tile == 'G' || c.Tile == 's') tile = 'S';

      // A lift beyond the last animation slot still carries the hero.
      if (c.LiftFlag == 1) {
        collision = 'P';
        if (lifts < MaxLifts) InitAnimation(game.LiftAnims[lifts++], LiftKind, game.ImSprite, 0, 0);
      }

      if (const int kind = AnimatedTileKind(tile); kind != 0)
        InitAnimation(game.CellAnims[y * GridSize + x], kind, game.ImSprite, 0, 0);

      if (c.PickupKind > 0 && pickups < MaxBonuses) {
        if (!(afterDeath == 1 && KeptAfterDeath(c.PickupKind)))
          InitAnimation(game.Bonuses[pickups], PickupAnimationKind(c.PickupKind), game.ImSprite, x, y);
        ++pickups;
      }

      if (c.EnemyKind > 0 && creatures < MaxEnemies) {
        InitEnemy(game.Enemies[creatures], c.EnemyKind, game.ImSprite, x, y, c.EnemyPace, c.EnemyMode,
                  game.Speed);
        ++creatures;
      }

      // The later start cell wins; without one the hero stays where he was.
      if (c.StartFlag == 1) {
        game.ViewX = x;
        game.ViewY = y;
        game.Player.CellX = x;
        game.Player.CellY = y;
      }
    }

  // Play goes by the header's counts, not by the cells found.
  game.EnemyCount = std::clamp(game.LevelEnemyCounts[game.CurrentLevel], 0, MaxEnemies);
  game.BonusCount = std::clamp(game.LevelBonusCounts[game.CurrentLevel], 0, MaxBonuses);

  InitPlayer(game);
}

char CollisionAt(const GameState& game, int x, int y) {
  return InsideGrid(x, y) ? game.CollisionLayer[y][x] : 'S';
}
