// Feeds bytes to the level loader as "Levels.dat", then builds every loaded
// level (at most a few fit a fuzz input) the normal way and after a death.
#include <cstddef>
#include <cstdint>

#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "data/LevelSetUp.h"
#include "fuzz/FuzzGame.h"
#include "play/Enemies.h"
#include "play/Rules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFGame& game = fuzz::Game();
  fuzz::WriteFile("Levels.dat", data, size);
  game.LevelStore.clear();
  game.LevelCount = 0;
  if (!LoadLevels(game)) {
    fuzz::Require(game.LevelCount == 0 && game.LevelStore.empty(), "a refused file left levels behind");
    return 0;
  }

  fuzz::Require(game.LevelCount >= 1 && game.LevelCount <= MaxLevels, "level count outside the store");
  fuzz::Require(game.LevelStore.size() == std::size_t(game.LevelCount), "store size differs from the count");
  fuzz::Require(size >= 8 + std::size_t(game.LevelCount) * LevelRecordSize, "more levels than the file holds");
  for (int k = 0; k < game.LevelCount; ++k) {
    game.CurrentLevel = k;
    for (std::uint8_t afterDeath : {0, 1}) {
      SetUpLevel(game, afterDeath);
      fuzz::Require(game.BonusCount >= 0 && game.BonusCount <= MaxBonuses, "pickup count past the slots");
      fuzz::Require(game.EnemyCount >= 0 && game.EnemyCount <= MaxEnemies, "creature count past the slots");
      for (int x = -1; x <= GridSize; ++x) {
        fuzz::Require(CollisionAt(game, x, -1) == 'S' && CollisionAt(game, x, GridSize) == 'S',
                      "outside the grid is not solid");
        for (int y = 0; y < GridSize; ++y) {
          const char mark = CollisionAt(game, x, y);
          fuzz::Require(mark == '0' || mark == 'S' || mark == 'P', "unknown collision mark");
        }
      }
    }
  }
  return 0;
}
