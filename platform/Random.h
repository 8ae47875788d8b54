#pragma once
// The game's one pseudo-random generator, seeded once at start-up.
namespace platform {

// Seeds from the calendar clock in whole seconds.
void SeedRandom();
// Seeds with a given value (tests, replays).
void SeedRandomWith(unsigned seed);
// Uniform in 0 .. n-1: the generator's non-negative output modulo n; 0 for n <= 0.
int RandomBelow(int n);

}  // namespace platform
