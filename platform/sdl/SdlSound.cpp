#include "platform/sdl/SdlSound.h"

#include <algorithm>
#include <memory>

#include "platform/sdl/QuietStderr.h"

namespace platform {

namespace {
constexpr int Frequency = 44100;  // asked for; the device may keep its own
constexpr Uint16 BufferFrames = 1024;
constexpr int PollMs = 2;             // how often a synchronous sound looks at its end
constexpr Uint64 SyncSlackMs = 1000;  // a stuck device never holds the game longer than this
constexpr const char* SoundFolder = "Sound/";
// The cues are short; a file larger than this is not one of them.
constexpr std::size_t MaxWavBytes = 16 << 20;

Uint64 BytesPerSecond(const SDL_AudioSpec& spec) {
  return Uint64(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
}

// The samples of `wav` in the format `to`; empty when SDL cannot convert them.
std::vector<std::uint8_t> Converted(const SDL_AudioSpec& wav, const Uint8* data, Uint32 size,
                                    const SDL_AudioSpec& to) {
  if (wav.format == to.format && wav.channels == to.channels && wav.freq == to.freq) return {data, data + size};
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(wav.format, wav.channels, wav.freq, to.format, to.channels, to.freq), SDL_FreeAudioStream);
  if (!stream || SDL_AudioStreamPut(stream.get(), data, int(size)) != 0 || SDL_AudioStreamFlush(stream.get()) != 0)
    return {};
  std::vector<std::uint8_t> out(std::size_t(SDL_AudioStreamAvailable(stream.get())));
  const int got = SDL_AudioStreamGet(stream.get(), out.data(), int(out.size()));
  out.resize(got > 0 ? std::size_t(got) : 0);
  return out;
}

}  // namespace

SdlSound::SdlSound() {
  QuietStderr quiet;  // the audio libraries' words about devices they miss
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = Frequency;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = BufferFrames;
  // The device's own rate and channels: the cues are converted once, as they load.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_,
                                SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlSound::~SdlSound() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlSound::Sound* SdlSound::Load(const SoundCue& cue, Storage& files) {
  if (auto it = sounds_.find(cue.Id); it != sounds_.end()) return &it->second;
  const std::string file(cue.File);
  const std::optional<std::string> bytes = files.ReadData(SoundFolder + file, MaxWavBytes);
  if (!bytes) return nullptr;
  SDL_AudioSpec wav{};
  Uint8* data = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, &wav, &data, &size)) return nullptr;
  Sound sound{file, {}, size * 1000ull / std::max<Uint64>(BytesPerSecond(wav), 1)};
  if (device_ != 0) sound.Samples = Converted(wav, data, size, spec_);
  SDL_FreeWAV(data);
  if (device_ != 0 && sound.Samples.empty()) return nullptr;
  return &sounds_.emplace(cue.Id, std::move(sound)).first->second;
}

void SdlSound::Play(const SoundCue& cue, bool sync, const std::function<void()>& pump, Storage& files) {
  if (device_ != 0) SDL_ClearQueuedAudio(device_);
  current_.clear();
  const Sound* sound = Load(cue, files);
  if (!sound) return;
  const bool heard =
      device_ != 0 && SDL_QueueAudio(device_, sound->Samples.data(), Uint32(sound->Samples.size())) == 0;
  if (heard) current_ = sound->File;
  if (sync) Wait(*sound, heard, pump);
}

// Until the sound has ended; when it cannot be heard, for as long as it would have lasted.
void SdlSound::Wait(const Sound& sound, bool heard, const std::function<void()>& pump) const {
  const Uint64 start = SDL_GetTicks64();
  const auto playing = [&] {
    const Uint64 elapsed = SDL_GetTicks64() - start;
    if (!heard) return elapsed < sound.LengthMs;
    return SDL_GetQueuedAudioSize(device_) > 0 && elapsed < sound.LengthMs + SyncSlackMs;
  };
  while (playing()) {
    if (pump) pump();
    SDL_Delay(PollMs);
  }
}

std::string SdlSound::Playing() const {
  return device_ != 0 && SDL_GetQueuedAudioSize(device_) > 0 ? current_ : std::string();
}

}  // namespace platform
