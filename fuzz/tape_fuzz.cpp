// Feeds bytes to the tape reader as they come, and once more with a CRC that
// fits them, so that the fuzzer reaches the structure behind the CRC. Whatever
// the reader takes must write back to a tape that reads the same, and must
// play on a game unseen: to its end, or to the place where the game leaves it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/RunGame.h"
#include "app/TapeSession.h"
#include "app/UTarvik.h"
#include "fuzz/FuzzGame.h"
#include "platform/Random.h"
#include "tape/Tape.h"
#include "tape/TapePlatforms.h"
#include "tests/support/LevelBuilder.h"

namespace {

// Longer tapes read all the same; playing them would only repeat ticks.
constexpr std::uint32_t MaxReplayTicks = 2000;

// The level every replay plays on: a corridor with a lift, a creature and a pickup.
void WriteLevels() {
  static bool written = false;
  if (written) return;
  LevelText level;
  level.Rows(10, 10, {"SSSSSSSSS", "S@000=0ES", "SSSSS0SSS", "SSSSS0SSS"});
  level.Enemy(13, 11, 1, 0, 2).Pickup(12, 11, 2);
  fuzz::WriteFile("Levels.dat", LevelFile({level}));
  written = true;
}

void Replay(const tape::Tape& tape) {
  if (tape.TickCount > MaxReplayTicks) return;
  WriteLevels();
  fuzz::WriteFile("Rec.dat", tape.RecordBefore.value_or(RecordFile("Qen", 0, 10)));
  tape::ReplayPlatform player(tape, nullptr, true);
  player.SetStorage(&fuzz::Files());
  platform::SetSeedSource([seed = tape.Seed] { return seed; });
  try {
    // No pictures: nothing to draw, the rules run all the same.
    RunGame(player, Pictures(), [&player](TFGame& game) { player.Checksum = [&game] { return GameChecksum(game); }; });
  } catch (const tape::ReplayStopped&) {
    // The game left the tape: a damaged tape's usual end.
  }
  platform::SetSeedSource({});
  fuzz::Require(player.TicksRun() <= tape.TickCount, "a replay ran more ticks than its tape holds");
}

void ReadAndWriteBack(const std::string& bytes) {
  tape::Tape tape;
  std::string error;
  if (!tape::DecodeTape(bytes, &tape, &error)) {
    fuzz::Require(!error.empty(), "a refused tape without a reason");
    return;
  }
  tape::Tape again;
  fuzz::Require(tape::DecodeTape(tape::EncodeTape(tape), &again, &error), "a written tape cannot be read");
  fuzz::Require(again == tape, "a written tape reads back different");
  Replay(tape);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadAndWriteBack(bytes);
  if (size < 4) return 0;
  const std::uint32_t crc = tape::Crc32(data, size - 4);
  for (int i = 0; i < 4; ++i) bytes[size - 4 + i] = char(crc >> (8 * i));
  ReadAndWriteBack(bytes);
  return 0;
}
