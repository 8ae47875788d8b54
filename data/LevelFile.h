#pragma once
// The level file "Levels.dat": every level of the game, read once at start-up.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/Limits.h"

inline constexpr const char* LevelFileName = "Levels.dat";

constexpr int CellRecordSize = 25; // bytes of one cell in the file
constexpr int LevelRecordSize = 12 + GridSize * GridSize * CellRecordSize;
constexpr int LevelFileHeaderSize = 8;
// The most of the file the game ever reads: the header and a full store.
constexpr std::size_t MaxLevelFileBytes = LevelFileHeaderSize + std::size_t(MaxLevels) * LevelRecordSize;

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

// The levels a file holds, or why it holds no game.
struct ParsedLevels {
  enum class Fault {
    None,
    NoHeader,  // not even the file header
    BadCount,  // the announced count is not 1..MaxLevels
    TooShort,  // fewer levels than announced
  };
  Fault Problem = Fault::None;
  std::int32_t Count = 0;  // as the header announces it
  std::vector<StoredLevel> Store;
  std::vector<std::int32_t> BonusCounts, EnemyCounts;  // from each level's header
};

// Reads the levels out of the bytes of a level file; bytes after the last
// announced level are not looked at.
ParsedLevels ParseLevels(const std::string& bytes);
// The same into `parsed`, whose memory serves again: a reader of file after
// file allocates nothing once its store is large enough.
void ParseLevels(const std::string& bytes, ParsedLevels& parsed);
