#pragma once
// Recording and replaying a game at the platform boundary. The recorder sits
// in front of the real platform and writes down every answer the game gets
// from outside; the player answers from the tape in its place. The game
// cannot tell either from the plain platform.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "tape/Tape.h"

namespace tape {

// The game's state in one number, read beside the game after a tick.
using StateChecksum = std::function<std::uint32_t()>;

class RecordingPlatform : public platform::Platform, private platform::GameWindowEvents {
 public:
  RecordingPlatform(platform::Platform& inner, Tape& tape) : inner_(inner), builder_(tape) {}
  StateChecksum Checksum;

  platform::Size ScreenSize() override { return inner_.ScreenSize(); }
  void OpenGameWindow(platform::GameWindowEvents& events, const platform::Rect& gameBox) override;
  void Present(const platform::Canvas& frame) override { inner_.Present(frame); }
  void SetCursor(platform::Cursor cursor) override { inner_.SetCursor(cursor); }
  void CloseGameWindow() override { inner_.CloseGameWindow(); }
  bool KeyDown(int vk) override;
  void RunMessageLoop() override;
  void ShowModal(ui::Form& form) override;
  void PlaySound(const platform::SoundCue& cue, bool sync) override { inner_.PlaySound(cue, sync); }
  void ShowMessage(const std::string& text) override { inner_.ShowMessage(text); }
  void OpenUrl(const std::string& url) override { inner_.OpenUrl(url); }

 private:
  void GameBoxMouseMove(int x, int y) override;
  void Im_FonMouseMove(int x, int y) override;
  void GameBoxClick() override;

  platform::Platform& inner_;
  TapeBuilder builder_;
  platform::GameWindowEvents* events_ = nullptr;
};

// Why a replay ended before its tape did: the game and the tape parted
// (a desync), or the player stopped it (Escape, the window's close).
struct ReplayStopped : std::runtime_error {
  ReplayStopped(std::uint32_t tick, bool byPlayer, const std::string& why)
      : std::runtime_error(why), Tick(tick), ByEscape(byPlayer) {}
  std::uint32_t Tick;  // ticks begun by then, the one under way included
  bool ByEscape;       // the player stopped it
};

class ReplayPlatform : public platform::Platform {
 public:
  // `screen` shows the replay and plays its sounds (nullptr: nothing is shown
  // or heard). `fast`: no waiting between ticks and no sound. The tape must
  // have passed DecodeTape.
  ReplayPlatform(const Tape& tape, platform::Platform* screen, bool fast);
  StateChecksum Checksum;
  // Called after every tick, with the game's state of that moment.
  std::function<void()> AfterTick;
  std::uint32_t TicksRun() const { return ticks_; }

  platform::Size ScreenSize() override { return screen_ ? screen_->ScreenSize() : platform::Size{800, 600}; }
  void OpenGameWindow(platform::GameWindowEvents& events, const platform::Rect& gameBox) override;
  void Present(const platform::Canvas& frame) override {
    if (screen_) screen_->Present(frame);
  }
  void SetCursor(platform::Cursor cursor) override {
    if (screen_) screen_->SetCursor(cursor);
  }
  void CloseGameWindow() override { closed_ = true; }
  bool KeyDown(int vk) override;
  // Plays the tape to its end, unless the game ends first (a desync).
  void RunMessageLoop() override;
  // The window is not shown: the ticks that ran under it come from the tape,
  // then its recorded values go into its controls.
  void ShowModal(ui::Form& form) override;
  void PlaySound(const platform::SoundCue& cue, bool sync) override {
    if (screen_ && !fast_) screen_->PlaySound(cue, sync);
  }
  void ShowMessage(const std::string& text) override;
  void OpenUrl(const std::string&) override {}

 private:
  // The key answers of the tick under way: a run's answers, or those of Keys
  // events as a tick that shows windows reaches them.
  struct TickAnswers {
    std::vector<std::uint8_t> Answers;
    bool Given = false;
    std::size_t Next = 0;
    bool FromEvents = false;
    bool Used() const { return !Given || Next == Answers.size(); }
  };
  void RunTick(const std::vector<std::uint8_t>* answers);
  void RunTicks(const TapeEvent& event);
  // Runs a handler of the game as the real loop does: an error inside it is
  // shown and the replay goes on. A stop of the replay passes through.
  template <typename Handler>
  void Handle(Handler handler);
  void Pace();
  [[noreturn]] void Desync(const std::string& why) const;
  // The next event of the tape, read once and kept until Take.
  const TapeEvent* Peek();
  TapeEvent Take();

  const Tape& tape_;
  platform::Platform* screen_;
  bool fast_;
  platform::GameWindowEvents* events_ = nullptr;
  bool closed_ = false;
  TapeEventReader reader_;
  std::optional<TapeEvent> next_;
  TickAnswers tick_;
  std::uint32_t ticks_ = 0;  // ticks begun
  std::chrono::steady_clock::time_point due_{};
};

}  // namespace tape
