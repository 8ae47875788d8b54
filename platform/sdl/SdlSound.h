#pragma once
// The sound player: WAV files by path, one sound at a time, on SDL_mixer.
#include <functional>
#include <map>
#include <string>

struct Mix_Chunk;

namespace platform {

class SdlSound {
 public:
  // Opens the audio device; without one every sound is silent and returns at once.
  SdlSound();
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  bool HasDevice() const { return open_; }
  // Stops the sound playing and starts `path` ('\' or '/' between folders,
  // relative to the current directory). A synchronous call returns when the
  // sound has ended, calling `pump` meanwhile. A file that cannot be read plays nothing.
  void Play(const std::string& path, bool sync, const std::function<void()>& pump = {});
  // The path of the sound playing now; empty when silent.
  std::string Playing() const;

 private:
  Mix_Chunk* Load(const std::string& path);

  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // loaded sounds by path
  std::string current_;
};

}  // namespace platform
