/*
 * Each turn waits once, then delivers at most one tick, restarting the schedule when the timer has
 * just been enabled.
 */
#include "platform/TickLoop.h"

#include <algorithm>

namespace platform {

bool TickLoop::Turn(Timer* timer) {
  const auto enabled = [timer] { return timer && timer->Enabled; };
  if (!enabled()) running_ = false;
  if (enabled() && !running_) {
    schedule_.Restart(now_(), timer->Interval);
    running_ = true;
  }
  // An overdue tick clamps the timeout to 0, so input is still polled but without sleeping.
  const int timeout =
      running_ ? int(std::clamp(schedule_.Next() - now_(), 0LL, (long long)IdleWaitMs)) : IdleWaitMs;
  bool acted = wait_(timeout);

  // The event may have switched the timer on or off.
  if (!enabled()) {
    running_ = false;
    return acted;
  }
  // Switched on during the wait: the first tick is a full interval away.
  if (!running_) {
    schedule_.Restart(now_(), timer->Interval);
    running_ = true;
    return acted;
  }
  if (!schedule_.Due(now_(), timer->Interval)) return acted;
  timer->OnTimer();
  return true;
}

}  // namespace platform
