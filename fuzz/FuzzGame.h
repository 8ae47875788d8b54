#pragma once
// What every fuzz target shares: one game over the headless platform, living
// in a scratch folder of its own, so the loaders read real files.
#include <cstddef>
#include <cstdint>
#include <string>

class TFGame;
namespace platform {
class HeadlessPlatform;
}

namespace fuzz {

// The game, made on first use; the current directory is its scratch folder
// until the program ends. Each call starts an input: old messages are dropped.
TFGame& Game();
platform::HeadlessPlatform& Platform();
// Replaces the file `name` of the scratch folder with the bytes.
void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Stops the run (a crash the fuzzer reports) when a property does not hold.
void Require(bool holds, const char* what);

}  // namespace fuzz
