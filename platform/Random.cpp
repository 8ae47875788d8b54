/*
 * Keeps one generator for the whole process, so the same seed followed by the same calls repeats
 * the same numbers.
 */
#include "platform/Random.h"

#include <ctime>
#include <random>

namespace platform {
namespace {
struct Source {
  std::mt19937 Generator{0};
  unsigned Seed = 0;
  std::function<unsigned()> SeedSource;
};

Source& State() {
  static Source state;
  return state;
}
}  // namespace

void SeedRandom() {
  const auto& source = State().SeedSource;
  SeedRandomWith(source ? source() : static_cast<unsigned>(std::time(nullptr)));
}

void SeedRandomWith(unsigned seed) {
  State().Generator.seed(seed);
  State().Seed = seed;
}

int RandomBelow(int n) {
  if (n <= 0) return 0;
  // The modulo is taken unsigned, so the result cannot be negative: an output of 17 with n = 5
  // gives 2.
  return static_cast<int>(State().Generator() % static_cast<unsigned>(n));
}

void SetSeedSource(std::function<unsigned()> source) { State().SeedSource = std::move(source); }
unsigned LastSeed() { return State().Seed; }
std::uint32_t RandomState() {
  // Drawing a number advances the generator, so a copy is drawn from.
  std::mt19937 copy = State().Generator;
  return static_cast<std::uint32_t>(copy());
}

}  // namespace platform
