#pragma once
// The game's one pseudo-random generator, seeded once at start-up.
#include <cstdint>
#include <functional>

namespace platform {

// Seeds from the seed source: the calendar clock in whole seconds unless a
// replay has fixed it.
void SeedRandom();
// Seeds with a given value (tests, replays).
void SeedRandomWith(unsigned seed);
// Uniform in 0 .. n-1: the generator's non-negative output modulo n; 0 for n <= 0.
int RandomBelow(int n);

// Where SeedRandom takes its seed; an empty source puts the clock back.
void SetSeedSource(std::function<unsigned()> source);
// The last seed given to the generator.
unsigned LastSeed();
// A fingerprint of the generator's state: the number it would give next.
// Reading it leaves the generator as it was.
std::uint32_t RandomState();

}  // namespace platform
