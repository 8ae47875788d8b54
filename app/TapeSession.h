#pragma once
// --record, --replay and --verify: a game run through a tape. The files are
// the game's, where the platform's storage finds them; a replay keeps its
// record in memory, so the player's Rec.dat is never touched. A tape's path
// is the one the player typed, taken from the current folder.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/Storage.h"
#include "tape/Tape.h"

class TFGame;

// Exit statuses of a tape run besides 0.
constexpr int ExitReplayFailed = 1;  // the game left the tape (a desync)
constexpr int ExitBadTape = 2;       // a tape that cannot be played at all

// The state a tape's checksums compare: score, energy, lives, level, the
// screen, the hero's cell and offsets, and the generator's state.
std::uint32_t GameChecksum(const TFGame& game);

// Plays on `screen` as usual and writes the tape to `path` when the game ends.
// Returns the exit status.
int RecordGame(platform::Platform& screen, const std::string& path);
// Reads and checks a whole tape file; on failure says why on stderr.
std::optional<tape::Tape> LoadTapeFile(const std::string& path);
// Plays `tape` back on the data of `files` and on `screen`, or unseen and
// unheard when it is nullptr, prints the result and returns the exit status.
int ReplayGame(const tape::Tape& tape, platform::Storage& files, platform::Platform* screen, bool fast);
