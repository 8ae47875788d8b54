// The tape's events as a run goes. Ticks that only ask keys are the bulk of a
// game and repeat a lot: runs of equal ones take a few bytes.
#include <stdexcept>

#include "tape/Tape.h"

namespace tape {

// Ticks nest: one that runs inside a window gets a higher number than the tick that showed the
// window.
std::uint32_t TapeBuilder::BeginTick() {
  open_.push_back({});
  return tape_.TickCount++;
}

void TapeBuilder::EndTick() {
  OpenTick tick = std::move(open_.back());
  open_.pop_back();
  // ModalBegin has already written the Tick event, so only the answers since the last window
  // remain.
  if (!tick.Simple) {
    if (!tick.Answers.empty()) Add(TapeEvent::Of(TapeEvent::Keys, std::move(tick.Answers)));
    return;
  }
  // Key order counts too, as the answers are compared as lists.
  if (run_.Count > 0 && run_.Answers == tick.Answers) {
    ++run_.Count;
    return;
  }
  FlushRun();
  run_ = TapeEvent::Of(TapeEvent::Ticks, std::move(tick.Answers), 1);
}

void TapeBuilder::Answer(int vk, bool down) {
  if (open_.empty()) throw std::logic_error("a key asked outside a tick");
  // KeyAnswer uses the top bit for "down", so a code must fit in seven.
  if (vk < 0 || vk >= 0x80) throw std::logic_error("a key code a tape cannot keep: " + std::to_string(vk));
  open_.back().Answers.push_back(KeyAnswer(vk, down));
}

void TapeBuilder::ModalBegin() {
  if (!open_.empty()) {
    OpenTick& tick = open_.back();
    // Only the tick's first window writes the Tick event; the answers so far follow it, ahead of
    // Modal.
    if (tick.Simple) {
      Add(TapeEvent::Of(TapeEvent::Tick));
      tick.Simple = false;
    }
    if (!tick.Answers.empty()) Add(TapeEvent::Of(TapeEvent::Keys, std::move(tick.Answers)));
    tick.Answers.clear();
  }
  Add(TapeEvent::Of(TapeEvent::Modal));
}

void TapeBuilder::ModalEnd(const DialogResult& result) {
  TapeEvent e = TapeEvent::Of(TapeEvent::ModalEnd);
  e.Result = result;
  Add(std::move(e));
}

void TapeBuilder::Mouse(TapeEvent::Kind kind, int x, int y) {
  TapeEvent e = TapeEvent::Of(kind);
  e.X = x;
  e.Y = y;
  Add(std::move(e));
}

void TapeBuilder::Checksum(std::uint32_t tick, std::uint32_t value) {
  if (!IsChecksumTick(tick)) return;
  // Tick 34 fills slot 0, tick 69 slot 1. A tick that showed a window ends after those inside it,
  // so slots may fill out of order.
  const std::size_t slot = (tick + 1) / TapeChecksumTicks - 1;
  if (tape_.Checksums.size() <= slot) tape_.Checksums.resize(slot + 1);
  tape_.Checksums[slot] = value;
}

void TapeBuilder::FlushRun() {
  if (run_.Count == 0) return;
  tape_.Append(run_);
  run_ = TapeEvent::Of(TapeEvent::Ticks);
}

void TapeBuilder::Add(TapeEvent event) {
  // The pending run happened earlier and must go first.
  FlushRun();
  tape_.Append(event);
}

}  // namespace tape
