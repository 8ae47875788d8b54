#pragma once
// What every fuzz target shares: one game over the headless platform, living
// in a scratch folder of their own, so the loaders read real files.
#include <cstddef>
#include <cstdint>
#include <string>

class TFGame;
namespace platform {
class HeadlessPlatform;
}

namespace fuzz {

// One game for the whole run, made on first use, with the windows the tick
// shows; the current directory is its scratch folder until the program ends.
// Each call starts an input: what the platform recorded for the last one is
// dropped.
TFGame& Game();
platform::HeadlessPlatform& Platform();
// Replaces the file `name` of the scratch folder with the bytes.
void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Stops the run (a crash the fuzzer reports) when a property does not hold.
void Require(bool holds, const char* what);

}  // namespace fuzz
