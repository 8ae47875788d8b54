#pragma once
// The game's two data files through the platform's storage: the levels and
// the record read at start-up, the record saved when a game beats it, and
// what the player is told when something is wrong with them.
#include <string>

#include "platform/FileStorage.h"

struct GameState;
struct ParsedLevels;

// Fills the store from "Levels.dat". Shows the message and returns false when
// the file cannot be read or does not hold the levels it announces.
bool LoadLevels(GameState& game);
// The same from the bytes of a level file, parsed in `spare`, which then holds
// the store the game had: a caller loading file after file reuses its memory.
bool LoadLevels(GameState& game, const std::string& bytes, ParsedLevels& spare);
// False (after the message) only when "Rec.dat" cannot be read at all (a
// folder of that name); a damaged file still loads the fields it holds.
bool LoadRecord(GameState& game);
// Replaces "Rec.dat" as a whole, so a failed save keeps the old file; the
// failure is shown and the record stays in memory.
void SaveRecord(GameState& game);

// What to tell the player when the folder for the record cannot be used.
std::string PlayerFolderMessage(platform::FolderFault fault, const platform::GameFolders& folders);
