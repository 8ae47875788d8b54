#pragma once
// The record file "Rec.dat": the best score, its holder and level.
#include <cstdint>

class TFGame;

constexpr int RecordNameBuffer = 20;  // bytes, the terminating zero included

// False (after the message) only when the file cannot be opened or read (a
// folder of that name); a damaged file still loads the fields it holds.
bool LoadRecord(TFGame& game);
// Writes "Rec.dat.new" and renames it over "Rec.dat", so a failed save keeps
// the old file; the failure is shown and the record stays in memory. When
// "Rec.dat" is a link, the file it leads to is replaced the same way and the
// link stays; the new file keeps the old one's permission bits.
void SaveRecord(TFGame& game);
// Ends a game: keeps a beaten record (and saves it), then goes to screen `mode`.
void CheckRecord(TFGame& game, std::uint8_t mode);
