#include "data/LevelFile.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "data/File.h"
#include "data/LittleEndian.h"
#include "lang/Language.h"

namespace {

const char* const LevelFileName = "Levels.dat";
constexpr int FileHeaderSize = 8;
constexpr int LevelCountAt = 4;  // in the file header; the first value is not used
constexpr int LevelHeaderSize = 12;
constexpr int BonusCountAt = 4, EnemyCountAt = 8;  // in the level header

// Cell record layout.
constexpr int TileAt = 0, EnemyKindAt = 1, DirectionAt = 5, PaceAt = 9, PickupAt = 13, LiftAt = 17,
              StartAt = 21;

// A file that opens but cannot be read (a folder of that name) is one that
// cannot be opened; a short read without an error is a damaged file.
bool ReadFailed(std::FILE* file) { return std::ferror(file) != 0; }

std::string CannotOpenMessage() { return lang::Tr(lang::Msg::LevelsCannotOpen); }

// A damaged file is refused like a missing one, with a message that says why.
std::string NoHeaderMessage() { return lang::Tr(lang::Msg::LevelsNoHeader); }

std::string BadCountMessage(std::int32_t count) {
  return lang::Format(lang::Msg::LevelsBadCount, {{"count", std::to_string(count)}, {"max", std::to_string(MaxLevels)}});
}

std::string TooShortMessage(std::int32_t count) {
  return lang::Format(lang::Msg::LevelsTooShort, {{"count", std::to_string(count)}});
}

// The direction is kept as walking left or right; the lift and start fields
// are inverted in the file: 0 marks the lift and the start cell.
LevelCell ParseCell(const unsigned char* record) {
  LevelCell cell;
  cell.Tile = static_cast<char>(record[TileAt]);
  cell.EnemyKind = ReadLe32(record + EnemyKindAt);
  cell.EnemyMode = ReadLe32(record + DirectionAt) == 0 ? 0 : 1;
  cell.EnemyPace = ReadLe32(record + PaceAt);
  cell.PickupKind = ReadLe32(record + PickupAt);
  cell.LiftFlag = ReadLe32(record + LiftAt) == 0 ? 1 : 0;
  cell.StartFlag = ReadLe32(record + StartAt) == 0 ? 1 : 0;
  return cell;
}

void ParseLevel(const unsigned char* record, StoredLevel& level, std::int32_t& bonusCount,
                std::int32_t& enemyCount) {
  bonusCount = ReadLe32(record + BonusCountAt);
  enemyCount = ReadLe32(record + EnemyCountAt);
  const unsigned char* cell = record + LevelHeaderSize;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y, cell += CellRecordSize) level.Cells[y][x] = ParseCell(cell);
}

}  // namespace

bool LoadLevels(TFGame& game) {
  File file(std::fopen(LevelFileName, "rb"));
  if (!file) {
    game.Platform.ShowMessage(CannotOpenMessage());
    return false;
  }

  unsigned char header[FileHeaderSize];
  if (std::fread(header, 1, FileHeaderSize, file.get()) != FileHeaderSize) {
    game.Platform.ShowMessage(ReadFailed(file.get()) ? CannotOpenMessage() : NoHeaderMessage());
    return false;
  }
  const std::int32_t count = ReadLe32(header + LevelCountAt);
  if (count < 1 || count > MaxLevels) {
    game.Platform.ShowMessage(BadCountMessage(count));
    return false;
  }

  // A level at a time: one big read each, parsed from memory.
  std::vector<StoredLevel> store(count);
  std::vector<std::int32_t> bonusCounts(count), enemyCounts(count);
  std::vector<unsigned char> record(LevelRecordSize);
  for (int k = 0; k < count; ++k) {
    if (std::fread(record.data(), 1, LevelRecordSize, file.get()) != std::size_t(LevelRecordSize)) {
      game.Platform.ShowMessage(ReadFailed(file.get()) ? CannotOpenMessage() : TooShortMessage(count));
      return false;
    }
    ParseLevel(record.data(), store[k], bonusCounts[k], enemyCounts[k]);
  }

  game.LevelStore = std::move(store);
  game.LevelCount = count;
  for (int k = 0; k < count; ++k) {
    game.LevelBonusCounts[k] = bonusCounts[k];
    game.LevelEnemyCounts[k] = enemyCounts[k];
  }
  return true;
}
