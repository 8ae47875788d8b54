#pragma once
// What every fuzz target shares: one game over the headless platform, whose
// files live in memory: the loaders read the input's bytes as they read a
// file, without a trip through the file system.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Platform.h"

class TFGame;
namespace platform {
class HeadlessPlatform;
}

namespace fuzz {

// One game for the whole run, made on first use, with the windows the tick
// shows. Each call starts an input: what the platform recorded for the last
// one is dropped.
TFGame& Game();
platform::HeadlessPlatform& Platform();
// The size of the frame the game showed last; the platform keeps no copy of
// its pixels (LastFrame stays empty).
platform::Size LastFrameSize();
// The game's files, data and player's alike, for a platform of a target's own.
platform::Storage& Files();
// Replaces the file `name` with the bytes.
void WriteFile(const std::string& name, std::string bytes);
void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Stops the run (a crash the fuzzer reports) when a property does not hold.
void Require(bool holds, const char* what);

}  // namespace fuzz
