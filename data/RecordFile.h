#pragma once
// The record file "Rec.dat": the best score, its holder and level.
#include <cstdint>

class TFGame;

constexpr int RecordNameBuffer = 20;  // bytes, the terminating zero included

// False (after the message) only when the file cannot be opened; a damaged
// file still loads what it holds whole.
bool LoadRecord(TFGame& game);
// Writes "Rec.dat.new" and renames it over "Rec.dat", so a failed save keeps
// the old file; the failure is shown and the record stays in memory.
void SaveRecord(TFGame& game);
// Ends a game: keeps a beaten record (and saves it), then goes to screen `mode`.
void CheckRecord(TFGame& game, std::uint8_t mode);
