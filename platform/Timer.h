#pragma once
#include <functional>

namespace platform {

constexpr int TickMs = 25;

// A window timer: while enabled, the message loop calls OnTimer every Interval
// milliseconds. Ticks that fall due while the thread is busy are not queued up:
// at most one waiting tick is delivered afterwards.
struct Timer {
  bool Enabled = false;
  int Interval = TickMs;
  std::function<void()> OnTimer;
};

// When the next tick is due, given the clock in milliseconds. Kept apart from
// the loop so that the drop rule can be tested without a clock.
class TickSchedule {
 public:
  // True when a tick is due at `nowMs`; the next one is then set to the first
  // period boundary after `nowMs`, so missed ticks are dropped.
  bool Due(long long nowMs, int intervalMs);
  void Restart(long long nowMs, int intervalMs) { next_ = nowMs + intervalMs; started_ = true; }
  long long Next() const { return next_; }

 private:
  long long next_ = 0;
  bool started_ = false;
};

}  // namespace platform
