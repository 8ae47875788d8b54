#pragma once
// Real "Levels.dat" and "Rec.dat" bytes for tests, from levels drawn as text.
//
//   LevelText level;                 // 90 x 90 cells of 'S' (solid rock)
//   level.Rows(10, 20, {             // top-left of the drawing at column 10, row 20
//       "SSSSSSS",
//       "S0@0E0S",
//       "SSS=SSS"});
//   level.Pickup(12, 21, 2).Enemy(14, 21, 1, 0, 2);
//   dir.Write("Levels.dat", LevelFile({level}));
//
// In Rows every character is a tile character ('0', 'S', 'E', 'G', 's', ...)
// except these two markers, which no level uses as a tile:
//   '@'  the start cell: tile '0' with the start flag
//   '='  a lift on a free cell: tile '0' with the lift flag
// Anything else (pickups, creatures, a lift on another tile, raw file values)
// is set by the calls below or through Cell().
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/LevelFile.h"

class ScratchDir;

namespace levelbuilder {

constexpr char StartMarker = '@';
constexpr char LiftMarker = '=';

// One cell record as the file stores it. Lift and Start are inverted in the
// file: 0 marks a lift (the start), anything else none.
struct FileCell {
  char Tile = 'S';
  std::int32_t EnemyKind = 0;
  std::int32_t EnemyDirection = 0;  // 0 walking left, anything else walking right
  std::int32_t EnemyPace = 0;
  std::int32_t PickupKind = 0;
  std::int32_t Lift = 1;
  std::int32_t Start = 1;
};

}  // namespace levelbuilder

class LevelText {
 public:
  using FileCell = levelbuilder::FileCell;

  // Every cell starts as the tile `fill`, without anything on it.
  explicit LevelText(char fill = 'S');

  // Draws text rows with the first character at (left, top); row i lies on
  // y = top + i, character j on x = left + j. Markers as described above.
  LevelText& Rows(int left, int top, std::initializer_list<std::string_view> rows);
  LevelText& Tile(int x, int y, char tile);
  LevelText& Start(int x, int y);
  // A lift on the cell, whatever its tile.
  LevelText& Lift(int x, int y);
  // direction: the file's value (0 walks left, anything else right).
  LevelText& Enemy(int x, int y, std::int32_t kind, std::int32_t direction, std::int32_t pace);
  LevelText& Pickup(int x, int y, std::int32_t code);

  // The raw record of a cell, for values the calls above do not make.
  FileCell& Cell(int x, int y);
  const FileCell& Cell(int x, int y) const;

  // The level header. The counts default to the cells with a pickup kind and a
  // creature kind above 0; set them to write an inconsistent header.
  std::int32_t Unused = 0;
  std::optional<std::int32_t> BonusCount;
  std::optional<std::int32_t> EnemyCount;

  std::int32_t CountedBonuses() const;
  std::int32_t CountedEnemies() const;

 private:
  std::vector<FileCell> cells_;  // x * GridSize + y: the file's order
};

// The whole file: the unused value, the level count (by default the number of
// levels given), then each level.
std::string LevelFile(const std::vector<LevelText>& levels);
std::string LevelFile(const std::vector<LevelText>& levels, std::int32_t levelCount,
                      std::int32_t unused = 0);
// The bytes of one level record (header and cells), LevelRecordSize long.
std::string LevelRecord(const LevelText& level);

// A signed 32-bit little-endian integer.
std::string Le32(std::int32_t value);

// "Rec.dat": N = the name's byte count + 1, the name's bytes (Windows-1251 as
// the file keeps them), a zero byte, the level, the score.
std::string RecordFile(const std::string& nameBytes, std::int32_t level, std::int32_t score);

// Puts both data files into the folder, so a TestGame can start there.
void WriteGameFiles(const ScratchDir& dir, const std::vector<LevelText>& levels,
                    const std::string& record = RecordFile("Qen", 0, 10));
