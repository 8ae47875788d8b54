/*
 * Puts a tape between the game and its platform. RecordingPlatform hands calls on to inner_ and
 * notes ticks, key answers, windows and mouse events in builder_. ReplayPlatform works the other
 * way round: it takes events from the tape, fires the timer and mouse handlers itself, and answers
 * KeyDown and ShowModal from what was recorded. tick_ holds the answers of the tick under way and
 * is put aside while another tick or a window runs inside it. When game and tape disagree, Desync
 * throws ReplayStopped.
 */
#include "tape/TapePlatforms.h"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/Keys.h"
#include "ui/Form.h"

using namespace platform;
using namespace ui;

namespace tape {

// Gives itself to the real window as the receiver, so mouse events are recorded before they reach
// the game.
void RecordingPlatform::OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) {
  events_ = &events;
  inner_.OpenGameWindow(*this, gameBox);
}

bool RecordingPlatform::KeyDown(int vk) {
  const bool down = inner_.KeyDown(vk);
  builder_.Answer(vk, down);
  return down;
}

void RecordingPlatform::RunMessageLoop() {
  // Every tick the real loop delivers passes through the tape first.
  if (Timer* timer = GetTimer()) {
    // The capture keeps the game's own handler; calling timer->OnTimer from inside would call this
    // wrapper again.
    timer->OnTimer = [this, tick = timer->OnTimer] {
      // A tick that ends in an error still counts, with the state it left:
      // the real loop shows the error and goes on, and so does a replay.
      const std::uint32_t number = builder_.BeginTick();
      try {
        tick();
      } catch (...) {
        builder_.EndTick();
        if (Checksum) builder_.Checksum(number, Checksum());
        throw;
      }
      builder_.EndTick();
      if (Checksum) builder_.Checksum(number, Checksum());
    };
  }
  inner_.SetTimer(GetTimer());
  inner_.RunMessageLoop();
  builder_.Finish();
}

// Ticks that run while the window is up fall between the two events. The values are read after the
// window has closed, when they are final.
void RecordingPlatform::ShowModal(Form& form) {
  builder_.ModalBegin();
  inner_.ShowModal(form);
  builder_.ModalEnd(DialogResult::Of(form));
}

void RecordingPlatform::GameBoxMouseMove(int x, int y) {
  builder_.Mouse(TapeEvent::BoxMove, x, y);
  events_->GameBoxMouseMove(x, y);
}

void RecordingPlatform::Im_FonMouseMove(int x, int y) {
  builder_.Mouse(TapeEvent::FonMove, x, y);
  events_->Im_FonMouseMove(x, y);
}

void RecordingPlatform::GameBoxClick() {
  builder_.Mouse(TapeEvent::Click);
  events_->GameBoxClick();
}

namespace {

// The real window's own mouse input does not reach a replayed game.
struct NoMouse : GameWindowEvents {
  void GameBoxMouseMove(int, int) override {}
  void Im_FonMouseMove(int, int) override {}
  void GameBoxClick() override {}
};

std::string KeyName(int vk) { return "key " + std::to_string(vk); }

}  // namespace

ReplayPlatform::ReplayPlatform(const Tape& tape, Platform* screen, bool fast)
    : tape_(tape), screen_(screen), fast_(fast), reader_(tape) {}

// Decodes at most one event ahead. The pointer is good until the next Take; null means the tape
// has ended.
const TapeEvent* ReplayPlatform::Peek() {
  if (!next_ && !reader_.AtEnd()) next_ = reader_.Next();
  return next_ ? &*next_ : nullptr;
}

// Needs an event to be there, so callers look with Peek first. The reset is required because
// moving out of an optional does not empty it.
TapeEvent ReplayPlatform::Take() {
  Peek();
  TapeEvent event = std::move(*next_);
  next_.reset();
  return event;
}

// An error from the game is shown and the replay goes on, as the recorded run did. ReplayStopped
// has to pass through, or a desync would end up as a mere message.
template <typename Handler>
void ReplayPlatform::Handle(Handler handler) {
  try {
    handler();
  } catch (const ReplayStopped&) {
    throw;
  } catch (const std::exception& e) {
    ShowMessage(e.what());
  } catch (...) {
    ShowMessage("");
  }
}

void ReplayPlatform::OpenGameWindow(GameWindowEvents& events, const Rect& gameBox) {
  events_ = &events;
  // Static, so it is still there for the window after this call returns.
  static NoMouse noMouse;
  if (screen_) screen_->OpenGameWindow(noMouse, gameBox);
}

// Never returns; callers rely on that and go on without a check of their own.
void ReplayPlatform::Desync(const std::string& why) const {
  throw ReplayStopped(ticks_, false, "the game left the tape at tick " + std::to_string(ticks_) + ": " + why);
}

void ReplayPlatform::ShowMessage(const std::string& text) {
  if (screen_)
    screen_->ShowMessage(text);
  else
    std::fprintf(stderr, "%s: %s\n", ApplicationTitle, text.c_str());
}

bool ReplayPlatform::KeyDown(int vk) {
  // Only a tick written out event by event can get more answers here; a run's list is complete
  // from the start.
  if (tick_.Used() && tick_.FromEvents && Peek() && Peek()->Type == TapeEvent::Keys) {
    tick_.Answers = Take().Answers;
    tick_.Given = true;
    tick_.Next = 0;
  }
  if (tick_.Used()) Desync("it asked for " + KeyName(vk) + " and the tape holds no more answers for this tick");
  const std::uint8_t answer = tick_.Answers[tick_.Next++];
  // The order of the questions must match, not just the keys. An answer of 0x9B is key 27, held
  // down.
  if ((answer & 0x7F) != vk)
    Desync("it asked for " + KeyName(vk) + " where the tape answers " + KeyName(answer & 0x7F));
  return answer & 0x80;
}

void ReplayPlatform::Pace() {
  if (!screen_) return;
  // The window keeps answering its close, resizing and the full-screen
  // switch; the player's keyboard does nothing during a replay but stop it.
  if (!screen_->ServeWindow())
    throw ReplayStopped(ticks_, true, "replay stopped: the window was closed after tick " + std::to_string(ticks_));
  // Asks the real keyboard, not the tape.
  if (screen_->KeyDown(VK_ESCAPE))
    throw ReplayStopped(ticks_, true, "replay stopped by Escape after tick " + std::to_string(ticks_));
  if (fast_) return;
  // The tape holds the ticks that ran; a synchronous sound holds this loop as
  // it held the game, so the pace comes out as it was.
  const auto now = std::chrono::steady_clock::now();
  if (now < due_) std::this_thread::sleep_for(due_ - now);
  // Counting from due_ keeps a late wake-up from adding to the next tick. After a delay longer
  // than a tick it counts from `now`, so missed ticks are not rushed through.
  due_ = std::max(now, due_) + std::chrono::milliseconds(TickMs);
}

// Null `answers` means that they follow on the tape as Keys events.
void ReplayPlatform::RunTick(const std::vector<std::uint8_t>* answers) {
  Pace();
  // Taken before the handler runs, because ticks inside a window advance ticks_ further.
  const std::uint32_t number = ticks_++;
  Timer* timer = GetTimer();
  if (!timer || !timer->Enabled || !timer->OnTimer) Desync("the tape has a tick where the game's timer is off");
  TickAnswers outer = std::move(tick_);
  tick_ = {answers ? *answers : std::vector<std::uint8_t>{}, answers != nullptr, 0, answers == nullptr};
  Handle([timer] { timer->OnTimer(); });
  // The game must have asked for all its answers, including a Keys event still waiting, or the
  // next tick would start from the wrong place.
  if (!tick_.Used() || (tick_.FromEvents && Peek() && Peek()->Type == TapeEvent::Keys))
    Desync("the tape holds key answers the game did not ask for");
  tick_ = std::move(outer);
  // Tick 69 is compared with entry 69 / 35 = 1.
  if (Checksum && IsChecksumTick(number) && Checksum() != tape_.Checksums[number / TapeChecksumTicks])
    Desync("the game's state differs from the tape's checksum");
  if (AfterTick) AfterTick();
}

void ReplayPlatform::RunTicks(const TapeEvent& event) {
  if (event.Type == TapeEvent::Tick) return RunTick(nullptr);
  for (std::uint32_t i = 0; i < event.Count; ++i) {
    // Checked before each tick, as an earlier one of the same run may have ended the game.
    if (closed_) Desync("the game ended before the tape did");
    RunTick(&event.Answers);
  }
}

void ReplayPlatform::RunMessageLoop() {
  while (const TapeEvent* next = Peek()) {
    if (closed_) Desync("the game ended before the tape did");
    // Windows and their Keys are taken deeper down, by ShowModal and KeyDown; one that turns up
    // here was not asked for.
    if (next->Type != TapeEvent::Ticks && next->Type != TapeEvent::Tick && next->Type != TapeEvent::BoxMove &&
        next->Type != TapeEvent::FonMove && next->Type != TapeEvent::Click)
      Desync("the tape shows a window the game did not");
    // Taken by value before any handler runs, since a handler may show a window and move the tape
    // on, leaving `next` stale.
    const TapeEvent event = Take();
    switch (event.Type) {
      case TapeEvent::Ticks:
      case TapeEvent::Tick:
        RunTicks(event);
        break;
      case TapeEvent::BoxMove:
        Handle([&] { events_->GameBoxMouseMove(event.X, event.Y); });
        break;
      case TapeEvent::FonMove:
        Handle([&] { events_->Im_FonMouseMove(event.X, event.Y); });
        break;
      default:
        Handle([&] { events_->GameBoxClick(); });
        break;
    }
  }
}

void ReplayPlatform::ShowModal(Form& form) {
  if (form.Visible) throw std::logic_error("a visible window cannot be shown modally");
  if (!Peek() || Peek()->Type != TapeEvent::Modal) Desync("the game showed a window the tape does not");
  // The recorder writes a tick's answers ahead of its window, so all of them must have been used
  // by now.
  if (!tick_.Used()) Desync("the game showed a window before it asked for every key of its tick");
  Take();
  TickAnswers outer = std::move(tick_);
  // Until the tape starts a tick inside the window, there are no answers to give.
  tick_ = {};
  form.ModalResult = mrNone;
  form.Visible = true;
  // Runs the ticks recorded inside the window until its ModalEnd. A window shown by one of them
  // comes back into ShowModal and takes its own ModalEnd first.
  for (;;) {
    const TapeEvent* next = Peek();
    if (next && (next->Type == TapeEvent::Ticks || next->Type == TapeEvent::Tick)) {
      RunTicks(Take());
      continue;
    }
    if (!next || next->Type != TapeEvent::ModalEnd) Desync("the tape does not close the window the game showed");
    const TapeEvent end = Take();
    // Also sets the form's ModalResult, which the game finds when this call returns.
    if (!end.Result.ApplyTo(form)) Desync("the window's controls are not those on the tape");
    break;
  }
  form.Visible = false;
  // The tick that showed the window can now go on asking for keys.
  tick_ = std::move(outer);
}

}  // namespace tape
