#pragma once
// The SDL backend in tests: the dummy drivers, unless a test sets another.
#include <cstdlib>

inline void UseDummyDrivers() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}
