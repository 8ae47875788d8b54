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
// How many numbers the generator has given since its seed: with the seed,
// this fixes its state.
std::uint64_t RandomDraws();

}  // namespace platform
