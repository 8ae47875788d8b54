/*
 * Brings the level and record files into the game's fields and writes the record back. Bytes come
 * from the platform's storage, go through ParseLevels or ParseRecord, and are then copied into
 * TFGame. Each loader shows a message and returns false when it fails, and FormCreate then returns
 * before it starts the timer. The record's name is CP1251 in the file and UTF-8 in the game, so it
 * is converted on both ways.
 */
#include "app/GameFiles.h"

#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "data/RecordFile.h"
#include "ui/Text.h"

namespace {

const char* const CannotOpenLevelsMessage = "Файл не удается открыть... :(";
const char* const NoHeaderMessage = "Файл Levels.dat испорчен: в нём нет даже заголовка... :(";
const char* const CannotOpenRecordMessage = "Файл(Rec.dat) не удается открыть... :(";
const char* const CannotCreateRecordMessage = "Не удается создать файл(Rec.dat)... :(";
const char* const NoHomeMessage = "Не удается найти папку для рекорда: неизвестна домашняя папка... :(";

std::string BadCountMessage(std::int32_t count) {
  return "Файл Levels.dat испорчен: число уровней " + std::to_string(count) + ", а должно быть от 1 до " +
         std::to_string(MaxLevels) + "... :(";
}

std::string TooShortMessage(std::int32_t count) {
  return "Файл Levels.dat испорчен: в нём не хватает данных для всех уровней (число уровней " +
         std::to_string(count) + ")... :(";
}

std::string LevelsFaultMessage(const ParsedLevels& parsed) {
  switch (parsed.Problem) {
    case ParsedLevels::Fault::NoHeader: return NoHeaderMessage;
    case ParsedLevels::Fault::BadCount: return BadCountMessage(parsed.Count);
    case ParsedLevels::Fault::TooShort: return TooShortMessage(parsed.Count);
    case ParsedLevels::Fault::None: break;
  }
  // Reached only when there is no fault to report; the text is then empty.
  return {};
}

}  // namespace

bool LoadLevels(TFGame& game) {
  const std::optional<std::string> bytes = game.Platform.Files().ReadData(LevelFileName, MaxLevelFileBytes);
  if (!bytes) {
    game.Platform.ShowMessage(CannotOpenLevelsMessage);
    return false;
  }
  ParsedLevels parsed = ParseLevels(*bytes);
  // Checked before anything is written to the game, so a spoilt file leaves its level fields as
  // they were.
  if (parsed.Problem != ParsedLevels::Fault::None) {
    game.Platform.ShowMessage(LevelsFaultMessage(parsed));
    return false;
  }
  // The store is moved, not copied: parsed.Store must not be read after this, while the count and
  // the arrays below still hold.
  game.LevelStore = std::move(parsed.Store);
  game.LevelCount = parsed.Count;
  for (int k = 0; k < parsed.Count; ++k) {
    game.LevelBonusCounts[k] = parsed.BonusCounts[k];
    game.LevelEnemyCounts[k] = parsed.EnemyCounts[k];
  }
  return true;
}

bool LoadRecord(TFGame& game) {
  const std::optional<std::string> bytes = game.Platform.Files().ReadPlayerFile(RecordFileName, MaxRecordFileBytes);
  if (!bytes) {
    game.Platform.ShowMessage(CannotOpenRecordMessage);
    return false;
  }
  const RecordFields fields = ParseRecord(*bytes);
  // A field the parser did not find keeps the value the game already has, so an incomplete record
  // still loads and returns true.
  if (fields.Name) game.RecordName = platform::Cp1251ToUtf8(*fields.Name);
  if (fields.Level) game.RecordLevel = *fields.Level;
  if (fields.Score) game.RecordScore = *fields.Score;
  return true;
}

void SaveRecord(TFGame& game) {
  const std::string bytes = RecordBytes(platform::Utf8ToCp1251(game.RecordName), game.RecordLevel, game.RecordScore);
  // A failed save is only shown: the new record stays in the game's fields and play goes on.
  if (!game.Platform.Files().SavePlayerFile(RecordFileName, bytes)) game.Platform.ShowMessage(CannotCreateRecordMessage);
}

std::string PlayerFolderMessage(platform::FolderFault fault, const platform::GameFolders& folders) {
  const std::u8string name = folders.Player.u8string();
  // The UTF-8 bytes are copied one by one because u8string may hold char8_t, which does not
  // convert to std::string.
  const std::string folder(name.begin(), name.end());
  switch (fault) {
    case platform::FolderFault::NoHome: return NoHomeMessage;
    case platform::FolderFault::CannotMake: return "Не удается создать папку для рекорда " + folder + "... :(";
    case platform::FolderFault::CannotWrite: return "Не удается записать рекорд в папку " + folder + "... :(";
    case platform::FolderFault::None: break;
  }
  return {};
}
