#pragma once
// A platform without a screen, for tests, tools, fuzzers and --verify: keys
// are set by the caller, sounds, messages, URLs and modal showings are
// recorded, and a modal window runs a script the caller supplies.
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class HeadlessPlatform : public Platform {
 public:
  struct SoundCall {
    SoundCue Cue;
    bool Sync;
    bool operator==(const SoundCall&) const = default;
    // "exit.wav sync": what a failing test shows.
    friend std::ostream& operator<<(std::ostream& out, const SoundCall& call) {
      return out << call.Cue.File << (call.Sync ? " sync" : " async");
    }
  };
  struct ModalShowing {
    ui::Form* ShownForm;
    bool TimerEnabled;  // the timer's state when the window came up
  };

  // What the test controls.
  std::set<int> Keys;                 // keys held down
  Size Screen{1024, 768};
  // Called once per turn of a modal loop, before the timer's tick of that turn;
  // it closes the window by setting ModalResult. Without a script a modal window
  // closes at once, before any tick.
  std::function<void(ui::Form&, int turn)> OnModalTurn;
  int MaxModalTurns = 100000;
  // Called as each sound starts, so a test can see the state of that moment.
  std::function<void(const SoundCue& cue, bool sync)> OnSound;
  // The window's close, as the player or the system asks for it.
  bool CloseAsked = false;

  // What the game did.
  std::vector<SoundCall> Sounds;
  std::vector<std::string> Messages;
  std::vector<std::string> Urls;
  std::vector<ModalShowing> Modals;
  Cursor CurrentCursor = Cursor::Default;
  Rect GameBoxPlace;
  bool GameWindowOpen = false;
  bool GameWindowClosed = false;
  int Presents = 0;
  Canvas LastFrame;

  Size ScreenSize() override { return Screen; }
  void OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) override;
  void Present(const Canvas& frame) override;
  void SetCursor(Cursor cursor) override { CurrentCursor = cursor; }
  void CloseGameWindow() override { GameWindowClosed = true; }
  bool KeyDown(int vk) override { return Keys.count(vk) != 0; }
  // Delivers ticks while the timer is enabled, until the window closes or
  // `maxTicks` ticks have run.
  void RunMessageLoop() override { RunTicks(1 << 30); }
  int RunTicks(int maxTicks);
  bool ServeWindow() override { return !CloseAsked; }
  void ShowModal(ui::Form& form) override;
  void PlaySound(const SoundCue& cue, bool sync) override {
    Sounds.push_back({cue, sync});
    if (OnSound) OnSound(cue, sync);
  }
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  void OpenUrl(const std::string& url) override { Urls.push_back(url); }

  GameWindowEvents* Events = nullptr;
};

}  // namespace platform
