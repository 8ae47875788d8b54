#include "platform/Random.h"

#include <ctime>
#include <random>

namespace platform {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(0);
  return generator;
}
}  // namespace

void SeedRandom() { SeedRandomWith(static_cast<unsigned>(std::time(nullptr))); }
void SeedRandomWith(unsigned seed) { Generator().seed(seed); }

int RandomBelow(int n) {
  if (n <= 0) return 0;
  return static_cast<int>(Generator()() % static_cast<unsigned>(n));
}

}  // namespace platform
