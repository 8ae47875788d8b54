// Every level of the game is finished by its stored solution, played through
// the real tick from the main menu, level after level, at each game speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Keys.h"
#include "tests/support/TestGame.h"
#include "tools/levelc/LevelBytes.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelc/Solution.h"

namespace {

namespace fs = std::filesystem;
using platform::VK_ESCAPE;
using platform::VK_RETURN;

std::vector<levels::Level> GameLevels() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(TARVIK_LEVELS_DIR))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<levels::Level> result;
  for (const std::string& file : files) result.push_back(levels::LoadLevelFile(file));
  return result;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

// One whole game from the menu: each level's solution is held tick by tick and
// must reach the exit in its last tick, with no life lost and energy never
// below zero; the last exit starts the ending.
TEST_P(EveryLevel, IsFinishedByItsSolutionInOneGame) {
  const int speed = GetParam();
  const std::vector<levels::Level> game = GameLevels();
  ASSERT_GE(game.size(), 1u);
  ScratchDir dir;
  dir.Write("Levels.dat", levels::LevelsFileBytes(game));
  dir.Write("Rec.dat", levels::StartingRecordBytes());
  TestGame t;
  t.Start();
  t->Speed = speed;
  t.Tick({VK_RETURN});  // the star stands on "new game"
  ASSERT_EQ(t->GameMode, ModePlay);

  for (std::size_t k = 0; k < game.size(); ++k) {
    const levels::Level& level = game[k];
    SCOPED_TRACE(level.File + " at speed " + std::to_string(speed));
    const levels::SolutionText* solution = level.SolutionFor(speed);
    ASSERT_NE(solution, nullptr) << "no solution";
    const std::vector<int> keys = levels::ExpandMoves(
        levels::ParseMoves(level.File, solution->Moves, solution->Line, solution->Column), speed);
    ASSERT_EQ(t->CurrentLevel, int(k));
    const int lives = t->Lives;
    for (std::size_t tick = 0; tick < keys.size(); ++tick) {
      ASSERT_EQ(t->CurrentLevel, int(k)) << "left the level early, at tick " << tick;
      if (keys[tick]) t.Tick({keys[tick]}); else t.Tick();
      ASSERT_GE(t->Lives, lives) << "lost a life at tick " << tick << " in cell " << t->Player.CellX << ","
                                 << t->Player.CellY;
      ASSERT_GE(t->Player.Energy, 0) << "ran out of energy at tick " << tick;
    }
    if (k + 1 < game.size()) {
      ASSERT_EQ(t->CurrentLevel, int(k + 1)) << "the solution ends in cell " << t->Player.CellX << ","
                                             << t->Player.CellY << ", not on the exit";
      ASSERT_EQ(t->GameMode, ModePlay);
    } else {
      ASSERT_EQ(t->GameMode, ModeOutro) << "the last solution does not reach the exit";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, EveryLevel, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Speed" + std::to_string(info.param); });

}  // namespace
