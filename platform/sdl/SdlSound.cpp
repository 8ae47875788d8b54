#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

namespace {
constexpr int Channel = 0;        // the one channel: a new sound cuts the old one
constexpr int BufferFrames = 1024;
constexpr int PollMs = 2;         // how often a synchronous sound looks at its end
constexpr Uint64 SyncSlackMs = 1000;  // a stuck device never holds the game longer than this

// The sound libraries tell stderr about every device they try and miss; a game
// without sound is no error, so they keep quiet while the device is opened.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDERR_FILENO);
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlSound::SdlSound() {
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, BufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

SdlSound::~SdlSound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSound::Load(const std::string& path) {
  if (auto it = chunks_.find(path); it != chunks_.end()) return it->second;
  std::string file = path;
  std::replace(file.begin(), file.end(), '\\', '/');
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk) chunks_[path] = chunk;  // a missing file is looked for again next time
  return chunk;
}

void SdlSound::Play(const std::string& path, bool sync, const std::function<void()>& pump) {
  if (!open_) return;
  Mix_HaltChannel(Channel);
  current_.clear();
  Mix_Chunk* chunk = Load(path);
  if (!chunk || Mix_PlayChannel(Channel, chunk, 0) < 0) return;
  current_ = path;
  if (!sync) return;

  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  const Uint64 bytesPerSecond = Uint64(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  const Uint64 limit = SDL_GetTicks64() + chunk->alen * 1000ull / std::max<Uint64>(bytesPerSecond, 1) + SyncSlackMs;
  while (Mix_Playing(Channel) && SDL_GetTicks64() < limit) {
    if (pump) pump();
    SDL_Delay(PollMs);
  }
}

std::string SdlSound::Playing() const { return open_ && Mix_Playing(Channel) ? current_ : std::string(); }

}  // namespace platform
