/*
 * Checks how SdlSound starts, cuts and waits for sounds, by timing Play on generated WAV files of
 * known length and then asking Playing what is left. The fixture takes its driver from the
 * environment, the dummy one unless another is set, while one test names a driver that does not
 * exist to get a player without a device. The last test follows stderr through nested QuietStderr
 * objects.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/sdl/QuietStderr.h"
#include "platform/sdl/SdlSound.h"
#include "tests/platform/SdlTestEnv.h"
#include "tests/support/TestGame.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A WAV of a quiet tone lasting `ms`, in the given format.
std::string Wav(int ms, int rate = 22050, int channels = 1, int bits = 16) {
  // Only whole frames count, so a sound can fall just short: 300 ms at 11025 Hz gives 3307 frames,
  // about 299.95 ms. With two 8-bit channels that is 2 bytes a frame, 6614 in all.
  const std::uint32_t frames = std::uint32_t(rate) * ms / 1000, frameBytes = channels * bits / 8;
  const std::uint32_t data = frames * frameBytes;
  std::string out;
  const auto u32 = [&out](std::uint32_t v) { for (int i = 0; i < 4; ++i) out += char(v >> (8 * i)); };
  const auto u16 = [&out](std::uint16_t v) { out += char(v); out += char(v >> 8); };
  out += "RIFF";
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  u32(36 + data);
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(std::uint16_t(channels));
  u32(std::uint32_t(rate));
  u32(std::uint32_t(rate) * frameBytes);
  u16(std::uint16_t(frameBytes));
  u16(std::uint16_t(bits));
  out += "data";
  u32(data);
  for (std::uint32_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) {
      const double v = std::sin(i * 0.1);
      // WAV stores 8-bit samples unsigned around 128, but 16-bit ones signed around zero.
      if (bits == 8) out += char(128 + int(20 * v));
      else u16(std::uint16_t(std::int16_t(3000 * v)));
    }
  return out;
}

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// WriteSounds makes a file for each of these but Missing; Broken's has the RIFF tag without a
// valid header, and Empty's has no bytes.
const SoundCue Long{0, "long.wav"}, Short{1, "short.wav"}, Missing{2, "nothing.wav"}, Broken{3, "broken.wav"},
    Empty{4, "empty.wav"}, Stereo8{5, "stereo8.wav"};

// The sound files of these tests in the current folder.
void WriteSounds(const ScratchDir& dir) {
  dir.Write("Sound/long.wav", Wav(1500));
  dir.Write("Sound/short.wav", Wav(300));
  dir.Write("Sound/broken.wav", "RIFF nonsense");
  dir.Write("Sound/empty.wav", "");
  dir.Write("Sound/stereo8.wav", Wav(300, 11025, 2, 8));
}

class SoundPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The driver has to be in the environment before SdlSound is built and opens the device.
    UseDummyDrivers();
    WriteSounds(dir_);
    sound_ = std::make_unique<SdlSound>();
    ASSERT_TRUE(sound_->HasDevice());
  }
  // Declared before sound_, so the player is destroyed before the folder object.
  ScratchDir dir_;
  std::unique_ptr<SdlSound> sound_;
};

}  // namespace

TEST_F(SoundPlayer, AsynchronousReturnsAtOnceAndPlaysOn) {
  const auto start = Clock::now();
  sound_->Play(Long, false);
  EXPECT_LT(MsSince(start), 500);
  EXPECT_EQ(sound_->Playing(), "long.wav");
}

TEST_F(SoundPlayer, ANewSoundCutsTheOldOne) {
  sound_->Play(Long, false);
  sound_->Play(Short, false);
  EXPECT_EQ(sound_->Playing(), "short.wav");
  // A synchronous sound after an asynchronous one lasts its own length only,
  // and nothing plays once it has ended.
  sound_->Play(Long, false);
  const auto start = Clock::now();
  sound_->Play(Short, true);
  // Waiting out the long sound as well would take at least its 1500 ms.
  EXPECT_LT(MsSince(start), 1200);
  EXPECT_EQ(sound_->Playing(), "");
}

// The device's format is not the files': each is converted to it, and lasts
// as long as it did.
TEST_F(SoundPlayer, SynchronousWaitsForTheEndAndPumps) {
  for (const SoundCue& cue : {Short, Stereo8}) {
    int pumps = 0;
    const auto start = Clock::now();
    sound_->Play(cue, true, [&pumps] { ++pumps; });
    const long long took = MsSince(start);
    EXPECT_GE(took, 250) << cue.File;
    EXPECT_LT(took, 1200) << cue.File;
    EXPECT_EQ(sound_->Playing(), "") << cue.File;
    EXPECT_GT(pumps, 0) << cue.File;
  }
}

TEST_F(SoundPlayer, MissingOrBrokenFilesPlayNothing) {
  for (const SoundCue& cue : {Missing, Broken, Empty}) {
    // A sound is already running, so an empty Playing() below shows that a cue that cannot be
    // played still cuts it.
    sound_->Play(Long, false);
    const auto start = Clock::now();
    sound_->Play(cue, true);
    EXPECT_LT(MsSince(start), 200) << cue.File;
    EXPECT_EQ(sound_->Playing(), "") << cue.File;
  }
  // The file turning up later is played then.
  dir_.Write("Sound/nothing.wav", Wav(300));
  sound_->Play(Missing, false);
  EXPECT_EQ(sound_->Playing(), "nothing.wav");
}

// With no device the game's pace stays: a synchronous cue takes its length,
// read from the file, with the system's events pumped meanwhile.
TEST(SoundWithoutDevice, SynchronousCuesTakeTheirLength) {
  ScratchDir dir;
  WriteSounds(dir);
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied, because the setenv below may invalidate the pointer getenv gave.
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlSound sound;
  // Put back as soon as the player is built, so later tests find the driver they expect; a
  // variable that was not set is removed, not left empty.
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(sound.HasDevice());

  // The lower bounds sit 10 ms under the nominal length, which also covers Stereo8's lost half
  // frame.
  const struct {
    SoundCue Cue;
    bool Sync;
    long long AtLeastMs, BelowMs;
  } cases[] = {{Short, true, 290, 700},   {Stereo8, true, 290, 700}, {Long, true, 1490, 1900},
               {Long, false, 0, 100},     {Missing, true, 0, 100},   {Broken, true, 0, 100},
               {Empty, true, 0, 100}};
  for (const auto& c : cases) {
    int pumps = 0;
    const auto start = Clock::now();
    sound.Play(c.Cue, c.Sync, [&pumps] { ++pumps; });
    const long long took = MsSince(start);
    EXPECT_GE(took, c.AtLeastMs) << c.Cue.File << (c.Sync ? " sync" : " async");
    EXPECT_LT(took, c.BelowMs) << c.Cue.File << (c.Sync ? " sync" : " async");
    // A lower bound of 0 marks the cues that must not wait, and those must not pump either.
    EXPECT_EQ(pumps > 0, c.AtLeastMs > 0) << c.Cue.File;
    EXPECT_EQ(sound.Playing(), "") << c.Cue.File;
  }
}

namespace {

// While the sound device opens stderr says nothing, and then it is back,
// nested quiet spells too.
TEST(QuietStderr, SilencesWhileItLivesAndGivesStderrBack) {
  const std::string path = testing::TempDir() + "quiet_stderr.txt";
  std::fflush(stderr);
  const int original = dup(STDERR_FILENO);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  // Descriptor 2 now refers to the file by itself, so the first descriptor can be closed.
  dup2(file, STDERR_FILENO);
  close(file);
  // Writes straight to the descriptor, so no stdio buffer can carry text past the end of a quiet
  // spell.
  const auto say = [](const char* text) { ASSERT_GT(write(STDERR_FILENO, text, std::strlen(text)), 0); };
  say("before ");
  {
    QuietStderr quiet;
    say("hidden ");
    {
      QuietStderr again;
      say("hidden twice ");
    }
    // The inner object must restore the silence it found, not the real stderr.
    say("still hidden ");
  }
  say("after");
  dup2(original, STDERR_FILENO);
  close(original);
  std::ifstream in(path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "before after");
}

}  // namespace
