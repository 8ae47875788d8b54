#pragma once
// The turn of a message loop: wait for input or for the timer's next tick,
// whichever comes first, then deliver the tick when it is due. The clock and
// the waiting are handed in, so the tick rules can be checked with a fake clock.
#include <functional>

#include "platform/Timer.h"

namespace platform {

class TickLoop {
 public:
  using Clock = std::function<long long()>;
  // Waits at most `timeoutMs` for one input event and handles it; true when it did.
  using Wait = std::function<bool(int timeoutMs)>;

  // How long an idle loop sleeps when no tick is coming.
  static constexpr int IdleWaitMs = 250;

  TickLoop(Clock now, Wait wait) : now_(std::move(now)), wait_(std::move(wait)) {}

  // One turn. Returns true when it handled an event or delivered a tick.
  bool Turn(Timer* timer);

 private:
  Clock now_;
  Wait wait_;
  TickSchedule schedule_;
  bool running_ = false;  // the schedule counts from the moment the timer was enabled
};

}  // namespace platform
