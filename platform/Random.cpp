#include "platform/Random.h"

#include <ctime>
#include <random>

namespace platform {
namespace {
struct Source {
  std::mt19937 Generator{0};
  unsigned Seed = 0;
  std::uint64_t Draws = 0;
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
  State().Draws = 0;
}

int RandomBelow(int n) {
  if (n <= 0) return 0;
  ++State().Draws;
  return static_cast<int>(State().Generator() % static_cast<unsigned>(n));
}

void SetSeedSource(std::function<unsigned()> source) { State().SeedSource = std::move(source); }
unsigned LastSeed() { return State().Seed; }
std::uint64_t RandomDraws() { return State().Draws; }

}  // namespace platform
