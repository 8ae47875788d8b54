// Keys through a real X server: run by the xvfb test (tests/xvfb/run.sh), which
// starts Xvfb and sets TARVIK_REAL_X. xdotool presses the keys.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/Keys.h"
#include "platform/sdl/SdlPlatform.h"
#include "ui/Form.h"

using namespace platform;
using namespace ui;

namespace {

struct Quiet : GameWindowEvents {
  void GameBoxMouseMove(int, int) override {}
  void Im_FonMouseMove(int, int) override {}
  void GameBoxClick() override {}
};

// Waits up to two seconds for the key to reach the wanted state.
bool Becomes(Platform& p, int vk, bool down) {
  for (int i = 0; i < 200; ++i) {
    if (p.KeyDown(vk) == down) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

void Xdotool(const std::string& args) {
  ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
}

}  // namespace

TEST(RealWindow, KeysReadTheirPhysicalState) {
  if (!std::getenv("TARVIK_REAL_X")) GTEST_SKIP() << "needs the X server of the xvfb test";
  std::string error;
  auto platform = CreateSdlPlatform(&error);
  ASSERT_NE(platform, nullptr) << error;
  const Size screen = platform->ScreenSize();
  Quiet events;
  platform->OpenGameWindow(events, {screen.Width / 2 - 400, screen.Height / 2 - 300, screen.Width / 2 + 400,
                                    screen.Height / 2 + 300});
  Xdotool("mousemove 5 5");
  struct Case {
    const char* Key;
    int Vk;
  } cases[] = {{"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Up", VK_UP}, {"Down", VK_DOWN},
               {"Escape", VK_ESCAPE}, {"p", VK_P}, {"F10", VK_F10}, {"F1", VK_F1},
               {"Return", VK_RETURN}, {"KP_Enter", VK_RETURN}};
  for (const Case& c : cases) {
    EXPECT_FALSE(platform->KeyDown(c.Vk)) << c.Key;
    Xdotool(std::string("keydown ") + c.Key);
    EXPECT_TRUE(Becomes(*platform, c.Vk, true)) << c.Key << " pressed";
    Xdotool(std::string("keyup ") + c.Key);
    EXPECT_TRUE(Becomes(*platform, c.Vk, false)) << c.Key << " released";
  }
  // Two keys held together are both down.
  Xdotool("keydown F1 keydown F3");
  EXPECT_TRUE(Becomes(*platform, VK_F1, true));
  EXPECT_TRUE(Becomes(*platform, VK_F3, true));
  Xdotool("keyup F1 keyup F3");
  EXPECT_TRUE(Becomes(*platform, VK_F3, false));
}

namespace {

// Stays up until Enter.
struct ClosesOnEnter : Form {
  ClosesOnEnter() {
    ClientWidth = 80;
    ClientHeight = 40;
  }
  void KeyDown(int vk, bool, bool) override {
    if (vk == VK_RETURN) ModalResult = mrOk;
  }
};

// True when the key reads as up at every look for the next half second.
bool StaysUp(Platform& p, int vk) {
  for (int i = 0; i < 50; ++i) {
    if (p.KeyDown(vk)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace

// Keys down as a window closes (the one that closed it, and any other) read
// as up for the game until they are let go; a key let go and pressed again,
// however quickly, is down again.
TEST(RealWindow, KeysDownAsAWindowClosesAreUpUntilLetGo) {
  if (!std::getenv("TARVIK_REAL_X")) GTEST_SKIP() << "needs the X server of the xvfb test";
  std::string error;
  auto platform = CreateSdlPlatform(&error);
  ASSERT_NE(platform, nullptr) << error;
  const Size screen = platform->ScreenSize();
  Quiet events;
  platform->OpenGameWindow(events, {screen.Width / 2 - 400, screen.Height / 2 - 300, screen.Width / 2 + 400,
                                    screen.Height / 2 + 300});
  Xdotool("mousemove 5 5");
  ClosesOnEnter dialog;
  Timer timer;
  int tick = 0;
  timer.OnTimer = [&] {
    if (++tick == 2) Xdotool("keydown Right keydown Return");
    if (tick > 400) dialog.ModalResult = 99;  // Enter never came: fails below
  };
  timer.Enabled = true;
  platform->SetTimer(&timer);
  platform->ShowModal(dialog);
  timer.Enabled = false;
  ASSERT_EQ(dialog.ModalResult, mrOk);
  EXPECT_TRUE(StaysUp(*platform, VK_RETURN)) << "Enter, held on after it closed the window";
  EXPECT_TRUE(StaysUp(*platform, VK_RIGHT)) << "Right, held as the window closed";
  // Let go and pressed again between two looks.
  Xdotool("keyup Return keydown Return");
  EXPECT_TRUE(Becomes(*platform, VK_RETURN, true)) << "Enter pressed anew";
  Xdotool("keyup Right");
  EXPECT_TRUE(Becomes(*platform, VK_RIGHT, false));
  Xdotool("keydown Right");
  EXPECT_TRUE(Becomes(*platform, VK_RIGHT, true)) << "Right pressed anew";
  Xdotool("keyup Right keyup Return");
  EXPECT_TRUE(Becomes(*platform, VK_RETURN, false));
}
