// A game controller through SDL's virtual joystick: no hardware needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "platform/Keys.h"
#include "platform/sdl/SdlPlatform.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "tests/platform/SdlTestEnv.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace ui;

namespace {

constexpr int GameKeys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_P, VK_F10};

// A pad plugged in through SDL's virtual joystick, with the standard layout.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tarvik test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
  }
  ~VirtualPad() { Unplug(); }

  bool Plugged() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
  }
  void Axis(SDL_GameControllerAxis axis, int value) { SDL_JoystickSetVirtualAxis(joystick_, axis, Sint16(value)); }
  void Release() {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) Button(SDL_GameControllerButton(b), false);
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) Axis(SDL_GameControllerAxis(a), 0);
  }
  void Unplug() {
    if (!joystick_) return;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index_);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

struct NoGameEvents : GameWindowEvents {
  void GameBoxMouseMove(int, int) override {}
  void Im_FonMouseMove(int, int) override {}
  void GameBoxClick() override {}
};

// The real SDL platform on the dummy drivers, run by its own message loop: each
// timer tick calls the script with the tick's number, and the script ends the
// loop by closing the window.
class PadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    // A window on the dummy driver never has the focus, and SDL keeps pad input
    // from windows without it.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    std::string error;
    platform_ = CreateSdlPlatform(&error);
    ASSERT_NE(platform_, nullptr) << error;
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad_->Plugged()) << SDL_GetError();
  }
  void TearDown() override {
    pad_.reset();
    platform_.reset();
  }

  // The keys the platform answers as held at this moment.
  std::vector<int> HeldKeys() {
    std::vector<int> held;
    for (int vk : GameKeys)
      if (platform_->KeyDown(vk)) held.push_back(vk);
    return held;
  }

  // Runs the message loop with `timer` ticking `script` until it closes the window.
  void Run(Timer& timer, std::function<void(int tick)> script) {
    int tick = 0;
    auto inner = timer.OnTimer;
    timer.OnTimer = [&, inner] {
      script(tick++);
      if (inner) inner();
    };
    timer.Enabled = true;
    platform_->SetTimer(&timer);
    platform_->RunMessageLoop();
  }

  std::unique_ptr<Platform> platform_;
  std::unique_ptr<VirtualPad> pad_;
};

}  // namespace

TEST_F(PadTest, ButtonsAndStickHoldTheGamesKeys) {
  NoGameEvents events;
  platform_->OpenGameWindow(events, {0, 0, 800, 600});
  struct Case {
    const char* what;
    std::function<void(VirtualPad&)> set;
    std::vector<int> held;
  } cases[] = {
      {"nothing", [](VirtualPad&) {}, {}},
      {"d-pad left", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true); }, {VK_LEFT}},
      {"d-pad right", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); }, {VK_RIGHT}},
      {"d-pad up", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true); }, {VK_UP}},
      {"d-pad down", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); }, {VK_DOWN}},
      {"A", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_A, true); }, {VK_RETURN}},
      {"B", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_B, true); }, {VK_ESCAPE}},
      {"Back", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_BACK, true); }, {VK_ESCAPE}},
      {"Start", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_START, true); }, {VK_P}},
      {"Y", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_Y, true); }, {VK_F10}},
      {"X is no key", [](VirtualPad& p) { p.Button(SDL_CONTROLLER_BUTTON_X, true); }, {}},
      {"stick far left", [](VirtualPad& p) { p.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768); }, {VK_LEFT}},
      {"stick far right", [](VirtualPad& p) { p.Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767); }, {VK_RIGHT}},
      {"stick up", [](VirtualPad& p) { p.Axis(SDL_CONTROLLER_AXIS_LEFTY, -20000); }, {VK_UP}},
      {"stick down", [](VirtualPad& p) { p.Axis(SDL_CONTROLLER_AXIS_LEFTY, 20000); }, {VK_DOWN}},
      {"stick inside the dead zone",
       [](VirtualPad& p) {
         p.Axis(SDL_CONTROLLER_AXIS_LEFTX, 8000);
         p.Axis(SDL_CONTROLLER_AXIS_LEFTY, -8000);
       },
       {}},
      {"stick diagonal", [](VirtualPad& p) {
         p.Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
         p.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
       },
       {VK_RIGHT, VK_DOWN}},
      {"right stick is no key", [](VirtualPad& p) { p.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767); }, {}},
  };
  Timer timer;
  std::vector<std::vector<int>> seen;
  // The first ticks let the plug-in event arrive; then one case per tick.
  constexpr int FirstCaseTick = 2;
  Run(timer, [&](int tick) {
    const int i = tick - FirstCaseTick;
    if (i >= 0 && i < int(std::size(cases))) {
      pad_->Release();
      cases[i].set(*pad_);
      seen.push_back(HeldKeys());
    }
    if (i + 1 >= int(std::size(cases))) platform_->CloseGameWindow();
  });
  ASSERT_EQ(seen.size(), std::size(cases));
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cases[i].held) << cases[i].what;
}

TEST_F(PadTest, TheOptionsDialogCanBeFinishedWithThePadAlone) {
  NoGameEvents events;
  platform_->OpenGameWindow(events, {0, 0, 800, 600});
  TFOpcii options;
  // Down to the speed, right to "быстрая", down to "Готово", A presses it.
  const std::vector<SDL_GameControllerButton> presses = {
      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_A};
  Timer timer;
  timer.Enabled = true;
  int tick = 0;
  timer.OnTimer = [&] {
    // Press on even ticks, release on odd ones: one button event each.
    const int step = tick / 2;
    if (step < int(presses.size())) pad_->Button(presses[step], tick % 2 == 0);
    if (++tick > 100) options.ModalResult = 99;  // a pad that never finishes fails below
  };
  platform_->SetTimer(&timer);
  platform_->ShowModal(options);
  EXPECT_EQ(options.ModalResult, mrOk);
  EXPECT_FALSE(options.RB_N.Checked);
  EXPECT_TRUE(options.RB_B.Checked);
  EXPECT_FALSE(options.RB_S.Checked);
  EXPECT_EQ(options.E_Name.Text, "Qen");  // the pad typed nothing
  EXPECT_EQ(options.ActiveControl, &options.Button1);
}

// The menu, a game, pause and a pad pulled out in the middle of a move, on the
// real game and the real platform.
TEST_F(PadTest, PlaysTheGameAndSurvivesBeingUnplugged) {
  ScratchDir dir;
  LevelText level;
  level.Rows(10, 10, {"SSSSSSSS", "S@0000ES", "SSSSSSSS"});
  WriteGameFiles(dir, {level});  // no Sound folder: every cue is silent and instant

  const Pictures& pictures = EmbeddedPictures();
  TFGame game(*platform_, pictures);
  game.FormCreate();
  TFOpcii options;
  TFReklama farewell(&pictures.Farewell);
  TFEto about(*platform_);
  game.FOpcii = &options;
  game.FReklama = &farewell;
  game.FEto = &about;
  platform_->OpenGameWindow(game, game.GameBox);

  struct Step {
    const char* what;
    std::function<void()> before;  // pad state for this tick
    std::function<bool()> after;   // what the tick must have done
  };
  const int startX = 11;
  std::vector<Step> steps = {
      {"plugged in", [] {}, [] { return true; }},
      {"d-pad down moves the star", [&] { pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true); },
       [&] { return game.StarY == 103; }},
      {"released", [&] { pad_->Release(); }, [&] { return game.StarY == 103; }},
      {"stick up moves it back", [&] { pad_->Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000); },
       [&] { return game.StarY == 55; }},
      {"released", [&] { pad_->Release(); }, [&] { return game.GameMode == ModeMenu; }},
      {"A starts a game", [&] { pad_->Button(SDL_CONTROLLER_BUTTON_A, true); },
       [&] { return game.GameMode == ModePlay; }},
      {"released", [&] { pad_->Release(); }, [&] { return game.Player.State == Stand; }},
      {"Start pauses", [&] { pad_->Button(SDL_CONTROLLER_BUTTON_START, true); },
       [&] { return game.Paused == 1; }},
      {"released", [&] { pad_->Release(); }, [&] { return game.Paused == 1; }},
      {"right does nothing while paused", [&] { pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); },
       [&] { return game.Player.State == Stand; }},
      {"Start goes on",
       [&] {
         pad_->Release();
         pad_->Button(SDL_CONTROLLER_BUTTON_START, true);
       },
       [&] { return game.Paused == 0 && game.Player.State == Stand; }},
      {"right starts a walk",
       [&] {
         pad_->Release();
         pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
       },
       [&] { return game.Player.State == MoveRight && game.Player.CellX == startX; }},
      {"still walking", [] {}, [&] { return game.Player.State == MoveRight; }},
      {"unplugged mid-move", [&] { pad_->Unplug(); }, [&] { return game.Player.State == MoveRight; }},
  };
  // After the unplug the move ends on the next cell and no other starts.
  int afterUnplug = 0;
  std::vector<std::string> failed;
  size_t next = 0;
  bool checkLast = false;  // the step set in the tick before waits for its check
  Run(game.Timer_Game, [&](int) {
    if (checkLast && !steps[next - 1].after()) failed.push_back(steps[next - 1].what);
    checkLast = next < steps.size();
    if (checkLast) {
      steps[next++].before();
      return;
    }
    if (++afterUnplug == 80) platform_->CloseGameWindow();
  });
  EXPECT_TRUE(failed.empty()) << failed.front();
  EXPECT_EQ(game.GameMode, ModePlay);
  EXPECT_EQ(game.Player.State, Stand);
  EXPECT_EQ(game.Player.CellX, startX + 1);
}

// A dialog closed with the pad's A (Enter in the menu) while A stays down: the
// menu does not take that A for another Enter, which would show the dialog
// again; once let go, A works as ever. No sound folder: the menu's sound after
// the dialog takes no time that could outlast the press.
TEST_F(PadTest, TheButtonThatClosesADialogDoesNothingMoreUntilLetGo) {
  ScratchDir dir;
  LevelText level;
  level.Rows(10, 10, {"SSSSSSSS", "S@0000ES", "SSSSSSSS"});
  WriteGameFiles(dir, {level});

  const Pictures& pictures = EmbeddedPictures();
  TFGame game(*platform_, pictures);
  game.FormCreate();
  TFOpcii options;
  TFReklama farewell(&pictures.Farewell);
  TFEto about(*platform_);
  game.FOpcii = &options;
  game.FReklama = &farewell;
  game.FEto = &about;
  platform_->OpenGameWindow(game, game.GameBox);

  // Tick by tick: the pad's state set before the game's tick runs.
  const auto a = [&](bool down) { pad_->Button(SDL_CONTROLLER_BUTTON_A, down); };
  const auto down = [&](bool held) { pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, held); };
  constexpr int ClosedAt = 8, HeldUntil = 20, PressedAgainAt = 22;
  std::vector<std::string> failed;
  int aboutShown = 0;
  Run(game.Timer_Game, [&](int tick) {
    const bool up = about.Visible;
    if (tick == 2 || tick == 4) down(true);
    if (tick == 3 || tick == 5) down(false);
    if (tick == 6) a(true);  // Enter on the about item: the box comes up
    if (tick == 7) {
      if (!up) failed.push_back("A did not show the about box");
      a(false);
    }
    if (tick == ClosedAt) a(true);  // presses its button, and stays down
    if (tick > ClosedAt && tick <= HeldUntil && up) aboutShown = tick;
    if (tick == HeldUntil) a(false);
    if (tick == PressedAgainAt) a(true);
    if (tick == PressedAgainAt + 1) {
      if (!up) failed.push_back("A pressed anew did not show the about box");
      platform_->CloseGameWindow();
    }
  });
  EXPECT_TRUE(failed.empty()) << failed.front();
  EXPECT_EQ(aboutShown, 0) << "the about box was up again at tick " << aboutShown << " with A still down";
  EXPECT_EQ(game.GameMode, ModeMenu);
}
