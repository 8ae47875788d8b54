// Every level of the game is finished by its stored solution, played through
// the real tick from the main menu, level after level as one game, at each game
// speed; the game then runs through the ending and the end screen back to the
// menu, and the record file holds the finished game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

constexpr int OutroTicksAtMost = 4000;  // the text scroll and the bogeyman take 3458

std::vector<levels::Level> GameLevels() {
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(TARVIK_LEVELS_DIR))
    if (entry.path().extension() == ".lvl") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  std::vector<levels::Level> result;
  for (const std::string& file : files) result.push_back(levels::LoadLevelFile(file));
  return result;
}

std::string RecordBytes(const std::string& name, std::int32_t level, std::int32_t score) {
  std::string out;
  auto put = [&out](std::int32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(char((std::uint32_t(v) >> shift) & 0xFF));
  };
  put(std::int32_t(name.size() + 1));
  out += name;
  out.push_back('\0');
  put(level);
  put(score);
  return out;
}

// Movement does not depend on pixels: without pictures, and without a back
// buffer to draw into and present, a tick draws nothing and the whole game
// replays in seconds.
const Pictures& NoPictures() {
  static const Pictures none;
  return none;
}

class WholeGame : public ::testing::TestWithParam<int> {};

TEST_P(WholeGame, EveryLevelIsFinishedByItsSolutionThenTheEndingLeadsBackToTheMenu) {
  const int speed = GetParam();
  const std::vector<levels::Level> game = GameLevels();
  ASSERT_GE(game.size(), 15u);
  ScratchDir dir;
  dir.Write("Levels.dat", levels::LevelsFileBytes(game));
  dir.Write("Rec.dat", levels::StartingRecordBytes());
  TestGame t(NoPictures());
  t.Start();
  t->BackBuffer.SetSize(0, 0);
  t->Speed = speed;
  t.Tick({VK_RETURN});  // the star starts on "new game"
  ASSERT_EQ(t->GameMode, ModePlay);

  // Each solution is held tick by tick and must reach the exit in its last
  // tick, with no life lost and energy never below zero.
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
      ASSERT_GE(t->Lives, lives) << "lost a life at tick " << tick << " near cell " << t->Player.CellX << ","
                                 << t->Player.CellY;
      ASSERT_GE(t->Player.Energy, 0) << "ran out of energy at tick " << tick;
    }
    if (k + 1 < game.size()) {
      ASSERT_EQ(t->CurrentLevel, int(k + 1)) << "the solution ends in cell " << t->Player.CellX << ","
                                             << t->Player.CellY << ", not on the exit";
      ASSERT_EQ(t->GameMode, ModePlay);
    }
  }
  ASSERT_EQ(t->GameMode, ModeOutro) << "the last solution does not reach the exit";
  const std::int32_t lastLevel = std::int32_t(game.size()) - 1;
  EXPECT_EQ(t->CurrentLevel, lastLevel);
  // 100 for each exit and 500 more for the last; pickups and creatures add to it.
  const std::int32_t score = t->Score;
  EXPECT_GE(score, 100 * std::int32_t(game.size()) + 500);

  int outroTicks = 0;
  while (t->GameMode == ModeOutro && outroTicks < OutroTicksAtMost) {
    t.Tick();
    ++outroTicks;
  }
  ASSERT_EQ(t->GameMode, ModeEndScreen) << "after " << outroTicks << " ticks of the ending";
  t.Ticks(10);
  EXPECT_EQ(t->GameMode, ModeEndScreen) << "the end screen waits for Escape";
  t.Tick({VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModeMenu);
  t.Tick();
  EXPECT_EQ(t->GameMode, ModeMenu);

  EXPECT_EQ(dir.Read("Rec.dat"), RecordBytes("Qen", lastLevel, score));
  EXPECT_EQ(t->RecordScore, score);
}

INSTANTIATE_TEST_SUITE_P(Speeds, WholeGame, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Speed" + std::to_string(info.param); });

}  // namespace
