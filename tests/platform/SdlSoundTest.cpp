#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/sdl/SdlSound.h"
#include "tests/platform/SdlTestEnv.h"
#include "tests/support/TestGame.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A mono 16-bit WAV of a quiet tone lasting `ms`.
std::string Wav(int ms) {
  constexpr int Rate = 22050;
  const std::uint32_t frames = Rate * ms / 1000, data = frames * 2;
  std::string out;
  const auto u32 = [&out](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += char(v >> (8 * i)); };
  const auto u16 = [&out](std::uint16_t v) { out += char(v); out += char(v >> 8); };
  out += "RIFF";
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(Rate);
  u32(Rate * 2);
  u16(2);
  u16(16);
  out += "data";
  u32(data);
  for (std::uint32_t i = 0; i < frames; ++i) u16(std::uint16_t(std::int16_t(3000 * std::sin(i * 0.1))));
  return out;
}

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class SoundPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    UseDummyDrivers();
    dir_.Write("Sound/long.wav", Wav(1500));
    dir_.Write("Sound/short.wav", Wav(300));
    dir_.Write("Sound/broken.wav", "RIFF nonsense");
    sound_ = std::make_unique<SdlSound>();
    ASSERT_TRUE(sound_->HasDevice());
  }
  ScratchDir dir_;
  std::unique_ptr<SdlSound> sound_;
};

}  // namespace

TEST_F(SoundPlayer, AsynchronousReturnsAtOnceAndPlaysOn) {
  const auto start = Clock::now();
  sound_->Play("Sound\\long.wav", false);
  EXPECT_LT(MsSince(start), 500);
  EXPECT_EQ(sound_->Playing(), "Sound\\long.wav");
}

TEST_F(SoundPlayer, ANewSoundCutsTheOldOne) {
  sound_->Play("Sound\\long.wav", false);
  sound_->Play("Sound\\short.wav", false);
  EXPECT_EQ(sound_->Playing(), "Sound\\short.wav");
  // A synchronous sound after an asynchronous one lasts its own length only,
  // and nothing plays once it has ended.
  sound_->Play("Sound\\long.wav", false);
  const auto start = Clock::now();
  sound_->Play("Sound\\short.wav", true);
  EXPECT_LT(MsSince(start), 1200);
  EXPECT_EQ(sound_->Playing(), "");
}

TEST_F(SoundPlayer, SynchronousWaitsForTheEndAndPumps) {
  int pumps = 0;
  const auto start = Clock::now();
  sound_->Play("Sound/short.wav", true, [&pumps] { ++pumps; });
  EXPECT_GE(MsSince(start), 250);
  EXPECT_EQ(sound_->Playing(), "");
  EXPECT_GT(pumps, 0);
}

TEST_F(SoundPlayer, MissingOrBrokenFilesPlayNothing) {
  for (const char* path : {"Sound\\nothing.wav", "Sound\\broken.wav", "Nowhere\\short.wav"}) {
    sound_->Play("Sound\\long.wav", false);
    const auto start = Clock::now();
    sound_->Play(path, true);
    EXPECT_LT(MsSince(start), 200) << path;
    EXPECT_EQ(sound_->Playing(), "") << path;
  }
  // The file turning up later is played then.
  dir_.Write("Sound/nothing.wav", Wav(300));
  sound_->Play("Sound\\nothing.wav", false);
  EXPECT_EQ(sound_->Playing(), "Sound\\nothing.wav");
}

TEST(SoundWithoutDevice, StaysSilentAndNeverWaits) {
  ScratchDir dir;
  dir.Write("Sound/short.wav", Wav(300));
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound;
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(sound.HasDevice());
  const auto start = Clock::now();
  sound.Play("Sound\\short.wav", true);
  EXPECT_LT(MsSince(start), 100);
  EXPECT_EQ(sound.Playing(), "");
}
