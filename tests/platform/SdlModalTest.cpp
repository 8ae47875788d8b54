#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Keys.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/platform/SdlTestEnv.h"
#include "ui/Form.h"
#include "ui/MessageForm.h"

using namespace platform;
using namespace ui;

namespace {

// A window that writes down what reaches it and closes on Escape.
class Probe : public Form {
 public:
  Probe(int w, int h) {
    ClientWidth = w;
    ClientHeight = h;
  }
  std::vector<std::string> Log;
  std::function<void(int vk)> OnKey;
  std::function<void()> OnShown;  // input for the window is made once it is up

  void Shown() override {
    if (OnShown) OnShown();
  }

  void KeyDown(int vk, bool shift, bool ctrl) override {
    Log.push_back("key " + std::to_string(vk) + (shift ? " shift" : "") + (ctrl ? " ctrl" : ""));
    if (OnKey) OnKey(vk);
    if (vk == VK_ESCAPE) ModalResult = mrOk;
  }
  void TextInput(const std::string& utf8) override { Log.push_back("text " + utf8); }
  void MouseMove(int x, int y) override { Log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); }
  void MouseDown(int x, int y) override { Log.push_back("down " + std::to_string(x) + "," + std::to_string(y)); }
  void MouseUp(int x, int y) override { Log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
  void Paint(Canvas& canvas) override {
    Form::Paint(canvas);
    ++Paints;
  }
  int Paints = 0;
};

struct NoGameEvents : GameWindowEvents {
  std::vector<std::string> Log;
  void GameBoxMouseMove(int x, int y) override { Log.push_back("box " + std::to_string(x) + "," + std::to_string(y)); }
  void Im_FonMouseMove(int x, int y) override { Log.push_back("fon " + std::to_string(x) + "," + std::to_string(y)); }
  void GameBoxClick() override { Log.push_back("click"); }
};

// A key event as the system sends it; `repeat`: the key was already down.
void PushKey(SDL_Scancode scancode, bool repeat = false, Uint32 type = SDL_KEYDOWN) {
  SDL_Event e{};
  e.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
  SDL_PushEvent(&e);
}

void PushKeyUp(SDL_Scancode scancode) { PushKey(scancode, false, SDL_KEYUP); }

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

// The mouse events pushed here are in screen pixels, which are the logical
// pixels at x1; the dummy display (1024 x 768) would otherwise be shown crisp at x1.28.
DisplaySettings AtOne() {
  DisplaySettings settings;
  settings.Scale = DisplaySettings::Scaling::Fixed;
  settings.Factor = 1;
  return settings;
}

class SdlBackend : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    std::string error;
    platform_ = CreateSdlPlatform(AtOne(), &error);
    ASSERT_NE(platform_, nullptr) << error;
    screen_ = platform_->ScreenSize();
    box_ = {screen_.Width / 2 - 400, screen_.Height / 2 - 300, screen_.Width / 2 + 400, screen_.Height / 2 + 300};
    platform_->OpenGameWindow(events_, box_);
    timer_.OnTimer = [this] {
      ++ticks_;
      if (onTick_) onTick_();
    };
    platform_->SetTimer(&timer_);
  }

  std::unique_ptr<Platform> platform_;
  Size screen_;
  Rect box_;
  NoGameEvents events_;
  Timer timer_;
  int ticks_ = 0;
  std::function<void()> onTick_;
};

}  // namespace

TEST_F(SdlBackend, ModalWindowKeepsTheTimerTicking) {
  Probe form(100, 60);
  timer_.Enabled = true;
  onTick_ = [&] {
    EXPECT_TRUE(form.Visible);
    if (ticks_ == 3) form.ModalResult = mrOk;
  };
  platform_->ShowModal(form);
  EXPECT_EQ(ticks_, 3);
  EXPECT_FALSE(form.Visible);
  EXPECT_GT(form.Paints, 0);  // drawn over the game window
}

TEST_F(SdlBackend, ModalWindowDeliversNoTicksWhileTheTimerIsOff) {
  Probe form(100, 60);
  timer_.Enabled = false;
  // Ten tick periods pass before the window is closed.
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    PushKey(SDL_SCANCODE_ESCAPE);
  });
  platform_->ShowModal(form);
  closer.join();
  EXPECT_EQ(ticks_, 0);
  EXPECT_EQ(form.ModalResult, mrOk);
}

TEST_F(SdlBackend, RefusesToShowAVisibleWindow) {
  Probe form(10, 10);
  form.Visible = true;
  EXPECT_THROW(platform_->ShowModal(form), std::logic_error);
}

TEST_F(SdlBackend, InputGoesToTheTopmostWindow) {
  Probe outer(200, 100), inner(80, 40);
  // Enter opens the inner window, whose loop takes A and Escape; then B and the
  // last Escape go to the outer one again.
  outer.OnShown = [] { PushKey(SDL_SCANCODE_KP_ENTER); };
  inner.OnShown = [] {
    PushKey(SDL_SCANCODE_A);
    PushKey(SDL_SCANCODE_ESCAPE);
  };
  outer.OnKey = [&](int vk) {
    if (vk != VK_RETURN) return;
    platform_->ShowModal(inner);
    PushKey(SDL_SCANCODE_B);
    PushKey(SDL_SCANCODE_ESCAPE);
  };
  platform_->ShowModal(outer);
  EXPECT_EQ(inner.Log, (std::vector<std::string>{"key 65", "key 27"}));
  EXPECT_EQ(outer.Log, (std::vector<std::string>{"key 13", "key 66", "key 27"}));
}

TEST_F(SdlBackend, KeysPressedBeforeAWindowCameUpAreNotItsOwn) {
  Probe form(100, 60);
  PushKey(SDL_SCANCODE_ESCAPE);  // would close it at once
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "x", sizeof text.text.text);
  SDL_PushEvent(&text);
  timer_.Enabled = true;
  onTick_ = [&] {
    if (ticks_ == 3) form.ModalResult = mrOk;
  };
  platform_->ShowModal(form);
  EXPECT_TRUE(form.Log.empty());
  EXPECT_EQ(ticks_, 3);
}

// A key held since before the window came up repeats into it; those repeats
// are not its own, until the key is let go and pressed again.
TEST_F(SdlBackend, KeysHeldFromBeforeAWindowDoNotRepeatIntoIt) {
  Probe form(100, 60);
  form.OnShown = [] {
    PushKey(SDL_SCANCODE_RETURN, true);
    PushKeyUp(SDL_SCANCODE_RETURN);
    PushKey(SDL_SCANCODE_RETURN);
    PushKey(SDL_SCANCODE_B);
    PushKey(SDL_SCANCODE_B, true);  // pressed here: its repeats are the window's
    PushKey(SDL_SCANCODE_A, true);
    PushKey(SDL_SCANCODE_ESCAPE);
  };
  platform_->ShowModal(form);
  EXPECT_EQ(form.Log, (std::vector<std::string>{"key 13", "key 66", "key 66", "key 27"}));
}

TEST_F(SdlBackend, ModalWindowGetsTextAndMouseInItsOwnCoordinates) {
  Probe form(120, 80);
  const int left = (screen_.Width - 120) / 2, top = (screen_.Height - 80) / 2;
  form.OnShown = [&] {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ёж", sizeof text.text.text);
    SDL_PushEvent(&text);
    PushMouse(SDL_MOUSEMOTION, left + 5, top + 7);
    PushMouse(SDL_MOUSEMOTION, 2, 2);  // outside the window: not its business
    PushMouse(SDL_MOUSEBUTTONDOWN, left + 10, top + 20);
    PushMouse(SDL_MOUSEBUTTONUP, left + 11, top + 21);
    PushKey(SDL_SCANCODE_ESCAPE);
  };
  platform_->ShowModal(form);
  EXPECT_EQ(form.Log, (std::vector<std::string>{"text ёж", "move 5,7", "down 10,20", "up 11,21", "key 27"}));
  EXPECT_TRUE(events_.Log.empty());  // the game window hears nothing while a window is up
}

TEST_F(SdlBackend, GameWindowMouseOverPlayAreaAndBackdrop) {
  PushMouse(SDL_MOUSEMOTION, box_.Left + 10, box_.Top + 20);
  PushMouse(SDL_MOUSEMOTION, box_.Left - 1, box_.Top);
  PushMouse(SDL_MOUSEBUTTONDOWN, box_.Left + 5, box_.Top + 5);
  PushMouse(SDL_MOUSEBUTTONUP, box_.Left + 6, box_.Top + 6);     // a click
  PushMouse(SDL_MOUSEBUTTONDOWN, box_.Left - 5, box_.Top + 5);
  PushMouse(SDL_MOUSEBUTTONUP, box_.Left + 6, box_.Top + 6);     // pressed outside: no click
  PushMouse(SDL_MOUSEBUTTONDOWN, box_.Left + 5, box_.Top + 5);
  PushMouse(SDL_MOUSEBUTTONUP, box_.Right + 1, box_.Top + 6);    // released outside: no click
  timer_.Enabled = true;
  onTick_ = [&] { platform_->CloseGameWindow(); };
  platform_->RunMessageLoop();
  EXPECT_EQ(events_.Log, (std::vector<std::string>{"box 10,20", "fon " + std::to_string(box_.Left - 1) + "," +
                                                                     std::to_string(box_.Top),
                                                   "click"}));
  EXPECT_EQ(ticks_, 1);
}

TEST_F(SdlBackend, ClosingTheGameEndsTheModalWindowsUnderIt) {
  Probe form(50, 50);
  timer_.Enabled = true;
  onTick_ = [&] { platform_->CloseGameWindow(); };
  platform_->ShowModal(form);
  EXPECT_NE(form.ModalResult, mrNone);
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(ticks_, 1);
}

// A replay runs no message loop: between its ticks ServeWindow answers the
// window's own events (the full-screen switch, the close) and drops the
// player's input.
TEST_F(SdlBackend, ServeWindowAnswersTheWindowAndDropsThePlayersInput) {
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  const auto fullScreen = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0; };
  const bool atStart = fullScreen();

  PushKey(SDL_SCANCODE_F11);
  EXPECT_TRUE(platform_->ServeWindow());
  EXPECT_NE(fullScreen(), atStart) << "F11";
  SDL_Event altEnter{};
  altEnter.type = SDL_KEYDOWN;
  altEnter.key.state = SDL_PRESSED;
  altEnter.key.keysym.scancode = SDL_SCANCODE_RETURN;
  altEnter.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&altEnter);
  EXPECT_TRUE(platform_->ServeWindow());
  EXPECT_EQ(fullScreen(), atStart) << "Alt+Enter";

  PushMouse(SDL_MOUSEMOTION, box_.Left + 10, box_.Top + 10);
  PushMouse(SDL_MOUSEBUTTONDOWN, box_.Left + 10, box_.Top + 10);
  PushMouse(SDL_MOUSEBUTTONUP, box_.Left + 10, box_.Top + 10);
  EXPECT_TRUE(platform_->ServeWindow());
  EXPECT_TRUE(events_.Log.empty());
  EXPECT_FALSE(SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) << "the queue is left with events";

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(platform_->ServeWindow());
  EXPECT_FALSE(platform_->ServeWindow()) << "a closed window stays closed";
}

TEST(SdlNoDisplay, SaysSoInsteadOfCrashing) {
  struct SavedEnv {
    const char* Name;
    std::string Value;
    bool Set;
  } saved[] = {{"DISPLAY", "", false}, {"WAYLAND_DISPLAY", "", false}, {"SDL_VIDEODRIVER", "", false}};
  for (SavedEnv& s : saved) {
    if (const char* v = std::getenv(s.Name)) s = {s.Name, v, true};
    unsetenv(s.Name);
  }
  // In plain English, or in the words the settings give.
  std::string error;
  EXPECT_EQ(CreateSdlPlatform(&error), nullptr);
  EXPECT_NE(error.find("display"), std::string::npos) << error;
  DisplaySettings worded;
  worded.DescribeFault = [](DisplayFault fault, const std::string& detail) {
    return "fault " + std::to_string(int(fault)) + ": " + detail;
  };
  EXPECT_EQ(CreateSdlPlatform(worded, &error), nullptr);
  EXPECT_EQ(error, "fault 0: ");
  for (const SavedEnv& s : saved)
    if (s.Set) setenv(s.Name, s.Value.c_str(), 1);
}

namespace {

// The SDL windows open now (SDL numbers them from 1 after each start).
std::vector<Uint32> OpenWindows() {
  std::vector<Uint32> ids;
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_GetWindowFromID(id)) ids.push_back(id);
  return ids;
}

}  // namespace

// A window opened at once is the game's window later: one window all along,
// and once the game places its play area the mouse lands where it does in a
// window opened with the game.
TEST(SdlWindowAtOnce, IsTheGameWindowWithItsPlayArea) {
  UseDummyDrivers();
  for (const bool atOnce : {false, true}) {
    SCOPED_TRACE(atOnce ? "opened at once" : "opened with the game");
    DisplaySettings settings = AtOne();
    settings.OpenAtOnce = atOnce;
    std::string error;
    std::unique_ptr<Platform> platform = CreateSdlPlatform(settings, &error);
    ASSERT_NE(platform, nullptr) << error;
    const std::vector<Uint32> before = OpenWindows();
    EXPECT_EQ(before.size(), atOnce ? 1u : 0u);
    // Its first events (shown, exposed) are served while the game loads: the
    // play area's place must not wait for another of them.
    EXPECT_TRUE(platform->ServeWindow());

    const Size screen = platform->ScreenSize();
    const Rect box{screen.Width / 2 - 400, screen.Height / 2 - 300, screen.Width / 2 + 400, screen.Height / 2 + 300};
    NoGameEvents events;
    platform->OpenGameWindow(events, box);
    const std::vector<Uint32> after = OpenWindows();
    ASSERT_EQ(after.size(), 1u);
    if (atOnce) {
      EXPECT_EQ(after, before) << "the game got a second window";
    }

    PushMouse(SDL_MOUSEMOTION, box.Left + 10, box.Top + 20);
    PushMouse(SDL_MOUSEMOTION, box.Left - 1, box.Top);
    Timer timer;
    timer.OnTimer = [&] { platform->CloseGameWindow(); };
    timer.Enabled = true;
    platform->SetTimer(&timer);
    platform->RunMessageLoop();
    EXPECT_EQ(events.Log, (std::vector<std::string>{"box 10,20", "fon " + std::to_string(box.Left - 1) + "," +
                                                                     std::to_string(box.Top)}));
  }
}

namespace {

void Click(int x, int y) {
  PushMouse(SDL_MOUSEMOTION, x, y);
  PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
  PushMouse(SDL_MOUSEBUTTONUP, x, y);
}

}  // namespace

// An error inside a tick comes up as a message in the game window: the game
// stands still under it (no tick), nothing reaches the window under it, and
// only its OK closes it (Enter, Space, Escape or a click); then the game goes on.
TEST_F(SdlBackend, AnErrorInATickHoldsTheGameUntilItsMessageIsClosed) {
  const std::string text = "the tick failed";
  // The platform puts the message in the middle of the screen.
  const MessageForm shape(text);
  const int left = (screen_.Width - shape.Width()) / 2, top = (screen_.Height - shape.Height()) / 2;
  const Rect ok = shape.PlaceOf(shape.OK);
  const int okX = left + (ok.Left + ok.Right) / 2, okY = top + (ok.Top + ok.Bottom) / 2;
  const Rect words = shape.PlaceOf(shape.Text);
  using Input = std::function<void()>;
  struct Case {
    const char* what;
    Input early;    // must leave the message up
    Input closing;  // closes it
  } cases[] = {
      {"Enter", nullptr, [] { PushKey(SDL_SCANCODE_RETURN); }},
      {"Escape", nullptr, [] { PushKey(SDL_SCANCODE_ESCAPE); }},
      {"Space", nullptr, [] { PushKey(SDL_SCANCODE_SPACE); }},
      {"a click on OK", nullptr, [&] { Click(okX, okY); }},
      {"a key of no use, then Enter", [] { PushKey(SDL_SCANCODE_A); }, [] { PushKey(SDL_SCANCODE_RETURN); }},
      {"a click on the words, then Escape", [&] { Click(left + words.Left + 3, top + words.Top + 3); },
       [] { PushKey(SDL_SCANCODE_ESCAPE); }},
      {"a click beside the message, then a click on OK", [&] { Click(left - 5, top + 5); }, [&] { Click(okX, okY); }},
  };
  using Clock = std::chrono::steady_clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Probe dialog(60, 40);  // the window whose loop the tick ran in
    std::vector<Clock::time_point> at;
    std::atomic<bool> failed{false};
    ticks_ = 0;
    onTick_ = [&] {
      at.push_back(Clock::now());
      if (ticks_ == 2) {
        failed = true;
        throw std::runtime_error(text);
      }
      if (ticks_ == 4) dialog.ModalResult = mrOk;
    };
    std::thread player([&] {
      while (!failed) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (c.early) c.early();
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      c.closing();
    });
    timer_.Enabled = true;
    platform_->ShowModal(dialog);
    player.join();
    ASSERT_EQ(at.size(), 4u);
    EXPECT_GE(at[2] - at[1], std::chrono::milliseconds(300)) << "a tick ran under the message";
    EXPECT_TRUE(dialog.Log.empty());
    EXPECT_TRUE(events_.Log.empty());
  }
}

// The window's close (SIGTERM comes to SDL as one) ends the game at once,
// message or not.
TEST_F(SdlBackend, ClosingTheGameUnderAMessageEndsIt) {
  onTick_ = [&] {
    if (ticks_ == 2) throw std::runtime_error("the tick failed");
  };
  std::thread closer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  timer_.Enabled = true;
  platform_->RunMessageLoop();
  closer.join();
  EXPECT_EQ(ticks_, 2);
}
