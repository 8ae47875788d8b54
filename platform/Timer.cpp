/*
 * Moves the tick deadline past the current time in whole periods.
 */
#include "platform/Timer.h"

namespace platform {

bool TickSchedule::Due(long long nowMs, int intervalMs) {
  if (!started_) Restart(nowMs, intervalMs);
  if (nowMs < next_) return false;
  // With next_ 100, interval 25 and nowMs 160, periods is 3 and next_ becomes 175.
  long long periods = (nowMs - next_) / intervalMs + 1;
  next_ += periods * intervalMs;
  return true;
}

}  // namespace platform
