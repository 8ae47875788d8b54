/*
 * Turns levels drawn as text into the exact bytes of the game's level and record files. A
 * LevelText holds a grid of cell records, and its setters chain and go through Cell(), which does
 * the bounds check. LevelRecord then walks the grid in file order behind a three-number header,
 * LevelFile puts the file header in front of the records, and WriteGameFiles stores the result in
 * a scratch folder.
 */
#include "tests/support/LevelBuilder.h"

#include <stdexcept>

#include "tests/support/TestGame.h"

namespace {

bool InsideGrid(int x, int y) { return x >= 0 && x < GridSize && y >= 0 && y < GridSize; }

void AppendLe32(std::string& out, std::int32_t value) {
  // Shifting the unsigned copy keeps negative values well defined: -2 comes out as FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

}  // namespace

LevelText::LevelText(char fill) : cells_(GridSize * GridSize) {
  for (FileCell& cell : cells_) cell.Tile = fill;
}

LevelText::FileCell& LevelText::Cell(int x, int y) {
  if (!InsideGrid(x, y))
    throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the grid");
  // Columns lie one after another, so (10, 20) on a 90-cell grid is index 10 * 90 + 20 = 920.
  return cells_[x * GridSize + y];
}

const LevelText::FileCell& LevelText::Cell(int x, int y) const {
  // Casting const away is sound because the other overload only checks the range and returns a
  // reference.
  return const_cast<LevelText*>(this)->Cell(x, y);
}

LevelText& LevelText::Rows(int left, int top, std::initializer_list<std::string_view> rows) {
  int y = top;
  for (std::string_view row : rows) {
    for (int i = 0; i < int(row.size()); ++i) {
      const int x = left + i;
      switch (row[i]) {
        case levelbuilder::StartMarker:
          Tile(x, y, '0').Start(x, y);
          break;
        case levelbuilder::LiftMarker:
          Tile(x, y, '0').Lift(x, y);
          break;
        default:
          // Only the tile changes here; a flag, creature or pickup set earlier on the cell stays.
          Tile(x, y, row[i]);
      }
    }
    ++y;
  }
  return *this;
}

LevelText& LevelText::Tile(int x, int y, char tile) {
  Cell(x, y).Tile = tile;
  return *this;
}

LevelText& LevelText::Start(int x, int y) {
  // An earlier start cell is not cleared, so a second call leaves two cells marked.
  Cell(x, y).Start = 0;
  return *this;
}

LevelText& LevelText::Lift(int x, int y) {
  Cell(x, y).Lift = 0;
  return *this;
}

LevelText& LevelText::Enemy(int x, int y, std::int32_t kind, std::int32_t direction, std::int32_t pace) {
  FileCell& cell = Cell(x, y);
  cell.EnemyKind = kind;
  cell.EnemyDirection = direction;
  cell.EnemyPace = pace;
  return *this;
}

LevelText& LevelText::Pickup(int x, int y, std::int32_t code) {
  Cell(x, y).PickupKind = code;
  return *this;
}

std::int32_t LevelText::CountedBonuses() const {
  std::int32_t count = 0;
  // The comparison adds 0 or 1, so negative kinds are not counted.
  for (const FileCell& cell : cells_) count += cell.PickupKind > 0;
  return count;
}

std::int32_t LevelText::CountedEnemies() const {
  std::int32_t count = 0;
  for (const FileCell& cell : cells_) count += cell.EnemyKind > 0;
  return count;
}

std::string Le32(std::int32_t value) {
  std::string out;
  AppendLe32(out, value);
  return out;
}

std::string LevelRecord(const LevelText& level) {
  std::string out;
  out.reserve(LevelRecordSize);
  AppendLe32(out, level.Unused);
  // A count set by the test wins even when it is 0 or disagrees with the cells.
  AppendLe32(out, level.BonusCount.value_or(level.CountedBonuses()));
  AppendLe32(out, level.EnemyCount.value_or(level.CountedEnemies()));
  // x must stay the outer loop to keep the file's column order. Each cell takes 1 + 6 * 4 = 25
  // bytes.
  for (int x = 0; x < GridSize; ++x)
    for (int y = 0; y < GridSize; ++y) {
      const LevelText::FileCell& cell = level.Cell(x, y);
      out.push_back(cell.Tile);
      AppendLe32(out, cell.EnemyKind);
      AppendLe32(out, cell.EnemyDirection);
      AppendLe32(out, cell.EnemyPace);
      AppendLe32(out, cell.PickupKind);
      AppendLe32(out, cell.Lift);
      AppendLe32(out, cell.Start);
    }
  return out;
}

std::string LevelFile(const std::vector<LevelText>& levels, std::int32_t levelCount, std::int32_t unused) {
  std::string out = Le32(unused) + Le32(levelCount);
  out.reserve(8 + levels.size() * LevelRecordSize);
  for (const LevelText& level : levels) out += LevelRecord(level);
  return out;
}

std::string LevelFile(const std::vector<LevelText>& levels) {
  return LevelFile(levels, std::int32_t(levels.size()));
}

std::string RecordFile(const std::string& nameBytes, std::int32_t level, std::int32_t score) {
  // The stored length includes the zero byte: "Qen" gives 4, and the whole record is 4 + 3 + 1 + 4
  // + 4 = 16 bytes.
  return Le32(std::int32_t(nameBytes.size() + 1)) + nameBytes + '\0' + Le32(level) + Le32(score);
}

void WriteGameFiles(const ScratchDir& dir, const std::vector<LevelText>& levels, const std::string& record) {
  dir.Write("Levels.dat", LevelFile(levels));
  dir.Write("Rec.dat", record);
}
