#include "tests/play/PlayGame.h"

#include "data/LevelSetUp.h"
#include "play/Rules.h"

void BeginGame(TFGame& game) {
  game.CurrentLevel = 0;
  game.Score = 0;
  game.Armed = false;
  game.Lives = 0;
  SetUpLevel(game, 0);
  game.Player.Energy = FullEnergy;
  game.GameMode = ModePlay;
}

PlayGame::PlayGame(const std::vector<LevelText>& levels, const Pictures& pictures,
                   const std::string& record)
    : T(pictures) {
  WriteGameFiles(Dir, levels, record);
  T.Start();
  BeginGame(*T);
}

int PlayGame::TicksUntilStanding(int limit) {
  for (int ticks = 1; ticks <= limit; ++ticks) {
    Tick();
    if (T->Player.State == Stand) return ticks;
  }
  return -1;
}

LevelText Corridor(const std::string& row) {
  LevelText level;
  level.Rows(10, 20, {"SSSSSSSSS"});
  level.Rows(10, 21, {row});
  level.Rows(10, 22, {"SSSSSSSSS"});
  return level;
}
