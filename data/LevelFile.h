#pragma once
// The level file "Levels.dat": every level of the game, read once at start-up.
#include <cstdint>

class TFGame;

constexpr int GridSize = 90;       // a level is 90 x 90 cells
constexpr int MaxLevels = 110;     // room in the store
constexpr int CellRecordSize = 25; // bytes of one cell in the file
constexpr int LevelRecordSize = 12 + GridSize * GridSize * CellRecordSize;

struct LevelCell {
  char Tile = 0;
  std::int32_t EnemyKind = 0;   // 0 or less: none
  std::uint8_t EnemyMode = 0;   // 0 walking left, 1 walking right
  std::int32_t EnemyPace = 0;
  std::int32_t PickupKind = 0;  // 1..4; 0 or less: none
  std::uint8_t LiftFlag = 0;
  std::uint8_t StartFlag = 0;
};

// One stored level, indexed [y][x].
struct StoredLevel {
  LevelCell Cells[GridSize][GridSize];
};

// Fills the store from "Levels.dat" in the current directory. Shows the
// message and returns false when the file cannot be opened or does not hold
// the levels it announces.
bool LoadLevels(TFGame& game);
