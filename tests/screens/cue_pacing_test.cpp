// Synchronous cues hold the game while they play, so their lengths decide how
// often a held key acts. These tests run the game's timer on a simulated clock
// that a synchronous cue holds for the length of the committed WAV file.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

#include "platform/Keys.h"
#include "platform/Timer.h"
#include "screens/Menu.h"
#include "sound/Cues.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestGame.h"

using namespace platform;

namespace {

constexpr int OrdinaryPressMs = 200;  // the longest ordinary key press

std::uint32_t Le32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | std::uint8_t(bytes[at + i]);
  return v;
}

// The length in milliseconds of a cue's committed file.
int CueLengthMs(const SoundCue& cue) {
  const std::string path = std::string(TARVIK_SOUND_DIR) + "/" + std::string(cue.File);
  std::ifstream in(path, std::ios::binary);
  const std::string wav{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_TRUE(wav.size() > 12 && wav.compare(0, 4, "RIFF") == 0 && wav.compare(8, 4, "WAVE") == 0)
      << path;
  std::uint32_t byteRate = 0, dataSize = 0;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::string id = wav.substr(at, 4);
    const std::uint32_t size = Le32At(wav, at + 4);
    if (id == "fmt " && at + 20 <= wav.size()) byteRate = Le32At(wav, at + 16);
    if (id == "data") dataSize = size;
    at += 8 + size + (size & 1);
  }
  EXPECT_GT(byteRate, 0u) << path;
  return byteRate ? int(std::uint64_t(dataSize) * 1000 / byteRate) : 0;
}

// Runs the timer for `spanMs` of simulated time with `keys` held from `pressAt`
// for `holdMs`. Ticks fall due every 25 ms; those missed while a synchronous
// cue plays are dropped but for one, as the platform's timer does. Returns
// how many synchronous cues played.
int RunClock(TestGame& t, int spanMs, std::set<int> keys, int pressAt, int holdMs) {
  long long now = 0;
  int syncCues = 0;
  TickSchedule schedule;
  schedule.Restart(now, TickMs);
  t.Platform.OnSound = [&now, &syncCues](const SoundCue& cue, bool sync) {
    if (!sync) return;
    now += CueLengthMs(cue);
    ++syncCues;
  };
  for (; now < spanMs; ++now) {
    if (!schedule.Due(now, TickMs)) continue;
    const bool held = now >= pressAt && now < pressAt + holdMs;
    t.Platform.Keys = held ? keys : std::set<int>{};
    t->Timer_GameTimer();
  }
  t.Platform.OnSound = nullptr;
  return syncCues;
}

struct Pacing : ::testing::Test {
  ScratchDir dir;
  TestGame t{screens_test::ScreenPictures()};

  void StartGame(int levels) {
    LevelText level;
    level.Rows(10, 10, {"SSSSS", "S@0ES", "SSSSS"});
    WriteGameFiles(dir, std::vector<LevelText>(levels, level));
    t.Start();
  }
  // A press at every phase against the 25 ms ticks.
  template <typename Check>
  void AtEveryPhase(Check check) {
    for (int phase = 0; phase < TickMs; ++phase) {
      SCOPED_TRACE("press " + std::to_string(phase) + " ms after a tick");
      check(100 + phase);
    }
  }
};

}  // namespace

TEST_F(Pacing, EveryCueIsACommittedSound) {
  for (int id = 0; id < int(std::size(CueFiles)); ++id) EXPECT_GT(CueLengthMs(SoundOf(Cue(id))), 0) << CueFiles[id];
}

TEST_F(Pacing, ThePauseCueOutlastsAnOrdinaryPress) {
  EXPECT_GT(CueLengthMs(SoundOf(Cue::Pause)), OrdinaryPressMs);
}

TEST_F(Pacing, AnOrdinaryPressMovesTheMenuStarOneItem) {
  StartGame(1);
  const struct {
    int Key, From, To;
  } cases[] = {{VK_DOWN, 55, 103}, {VK_DOWN, 198, 55}, {VK_UP, 55, 198}, {VK_UP, 152, 103}};
  for (const auto& c : cases)
    AtEveryPhase([&](int pressAt) {
      t->StarY = c.From;
      RunClock(t, 1000, {c.Key}, pressAt, OrdinaryPressMs);
      EXPECT_EQ(t->StarY, c.To) << "key " << c.Key << " from " << c.From;
    });
}

// One step per cue: a little over three a second.
TEST_F(Pacing, AHeldMenuKeyRepeatsAboutThreeTimesASecond) {
  StartGame(1);
  const int steps = RunClock(t, 3000, {VK_DOWN}, 0, 3000);
  EXPECT_GE(steps, 8);
  EXPECT_LE(steps, 11);
}

TEST_F(Pacing, AnOrdinaryPressOfPPausesOnce) {
  StartGame(1);
  NewGame(*t);
  AtEveryPhase([&](int pressAt) {
    const std::uint8_t before = t->Paused;
    RunClock(t, 1000, {VK_P}, pressAt, OrdinaryPressMs);
    EXPECT_NE(t->Paused, before);
  });
}

TEST_F(Pacing, AnOrdinaryPressOfTheLevelSkipSkipsOneLevel) {
  StartGame(40);
  NewGame(*t);
  AtEveryPhase([&](int pressAt) {
    const int before = t->CurrentLevel;
    RunClock(t, 1000, {VK_F1, VK_F3}, pressAt, OrdinaryPressMs);
    EXPECT_EQ(t->CurrentLevel, before + 1);
  });
}

// Escape leaves a game for the menu; held on into the menu it would leave the program.
TEST_F(Pacing, AnOrdinaryPressOfEscapeInPlayStopsAtTheMenu) {
  StartGame(1);
  AtEveryPhase([&](int pressAt) {
    NewGame(*t);
    RunClock(t, 1000, {VK_ESCAPE}, pressAt, OrdinaryPressMs);
    EXPECT_EQ(t->GameMode, ModeMenu);
    EXPECT_FALSE(t.Platform.GameWindowClosed);
  });
}
