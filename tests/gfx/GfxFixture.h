#pragma once
// Shared by the drawing tests: the synthetic sheet, a game window holding it,
// and replays of the random generator.
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/UTarvik.h"
#include "platform/headless/Headless.h"
#include "platform/Random.h"
#include "tests/support/SyntheticSheet.h"

namespace gfxtest {

constexpr platform::Color Background = 0x203040;  // neither black nor a cell colour

// Built once: copying it is cheap next to drawing a sheet.
inline const Pictures& SheetPictures() {
  static const Pictures pictures = synthetic::WithSyntheticSheet();
  return pictures;
}
inline const platform::Canvas& Sheet() { return SheetPictures().ImSprite; }

// An 800 x 600 back buffer filled with Background.
inline platform::Canvas MakeTarget() { return platform::Canvas(PlayWidth, PlayHeight, Background); }

// A game window with the synthetic sheet and a back buffer filled with Background.
struct GameOnSheet {
  platform::HeadlessPlatform Platform;
  std::unique_ptr<TFGame> Game = std::make_unique<TFGame>(Platform, SheetPictures());
  GameOnSheet() { Game->BackBuffer = MakeTarget(); }
  TFGame& operator*() { return *Game; }
  TFGame* operator->() { return Game.get(); }
};

// The first seed from `from` on whose draws `wanted` holds; the generator is
// seeded with it on return.
inline unsigned SeedWhere(const std::function<bool()>& wanted, unsigned from = 1) {
  for (unsigned seed = from; seed < from + 100000; ++seed) {
    platform::SeedRandomWith(seed);
    if (wanted()) {
      platform::SeedRandomWith(seed);
      return seed;
    }
  }
  throw std::runtime_error("no seed gives the wanted draws");
}

// A large draw that tells whether two runs of the generator are at the same place.
inline int Probe() { return platform::RandomBelow(1 << 30); }

}  // namespace gfxtest
