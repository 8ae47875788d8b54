#include "data/LevelFile.h"

#include "data/LittleEndian.h"

namespace {

constexpr int LevelCountAt = 4;  // in the file header; the first value is not used
constexpr int LevelHeaderSize = 12;
constexpr int BonusCountAt = 4, EnemyCountAt = 8;  // in the level header

// Cell record layout.
constexpr int TileAt = 0, EnemyKindAt = 1, DirectionAt = 5, PaceAt = 9, PickupAt = 13, LiftAt = 17,
              StartAt = 21;

// The direction is kept as walking left or right; the lift and start fields
// are inverted in the file: 0 marks the lift and the start cell.
// Written field by field into place: a whole cell returned and copied would
// be a call to memcpy for each of a level's 8100 cells under the sanitizers.
void ParseCell(const unsigned char* record, LevelCell& cell) {
  cell.Tile = static_cast<char>(record[TileAt]);
  cell.EnemyKind = ReadLe32(record + EnemyKindAt);
  cell.EnemyMode = ReadLe32(record + DirectionAt) == 0 ? 0 : 1;
  cell.EnemyPace = ReadLe32(record + PaceAt);
  cell.PickupKind = ReadLe32(record + PickupAt);
  cell.LiftFlag = ReadLe32(record + LiftAt) == 0 ? 1 : 0;
  cell.StartFlag = ReadLe32(record + StartAt) == 0 ? 1 : 0;
}

void ParseLevel(const unsigned char* record, StoredLevel& level, std::int32_t& bonusCount,
                std::int32_t& enemyCount) {
  bonusCount = ReadLe32(record + BonusCountAt);
  enemyCount = ReadLe32(record + EnemyCountAt);
  const unsigned char* cell = record + LevelHeaderSize;
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y, cell += CellRecordSize) ParseCell(cell, level.Cells[y][x]);
}

}  // namespace

ParsedLevels ParseLevels(const std::string& bytes) {
  ParsedLevels parsed;
  ParseLevels(bytes, parsed);
  return parsed;
}

void ParseLevels(const std::string& bytes, ParsedLevels& parsed) {
  const auto refuse = [&parsed](ParsedLevels::Fault fault) {
    parsed.Problem = fault;
    parsed.Store.clear();
    parsed.BonusCounts.clear();
    parsed.EnemyCounts.clear();
  };
  parsed.Problem = ParsedLevels::Fault::None;
  parsed.Count = 0;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < std::size_t(LevelFileHeaderSize)) return refuse(ParsedLevels::Fault::NoHeader);
  parsed.Count = ReadLe32(data + LevelCountAt);
  if (parsed.Count < 1 || parsed.Count > MaxLevels) return refuse(ParsedLevels::Fault::BadCount);
  if (bytes.size() < LevelFileHeaderSize + std::size_t(parsed.Count) * LevelRecordSize)
    return refuse(ParsedLevels::Fault::TooShort);
  // Every cell of every level is written below: levels kept from an earlier
  // file are overwritten, not cleared first.
  parsed.Store.resize(parsed.Count);
  parsed.BonusCounts.resize(parsed.Count);
  parsed.EnemyCounts.resize(parsed.Count);
  for (int k = 0; k < parsed.Count; ++k)
    ParseLevel(data + LevelFileHeaderSize + std::size_t(k) * LevelRecordSize, parsed.Store[k],
               parsed.BonusCounts[k], parsed.EnemyCounts[k]);
}
