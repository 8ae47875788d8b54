#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "platform/Keys.h"
#include "platform/TickLoop.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlMessageBox.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlSound.h"
#include "ui/Form.h"
#include "ui/MessageForm.h"

namespace platform {

using ui::Form;
using ui::mrNone;
using ui::MessageForm;

namespace {

constexpr int ModalCancel = 2;  // the result a modal window gets when the program ends under it
constexpr int KeyCodes = 256;   // virtual-key codes run from 1 to 255

// On a Unix desktop the display is a server named in the environment; Windows
// and the browser always have theirs.
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
constexpr bool DisplayIsAServer = true;
#else
constexpr bool DisplayIsAServer = false;
#endif

bool HasDisplay() {
  if (!DisplayIsAServer) return true;
  // An explicitly chosen driver (dummy or offscreen in tests) needs no display.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return true;
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(var); value && *value) return true;
  return false;
}

class SdlPlatform : public Platform {
 public:
  explicit SdlPlatform(const DisplaySettings& settings)
      : settings_(settings),
        loop_([] { return (long long)SDL_GetTicks64(); }, [this](int ms) { return WaitAndDispatch(ms); }) {}
  ~SdlPlatform() override;
  bool Init(std::string* error);
  // The fault in the words the settings give, or in plain English.
  std::string Describe(DisplayFault fault, const std::string& detail) const;

  Size ScreenSize() override;
  void OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) override;
  void Present(const Canvas& frame) override;
  void SetCursor(Cursor cursor) override;
  void CloseGameWindow() override { closed_ = true; }
  bool KeyDown(int vk) override;
  void RunMessageLoop() override;
  bool ServeWindow() override;
  bool TurnShowingErrors(Timer* timer);
  void ShowModal(Form& form) override;
  void PlaySound(const SoundCue& cue, bool sync) override;
  void ShowMessage(const std::string& text) override;
  void OpenUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }

 private:
  struct Shown {
    Form* ShownForm;
    Canvas Picture;
    int Left, Top;  // on the logical screen
    std::set<int> PressedHere = {};  // scancodes that went down while it was up
  };

  // The key's physical state, as the system and the pads have it.
  bool Held(int vk);
  static int WatchKeys(void* self, SDL_Event* event);
  // Shows `form` modally, delivering ticks under it when `ticking`.
  void RunModal(Form& form, bool ticking);
  void SpendHeldKeys();

  bool WaitAndDispatch(int timeoutMs);
  void Dispatch(const SDL_Event& event);
  void DispatchToForm(Shown& top, const SDL_Event& event);
  void DispatchToGame(const SDL_Event& event);
  void Compose();
  bool ServesWindow(const SDL_Event& event);
  bool SwitchesFullscreen(const SDL_Event& event);
  SDL_Event InLogicalPixels(SDL_Event event) const;
  void ShowCursorShape(Cursor cursor);
  void UpdateCursor(int x, int y);
  void UpdateCursorAtMouse();

  DisplaySettings settings_;
  std::unique_ptr<SdlScreen> screen_;
  GameWindowEvents* events_ = nullptr;
  SDL_Rect gameBox_{};
  bool clickStartedInBox_ = false;
  bool formPressed_ = false;
  Uint64 keysPumpedAt_ = ~Uint64(0);
  bool enterSwitched_ = false;  // the Enter of an Alt+Enter is down: not the game's
  Cursor gameCursor_ = Cursor::Default;
  std::map<Cursor, SDL_Cursor*> cursors_;
  std::vector<std::unique_ptr<Shown>> modals_;  // bottom to top
  // Keys that were down as a modal window closed: they did their work there,
  // and the game sees them up until they have been let go.
  std::bitset<KeyCodes> spent_;
  bool closed_ = false;
  TickLoop loop_;
  std::unique_ptr<SdlSound> sound_;
  std::unique_ptr<Gamepads> pads_;
};

namespace {

std::string PlainEnglish(DisplayFault fault, const std::string& detail) {
  switch (fault) {
    case DisplayFault::NoDisplay:
      return "no display to open the game window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    case DisplayFault::CannotOpen: return "cannot open the display: " + detail;
    case DisplayFault::NoServer: return "cannot open the display (" + detail + "): no X11 or Wayland server answers";
  }
  return detail;
}

}  // namespace

std::string SdlPlatform::Describe(DisplayFault fault, const std::string& detail) const {
  return settings_.DescribeFault ? settings_.DescribeFault(fault, detail) : PlainEnglish(fault, detail);
}

bool SdlPlatform::Init(std::string* error) {
  if (!HasDisplay()) {
    *error = Describe(DisplayFault::NoDisplay, "");
    return false;
  }
  SDL_SetMainReady();  // main() is ours, not SDL's
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = Describe(DisplayFault::CannotOpen, SDL_GetError());
    return false;
  }
  // Left to choose, SDL falls back to drivers that show nothing (offscreen) when
  // the display cannot be reached; only a desktop's display will do then.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (DisplayIsAServer && !(asked && *asked) && driver != "x11" && driver != "wayland") {
    *error = Describe(DisplayFault::NoServer, std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    return false;
  }
  // Where the renderer would be software, our own blit into the window's
  // pixels costs far less than SDL's fallback through an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_AddEventWatch(WatchKeys, this);
  screen_ = std::make_unique<SdlScreen>(settings_);
  if (settings_.OpenAtOnce) try {
      // The player sees the window as soon as any program's could show; the
      // sound, the pads and the game's data come after it.
      screen_->Open();
      screen_->Update();
    } catch (const std::runtime_error&) {
      // Tried again when the game opens its window, which shows the error.
    }
  sound_ = std::make_unique<SdlSound>();
  // Pads are welcome, not needed: without the subsystem the keyboard still plays.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    std::fprintf(stderr, "%s: no game controllers: %s\n", ApplicationTitle, SDL_GetError());
  pads_ = std::make_unique<Gamepads>();
  return true;
}

SdlPlatform::~SdlPlatform() {
  SDL_DelEventWatch(WatchKeys, this);
  sound_.reset();
  pads_.reset();
  for (auto& [shape, cursor] : cursors_) SDL_FreeCursor(cursor);
  screen_.reset();
  SDL_Quit();
}

Size SdlPlatform::ScreenSize() { return screen_->LogicalSize(); }

void SdlPlatform::OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) {
  events_ = &events;
  gameBox_ = {gameBox.Left, gameBox.Top, gameBox.Width(), gameBox.Height()};
  screen_->Open(gameBox);
  SDL_RaiseWindow(screen_->Window());
  ShowCursorShape(gameCursor_);
  Compose();
}

void SdlPlatform::Present(const Canvas& frame) {
  if (!screen_->Window()) return;
  screen_->ShowLayer(0, frame, gameBox_.x, gameBox_.y);
  Compose();
}

// The modal windows are painted anew over the frame; the screen shows what changed.
void SdlPlatform::Compose() {
  if (!screen_->Window()) return;
  for (std::size_t i = 0; i < modals_.size(); ++i) {
    Shown& shown = *modals_[i];
    Form& form = *shown.ShownForm;
    if (shown.Picture.Width() != form.Width() || shown.Picture.Height() != form.Height())
      shown.Picture.SetSize(form.Width(), form.Height());
    form.Paint(shown.Picture);
    screen_->ShowLayer(i + 1, shown.Picture, shown.Left, shown.Top);
  }
  screen_->Update();
}

void SdlPlatform::ShowCursorShape(Cursor cursor) {
  if (cursor == Cursor::None) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  SDL_SystemCursor id = cursor == Cursor::IBeam  ? SDL_SYSTEM_CURSOR_IBEAM
                        : cursor == Cursor::Hand ? SDL_SYSTEM_CURSOR_HAND
                                                 : SDL_SYSTEM_CURSOR_ARROW;
  SDL_Cursor*& made = cursors_[cursor];
  if (!made) made = SDL_CreateSystemCursor(id);
  if (made) SDL_SetCursor(made);
  SDL_ShowCursor(SDL_ENABLE);
}

void SdlPlatform::SetCursor(Cursor cursor) {
  gameCursor_ = cursor;
  if (modals_.empty()) ShowCursorShape(cursor);
}

void SdlPlatform::UpdateCursorAtMouse() {
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  screen_->ToLogical(x, y, &x, &y);
  UpdateCursor(x, y);
}

void SdlPlatform::UpdateCursor(int x, int y) {
  if (modals_.empty()) return;
  const Shown& top = *modals_.back();
  const int fx = x - top.Left, fy = y - top.Top;
  const bool inside = fx >= 0 && fy >= 0 && fx < top.ShownForm->Width() && fy < top.ShownForm->Height();
  ShowCursorShape(inside ? top.ShownForm->CursorAt(fx, fy) : Cursor::Default);
}

// A key that was down as a modal window closed did its work there (pressed
// its button, say): it reads as up until it has been let go, or the game
// would act on it again.
bool SdlPlatform::KeyDown(int vk) {
  const bool down = Held(vk);
  if (vk < 0 || vk >= KeyCodes) return down;
  if (!down) spent_.reset(vk);
  return down && !spent_.test(vk);
}

// Sees every event as it comes in, before any loop takes it: a key let go and
// pressed again between two looks at its state counts anew.
int SdlPlatform::WatchKeys(void* self, SDL_Event* event) {
  if (event->type == SDL_KEYUP) {
    const int vk = VkForScancode(event->key.keysym.scancode);
    if (vk > 0 && vk < KeyCodes) static_cast<SdlPlatform*>(self)->spent_.reset(vk);
  }
  return 1;
}

void SdlPlatform::SpendHeldKeys() {
  for (int vk = 1; vk < KeyCodes; ++vk)
    if (Held(vk)) spent_.set(vk);
}

bool SdlPlatform::Held(int vk) {
  // A tick asks for several keys in a row: one look at the system's events
  // within the same millisecond serves them all.
  const Uint64 now = SDL_GetTicks64();
  if (now != keysPumpedAt_) {
    SDL_PumpEvents();
    keysPumpedAt_ = now;
  }
  // Alt+Enter switches the full screen; the game never sees that Enter.
  if (vk == VK_RETURN && (enterSwitched_ || (SDL_GetModState() & KMOD_ALT))) return false;
  const Uint8* state = SDL_GetKeyboardState(nullptr);
  for (int scancode : ScancodesForVk(vk))
    if (state[scancode]) return true;
  return pads_->Holds(vk);
}

bool SdlPlatform::WaitAndDispatch(int timeoutMs) {
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, timeoutMs)) return false;
  Dispatch(event);
  return true;
}

void SdlPlatform::Dispatch(const SDL_Event& event) {
  if (ServesWindow(event)) return;
  const SDL_Event logical = InLogicalPixels(event);
  // Pad buttons reach a dialog as keys; in the game the pad is polled with the keyboard.
  if (const DialogKey padKey = pads_->Handle(event); padKey.Vk) {
    if (!modals_.empty()) modals_.back()->ShownForm->KeyDown(padKey.Vk, padKey.Shift, false);
    return;
  }
  if (!modals_.empty())
    DispatchToForm(*modals_.back(), logical);
  else
    DispatchToGame(logical);
}

// The window's own events: its close (or the program asked to end), a new
// size or a picture to restore, and the full-screen switch. True when the
// event was one of them.
bool SdlPlatform::ServesWindow(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    closed_ = true;
    return true;
  }
  if (event.type == SDL_WINDOWEVENT &&
      (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    screen_->Relayout();
    Compose();
    return true;
  }
  return SwitchesFullscreen(event);
}

bool SdlPlatform::ServeWindow() {
  SDL_Event event;
  while (!closed_ && SDL_PollEvent(&event)) ServesWindow(event);
  return !closed_;
}

// Alt+Enter and F11 switch between the full screen and a window at any moment;
// neither reaches the game or a window. True when the event was one of them.
bool SdlPlatform::SwitchesFullscreen(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Scancode key = event.key.keysym.scancode;
  const bool enter = key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER;
  if (event.type == SDL_KEYUP) {
    if (enter && enterSwitched_) {
      enterSwitched_ = false;
      return true;
    }
    return false;
  }
  const bool altEnter = enter && (event.key.keysym.mod & KMOD_ALT);
  if (!altEnter && key != SDL_SCANCODE_F11) return false;
  if (altEnter) enterSwitched_ = true;
  if (!event.key.repeat) {
    screen_->ToggleFullscreen();
    Compose();
  }
  return true;
}

// Mouse positions as the game and its windows know them: logical pixels.
SDL_Event SdlPlatform::InLogicalPixels(SDL_Event event) const {
  if (event.type == SDL_MOUSEMOTION)
    screen_->ToLogical(event.motion.x, event.motion.y, &event.motion.x, &event.motion.y);
  else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
    screen_->ToLogical(event.button.x, event.button.y, &event.button.x, &event.button.y);
  return event;
}

void SdlPlatform::DispatchToGame(const SDL_Event& event) {
  if (!events_) return;
  const auto inBox = [this](int x, int y) {
    SDL_Point p{x, y};
    return SDL_PointInRect(&p, &gameBox_) == SDL_TRUE;
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (inBox(event.motion.x, event.motion.y))
        events_->GameBoxMouseMove(event.motion.x - gameBox_.x, event.motion.y - gameBox_.y);
      else
        events_->Im_FonMouseMove(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) clickStartedInBox_ = inBox(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (clickStartedInBox_ && inBox(event.button.x, event.button.y)) events_->GameBoxClick();
      clickStartedInBox_ = false;
      break;
    default:
      break;
  }
}

void SdlPlatform::DispatchToForm(Shown& top, const SDL_Event& event) {
  Form& form = *top.ShownForm;
  const auto inside = [&form](int x, int y) { return x >= 0 && y >= 0 && x < form.Width() && y < form.Height(); };
  switch (event.type) {
    case SDL_KEYUP:
      top.PressedHere.erase(event.key.keysym.scancode);
      break;
    case SDL_KEYDOWN: {
      // A key held since before the window came up repeats into it: not its own.
      if (!event.key.repeat) top.PressedHere.insert(event.key.keysym.scancode);
      if (!top.PressedHere.count(event.key.keysym.scancode)) break;
      const SDL_Keymod mods = SDL_GetModState();
      const bool shift = mods & KMOD_SHIFT, ctrl = mods & KMOD_CTRL;
      const int vk = VkForScancode(event.key.keysym.scancode);
      // Keys without a code of ours still count: the closing window closes on any key.
      form.KeyDown(vk, shift, ctrl);
      if (vk == VK_V && ctrl && SDL_HasClipboardText()) {
        // Paste arrives as typed text: one line of the clipboard.
        char* clip = SDL_GetClipboardText();
        std::string text = clip ? clip : "";
        SDL_free(clip);
        text = text.substr(0, text.find_first_of("\r\n"));
        if (!text.empty()) form.TextInput(text);
      }
      break;
    }
    case SDL_TEXTINPUT:
      form.TextInput(event.text.text);
      break;
    case SDL_MOUSEMOTION: {
      const int x = event.motion.x - top.Left, y = event.motion.y - top.Top;
      if (inside(x, y) || formPressed_) form.MouseMove(x, y);
      UpdateCursor(event.motion.x, event.motion.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN: {
      const int x = event.button.x - top.Left, y = event.button.y - top.Top;
      if (event.button.button != SDL_BUTTON_LEFT || !inside(x, y)) break;
      formPressed_ = true;
      form.MouseDown(x, y);
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const int x = event.button.x - top.Left, y = event.button.y - top.Top;
      if (event.button.button != SDL_BUTTON_LEFT || !formPressed_) break;
      formPressed_ = false;
      form.MouseUp(x, y);
      break;
    }
    default:
      break;
  }
}

// An error inside a tick or a handler is shown and the loop goes on, as the
// toolkit's default handler does.
bool SdlPlatform::TurnShowingErrors(Timer* timer) {
  try {
    return loop_.Turn(timer);
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("");
  }
  return true;
}

void SdlPlatform::RunMessageLoop() {
  while (!closed_) TurnShowingErrors(GetTimer());
}

void SdlPlatform::ShowModal(Form& form) { RunModal(form, true); }

void SdlPlatform::RunModal(Form& form, bool ticking) {
  if (form.Visible) throw std::logic_error("a visible window cannot be shown modally");
  const Size screen = ScreenSize();
  modals_.push_back(std::make_unique<Shown>(
      Shown{&form, Canvas(), (screen.Width - form.Width()) / 2, (screen.Height - form.Height()) / 2}));
  form.ModalResult = mrNone;
  form.Visible = true;
  formPressed_ = false;
  // Only keys pressed while the window is up are its own.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
  SDL_StartTextInput();
  form.Shown();
  UpdateCursorAtMouse();
  Compose();

  while (form.ModalResult == mrNone) {
    if (closed_) {
      form.ModalResult = ModalCancel;
      break;
    }
    const bool acted = TurnShowingErrors(ticking ? GetTimer() : nullptr);
    // Draw once a burst of input has been handled, not for every mouse move in it.
    if (acted && form.ModalResult == mrNone && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) Compose();
  }

  form.Visible = false;
  SpendHeldKeys();
  modals_.pop_back();
  screen_->DropTopLayer();
  formPressed_ = false;
  if (modals_.empty()) {
    SDL_StopTextInput();
    ShowCursorShape(gameCursor_);
  } else {
    UpdateCursorAtMouse();
  }
  Compose();
}

void SdlPlatform::PlaySound(const SoundCue& cue, bool sync) {
  // While a synchronous sound plays the game stands still, but the system's
  // events keep coming in, so the key state is current when it ends.
  sound_->Play(cue, sync, [] { SDL_PumpEvents(); }, Files());
}

// Once the game window is up, a message is one of its windows: the game
// stands still under it (no ticks), and nothing but this process touches the
// display. Before that, the system's own box.
void SdlPlatform::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", ApplicationTitle, text.c_str());
  if (events_ && !closed_ && screen_->Window()) {
    MessageForm message(text);
    RunModal(message, false);
    return;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string(driver) != "dummy" && std::string(driver) != "offscreen")
    ShowMessageBox(SDL_MESSAGEBOX_INFORMATION, text, screen_ ? screen_->Window() : nullptr);
}

}  // namespace

std::unique_ptr<Platform> CreateSdlPlatform(const DisplaySettings& settings, std::string* error) {
  auto platform = std::make_unique<SdlPlatform>(settings);
  if (!platform->Init(error)) return nullptr;
  UseTextRenderer(&SdlTextRenderer());
  return platform;
}

}  // namespace platform
