/*
 * Builds the level file and the starting record as byte strings, purely by appending. Numbers go
 * through PutInt and cells through PutCell, so the order of the calls is the file layout.
 */
#include "tools/levelc/LevelBytes.h"

#include <algorithm>
#include <cstdint>

namespace levels {
namespace {

constexpr std::int32_t Unused = 0;   // the game skips the first value of the file and of each level
constexpr std::int32_t FlagSet = 0;  // lift and start are stored inverted: 0 means yes
constexpr std::int32_t FlagClear = 1;

// Four bytes, lowest first, whatever the machine's own order: 10 becomes 0A 00 00 00.
void PutInt(std::string& out, std::int32_t value) {
  const auto bits = std::uint32_t(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(char((bits >> shift) & 0xFF));
}

void PutCell(std::string& out, const Cell& c) {
  out.push_back(c.Tile);
  PutInt(out, c.CreatureKind);
  PutInt(out, c.CreatureRight ? 1 : 0);
  PutInt(out, c.CreaturePace);
  PutInt(out, c.Pickup);
  PutInt(out, c.Lift ? FlagSet : FlagClear);
  PutInt(out, c.Start ? FlagSet : FlagClear);
}

}  // namespace

// With a grid of 90, a map 20 wide gets X = min(5, 70) = 5, while one 88 wide gets min(5, 2) = 2,
// so its last column still fits.
GridPlace MapOrigin(const Level& level) {
  return {std::min(ViewHalfWidth, Grid - level.Width), std::min(ViewHalfHeight, Grid - level.Height)};
}

std::string LevelsFileBytes(const std::vector<Level>& levels) {
  std::string out;
  PutInt(out, Unused);
  PutInt(out, std::int32_t(levels.size()));
  for (const Level& level : levels) {
    PutInt(out, Unused);
    PutInt(out, level.Pickups);
    PutInt(out, level.Creatures);
    const GridPlace origin = MapOrigin(level);
    const Cell rock;
    for (int x = 0; x < Grid; ++x)
      for (int y = 0; y < Grid; ++y) {
        const int mx = x - origin.X, my = y - origin.Y;
        const bool onMap = mx >= 0 && my >= 0 && mx < Grid && my < Grid;
        PutCell(out, onMap ? level.At(mx, my) : rock);
      }
  }
  return out;
}

std::string StartingRecordBytes() {
  const std::string name = "Qen";
  std::string out;
  // The length counts the closing zero byte, so "Qen" is stored with 4.
  PutInt(out, std::int32_t(name.size() + 1));
  out += name;
  out.push_back('\0');
  PutInt(out, 0);   // the first level
  PutInt(out, 10);  // points
  return out;
}

}  // namespace levels
