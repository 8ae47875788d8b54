// A machine without sound must keep the game's pace: a synchronous cue holds
// the game for its length even when nothing can be heard. Run through the real
// SDL backend by the xvfb_silent_pacing test, which starts Xvfb and sets
// TARVIK_REAL_X; xdotool presses the keys, the audio driver does not exist.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/RunGame.h"
#include "app/UTarvik.h"
#include "platform/sdl/SdlPlatform.h"
#include "screens/Menu.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// What the game showed after a tick.
struct TickState {
  int Mode = 0;
  int Level = 0;
  bool TimerOn = false;  // off once the game heads for its closing window
};

// Plays a game of `levels` one-cell levels in the real window, from the first
// level, with the committed cues and no sound device. Once the game has ticked
// a while, runs `xdotool ARGS`, lets the game go on for `afterMs`, then closes
// the window. Returns the state after every tick.
std::vector<TickState> PlaySilently(int levels, const std::string& xdotoolArgs, int afterMs) {
  ScratchDir dir;
  LevelText level;
  level.Rows(10, 10, {"SSSSS", "S@0ES", "SSSSS"});
  WriteGameFiles(dir, std::vector<LevelText>(levels, level));
  fs::copy(TARVIK_SOUND_DIR, dir.Path() / "Sound");

  setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
  std::string error;
  std::unique_ptr<Platform> platform = CreateSdlPlatform(&error);
  EXPECT_NE(platform, nullptr) << error;
  if (!platform) return {};

  std::vector<TickState> states;
  std::atomic<int> ticks = 0;
  std::thread presser;
  RunGame(*platform, [&](TFGame& game) {
    NewGame(game);
    game.Timer_Game.OnTimer = [&game, &states, &ticks] {
      game.Timer_GameTimer();
      states.push_back({game.GameMode, game.CurrentLevel, game.Timer_Game.Enabled});
      ++ticks;
    };
    presser = std::thread([&ticks, xdotoolArgs, afterMs] {
      while (ticks < 20) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_EQ(std::system(("xdotool mousemove 5 5 " + xdotoolArgs).c_str()), 0) << xdotoolArgs;
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  });
  presser.join();
  return states;
}

class SilentPacing : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("TARVIK_REAL_X")) GTEST_SKIP() << "needs the X server of the xvfb_silent_pacing test";
  }
};

}  // namespace

// Escape in play goes back to the menu; were it still held there, it would
// leave the program.
TEST_F(SilentPacing, OneEscapeInPlayStopsAtTheMenu) {
  const std::vector<TickState> states = PlaySilently(1, "keydown Escape sleep 0.15 keyup Escape", 1500);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().Mode, ModeMenu);
  EXPECT_TRUE(states.back().TimerOn) << "the closing window came up";
}

TEST_F(SilentPacing, OnePressOfTheLevelSkipSkipsOneLevel) {
  const std::vector<TickState> states =
      PlaySilently(20, "keydown F1 keydown F3 sleep 0.15 keyup F1 keyup F3", 1500);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().Mode, ModePlay);
  EXPECT_EQ(states.back().Level, 1);
}
