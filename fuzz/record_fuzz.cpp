// Feeds bytes to the record loader as "Rec.dat"; whatever it reads must fit
// the name buffer and survive a save and a second load unchanged.
#include <cstddef>
#include <cstdint>

#include "app/UTarvik.h"
#include "data/RecordFile.h"
#include "fuzz/FuzzGame.h"
#include "play/GameFiles.h"
#include "ui/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TFGame& game = fuzz::Game();
  game.RecordName = "Qen";
  game.RecordLevel = 0;
  game.RecordScore = 10;
  fuzz::WriteFile("Rec.dat", data, size);
  fuzz::Require(LoadRecord(game), "an existing record file was refused");
  fuzz::Require(ui::Utf8ToCp1251(game.RecordName).size() < RecordNameBuffer, "name past the buffer");

  const std::int32_t level = game.RecordLevel, score = game.RecordScore;
  SaveRecord(game);
  game.RecordLevel = ~level;
  game.RecordScore = ~score;
  fuzz::Require(LoadRecord(game), "the saved record cannot be read");
  fuzz::Require(game.RecordLevel == level && game.RecordScore == score, "the saved record reads back different");
  return 0;
}
