#pragma once
// The record file "Rec.dat": the best score, its holder and level.
#include <cstdint>

class TFGame;

constexpr int RecordNameBuffer = 20;  // bytes, the terminating zero included

bool LoadRecord(TFGame& game);
void SaveRecord(TFGame& game);
// Ends a game: keeps a beaten record (and saves it), then goes to screen `mode`.
void CheckRecord(TFGame& game, std::uint8_t mode);
