#include <gtest/gtest.h>

#include <vector>

#include "platform/TickLoop.h"
#include "platform/Timer.h"

using namespace platform;

TEST(TickSchedule, DropsTicksMissedWhileBusy) {
  TickSchedule s;
  s.Restart(0, 25);
  EXPECT_FALSE(s.Due(24, 25));
  EXPECT_TRUE(s.Due(25, 25));
  EXPECT_EQ(s.Next(), 50);
  // Busy from 25 to 130: the ticks due at 50, 75, 100 and 125 collapse into one.
  EXPECT_TRUE(s.Due(130, 25));
  EXPECT_FALSE(s.Due(130, 25));
  EXPECT_EQ(s.Next(), 150);
  EXPECT_TRUE(s.Due(150, 25));
}

namespace {

// A loop on a fake clock: waiting moves the clock on by the whole timeout
// (nothing ever arrives), and each tick can pretend to keep the thread busy.
struct FakeLoop {
  long long Now = 0;
  std::vector<int> Waits;
  std::vector<long long> TickTimes;
  long long BusyMs = 0;
  Timer T;
  TickLoop Loop{[this] { return Now; }, [this](int ms) {
                  Waits.push_back(ms);
                  Now += ms;
                  return false;
                }};

  FakeLoop() {
    T.Enabled = true;
    T.OnTimer = [this] {
      TickTimes.push_back(Now);
      Now += BusyMs;
    };
  }
  void RunUntil(long long end) {
    while (Now < end) Loop.Turn(&T);
  }
};

}  // namespace

TEST(TickLoop, TicksEveryIntervalAndSleepsBetween) {
  FakeLoop f;
  f.RunUntil(1000);
  ASSERT_EQ(f.TickTimes.size(), 40u);
  for (std::size_t i = 0; i < f.TickTimes.size(); ++i) EXPECT_EQ(f.TickTimes[i], 25 * long(i + 1));
  // One wait per tick, each for the whole gap: no spinning.
  EXPECT_EQ(f.Waits.size(), 40u);
  for (int ms : f.Waits) EXPECT_EQ(ms, 25);
}

TEST(TickLoop, ATickThatTakesLongDropsTheTicksItMissed) {
  FakeLoop f;
  f.BusyMs = 110;  // every tick keeps the thread 110 ms
  f.RunUntil(400);
  // 25 (busy to 135) → one late tick at once → busy to 245 → one late tick at once ...
  EXPECT_EQ(f.TickTimes, (std::vector<long long>{25, 135, 245, 355}));
}

TEST(TickLoop, OneLongStallIsFollowedByOneTickThenTheRegularBeat) {
  FakeLoop f;
  f.T.OnTimer = [&f] {
    f.TickTimes.push_back(f.Now);
    if (f.TickTimes.size() == 2) f.Now += 100;  // a synchronous sound in the second tick
  };
  f.RunUntil(250);
  EXPECT_EQ(f.TickTimes, (std::vector<long long>{25, 50, 150, 175, 200, 225, 250}));
}

TEST(TickLoop, DisabledTimerDeliversNothingAndWaitsLong) {
  FakeLoop f;
  f.T.Enabled = false;
  f.RunUntil(2000);
  EXPECT_TRUE(f.TickTimes.empty());
  for (int ms : f.Waits) EXPECT_EQ(ms, TickLoop::IdleWaitMs);
}

TEST(TickLoop, EnablingTheTimerStartsAFullIntervalLater) {
  FakeLoop f;
  f.T.Enabled = false;
  f.RunUntil(1000);  // a long time off: nothing may pile up
  f.T.Enabled = true;
  const long long enabledAt = f.Now;
  f.RunUntil(enabledAt + 50);
  EXPECT_EQ(f.TickTimes, (std::vector<long long>{enabledAt + 25, enabledAt + 50}));
}
