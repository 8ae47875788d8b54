/*
 * Writes the level files, starts the game and begins play, in that order.
 */
#include "tests/play/PlayGame.h"

#include "play/LevelSetUp.h"
#include "play/Rules.h"
#include "screens/Menu.h"

PlayGame::PlayGame(const std::vector<LevelText>& levels, const Pictures& pictures,
                   const std::string& record)
    : T(pictures) {
  WriteGameFiles(Dir, levels, record);
  T.Start();
  NewGame(*T);
}

// The state is read after each tick, so the result is at least 1, or -1 when the limit runs out.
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
