#pragma once
// The sound player: the game's WAV cues, one at a time, on SDL's own audio.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace platform {

class SdlSound {
 public:
  // Opens the audio device. Without one nothing is heard, but a synchronous
  // cue still takes its length.
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool HasDevice() const { return device_ != 0; }
  // Stops the sound playing and starts `cue`, read from "Sound/" among the
  // data files the first time. A synchronous call returns when the
  // sound has ended, calling `pump` meanwhile. A file that cannot be read
  // plays nothing and returns at once; it is looked for again next time.
  void Play(const SoundCue& cue, bool sync, const std::function<void()>& pump = {},
            Storage& files = CurrentFolderStorage());
  // The file of the cue heard now; empty when silent.
  std::string Playing() const;

 private:
  struct Sound {
    std::string File;
    std::vector<std::uint8_t> Samples;  // in the device's format; none without a device
    std::uint64_t LengthMs = 0;
  };
  const Sound* Load(const SoundCue& cue, Storage& files);
  void Wait(const Sound& sound, bool heard, const std::function<void()>& pump) const;

  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};  // the device's format
  std::map<int, Sound> sounds_;  // loaded cues by id
  std::string current_;
};

}  // namespace platform
