/*
 * Moves levels and the record between the platform's storage and GameState, leaving the decoding
 * to the parsers. Levels are taken whole or not at all, while the record is taken field by field.
 * A failed read, parse or save is put into words here and shown to the player.
 */
#include "play/GameFiles.h"

#include "data/LevelFile.h"
#include "data/Limits.h"
#include "data/RecordFile.h"
#include "lang/Language.h"
#include "play/GameState.h"
#include "ui/Text.h"

namespace {

std::string BadCountMessage(std::int32_t count) {
  return lang::Format(lang::Msg::LevelsBadCount, {{"count", std::to_string(count)}, {"max", std::to_string(MaxLevels)}});
}

std::string TooShortMessage(std::int32_t count) {
  return lang::Format(lang::Msg::LevelsTooShort, {{"count", std::to_string(count)}});
}

// A fault of None falls out of the switch and gives an empty text.
std::string LevelsFaultMessage(const ParsedLevels& parsed) {
  switch (parsed.Problem) {
    case ParsedLevels::Fault::NoHeader: return lang::Tr(lang::Msg::LevelsNoHeader);
    case ParsedLevels::Fault::BadCount: return BadCountMessage(parsed.Count);
    case ParsedLevels::Fault::TooShort: return TooShortMessage(parsed.Count);
    case ParsedLevels::Fault::None: break;
  }
  return {};
}

}  // namespace

bool LoadLevels(GameState& game) {
  const std::optional<std::string> bytes = game.Platform.Files().ReadData(LevelFileName, MaxLevelFileBytes);
  if (!bytes) {
    game.Platform.ShowMessage(lang::Tr(lang::Msg::LevelsCannotOpen));
    return false;
  }
  ParsedLevels spare;
  return LoadLevels(game, *bytes, spare);
}

// CurrentLevel is left alone, and SetUpLevel indexes the store with it unchecked, so after a
// shorter set the caller must bring it below the new LevelCount.
bool LoadLevels(GameState& game, const std::string& bytes, ParsedLevels& spare) {
  // Parsing goes into `spare` first, so a faulty file leaves the game's levels and counts as they
  // were.
  ParseLevels(bytes, spare);
  if (spare.Problem != ParsedLevels::Fault::None) {
    game.Platform.ShowMessage(LevelsFaultMessage(spare));
    return false;
  }
  game.LevelStore.swap(spare.Store);
  game.LevelCount = spare.Count;
  // Entries from Count on keep their old values; LevelCount marks where the valid ones end.
  for (int k = 0; k < spare.Count; ++k) {
    game.LevelBonusCounts[k] = spare.BonusCounts[k];
    game.LevelEnemyCounts[k] = spare.EnemyCounts[k];
  }
  return true;
}

bool LoadRecord(GameState& game) {
  const std::optional<std::string> bytes = game.Platform.Files().ReadPlayerFile(RecordFileName, MaxRecordFileBytes);
  if (!bytes) {
    game.Platform.ShowMessage(lang::Tr(lang::Msg::RecordCannotOpen));
    return false;
  }
  const RecordFields fields = ParseRecord(*bytes);
  // The file holds the name in Windows-1251, the game in UTF-8. An absent field keeps its present
  // value: in a fresh state, a missing score stays 10.
  if (fields.Name) game.RecordName = ui::Cp1251ToUtf8(*fields.Name);
  if (fields.Level) game.RecordLevel = *fields.Level;
  if (fields.Score) game.RecordScore = *fields.Score;
  return true;
}

void SaveRecord(GameState& game) {
  const std::string bytes = RecordBytes(ui::Utf8ToCp1251(game.RecordName), game.RecordLevel, game.RecordScore);
  if (!game.Platform.Files().SavePlayerFile(RecordFileName, bytes)) game.Platform.ShowMessage(lang::Tr(lang::Msg::RecordCannotCreate));
}

std::string PlayerFolderMessage(platform::FolderFault fault, const platform::GameFolders& folders) {
  const std::u8string name = folders.Player.u8string();
  // u8string yields char8_t in C++20, so the UTF-8 bytes are copied one by one into a plain
  // string.
  const std::string folder(name.begin(), name.end());
  switch (fault) {
    case platform::FolderFault::NoHome: return lang::Tr(lang::Msg::FolderNoHome);
    case platform::FolderFault::CannotMake: return lang::Format(lang::Msg::FolderCannotMake, {{"folder", folder}});
    case platform::FolderFault::CannotWrite: return lang::Format(lang::Msg::FolderCannotWrite, {{"folder", folder}});
    case platform::FolderFault::None: break;
  }
  return {};
}
