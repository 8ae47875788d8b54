#pragma once
// A game in play on levels drawn as text: the data files are written, start-up
// runs, and a game begins on level 0 the way the menu begins one.
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

struct PlayGame {
  explicit PlayGame(const std::vector<LevelText>& levels,
                    const Pictures& pictures = EmbeddedPictures(),
                    const std::string& record = RecordFile("Qen", 0, 10));

  ScratchDir Dir;
  TestGame T;

  void Tick(std::initializer_list<int> keys = {}) { T.Tick(keys); }
  void Ticks(int count, std::initializer_list<int> keys = {}) { T.Ticks(count, keys); }
  // Ticks with no key held until the hero stands; how many ticks that took.
  int TicksUntilStanding(int limit = 200);
  const std::vector<platform::HeadlessPlatform::SoundCall>& Sounds() const { return T.Platform.Sounds; }
  TFGame& operator*() { return *T; }
  TFGame* operator->() { return T.Game.get(); }
};

// A straight corridor on row 21 from column 10 to 18 with a floor under it, the
// hero starting at column 14; `row` replaces the corridor row when given.
LevelText Corridor(const std::string& row = "S000@000S");
