#pragma once
// Everything the game asks of the system: the game window, key state, the
// message loop with its timer, modal windows, sound, message boxes, the shell
// and the files.
// SdlPlatform is the real one; HeadlessPlatform serves tests, tools and --verify.
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Storage.h"
#include "platform/Timer.h"

// A modal window; the dialog toolkit (ui/) defines it, the backends show it.
namespace ui {
class Form;
}

namespace platform {

enum class Cursor { Default, None, IBeam, Hand };

struct Size {
  int Width = 0, Height = 0;
  bool operator==(const Size&) const = default;
};

// A sound cue: the game's number for it and its WAV file in the folder "Sound".
struct SoundCue {
  int Id = 0;
  std::string_view File;
  bool operator==(const SoundCue&) const = default;
};

// Mouse handlers of the game window: over the play area (GameBox, in play-area
// pixels) and over the black backdrop around it (screen pixels).
class GameWindowEvents {
 public:
  virtual ~GameWindowEvents() = default;
  virtual void GameBoxMouseMove(int x, int y) = 0;
  virtual void Im_FonMouseMove(int x, int y) = 0;
  virtual void GameBoxClick() = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  virtual Size ScreenSize() = 0;
  // The borderless game window covering the screen, black, with the play area at `gameBox`.
  virtual void OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) = 0;
  // Shows `frame` (800 x 600) in the play area.
  virtual void Present(const Canvas& frame) = 0;
  virtual void SetCursor(Cursor cursor) = 0;
  // Ends the message loop.
  virtual void CloseGameWindow() = 0;

  // The key's current physical state (both Enter keys count as VK_RETURN).
  virtual bool KeyDown(int vk) = 0;

  // The one timer of the game; the loops deliver its ticks while it is enabled.
  void SetTimer(Timer* timer) { timer_ = timer; }
  Timer* GetTimer() const { return timer_; }
  // The game's files. Until one is set, the current folder is a game folder.
  void SetStorage(Storage* storage) { storage_ = storage; }
  Storage& Files() const { return storage_ ? *storage_ : CurrentFolderStorage(); }

  // Runs until the game window closes.
  virtual void RunMessageLoop() = 0;
  // For a loop of its own that does not run RunMessageLoop (a replay):
  // handles the window's own events (its close, its size, the full-screen
  // switch) and drops the player's input. False once the window was closed or
  // the program was asked to end.
  virtual bool ServeWindow() { return true; }
  // Shows `form` modally: a nested loop that keeps delivering timer ticks and
  // returns when the form sets a modal result.
  virtual void ShowModal(ui::Form& form) = 0;

  // Plays a cue. One sound at a time: a new one cuts the one playing. A
  // synchronous cue returns when it has ended, and takes its length even where
  // nothing can be heard: the game's pace rests on it. A cue whose file is
  // missing or damaged plays nothing and returns at once.
  virtual void PlaySound(const SoundCue& cue, bool sync) = 0;
  // A plain message box with the application title as caption. The game
  // stands still (no ticks) until it is closed.
  virtual void ShowMessage(const std::string& text) = 0;
  // Opens a URL (http:, mailto:) with the desktop's handler.
  virtual void OpenUrl(const std::string& url) = 0;

 private:
  Timer* timer_ = nullptr;
  Storage* storage_ = nullptr;
};

// The application title: the caption of message boxes and the window.
inline const char* const ApplicationTitle = "Tarvik v" TARVIK_VERSION;

}  // namespace platform
