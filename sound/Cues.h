#pragma once
// The game's sound cues: WAV files played by name from the folder "Sound".
namespace platform {
class Platform;
}

namespace cue {
inline constexpr const char* Click = "Sound\\click.wav";
inline constexpr const char* Pause = "Sound\\pause.wav";
inline constexpr const char* Exit = "Sound\\exit.wav";
inline constexpr const char* Step = "Sound\\step.wav";
inline constexpr const char* UpDown = "Sound\\updown.wav";
inline constexpr const char* Bonus = "Sound\\bonus.wav";
inline constexpr const char* Puf = "Sound\\puf.wav";
inline constexpr const char* Krik = "Sound\\krik.wav";
inline constexpr const char* Ham = "Sound\\ham.wav";
}  // namespace cue

enum class CueMode { Async, Sync };

void PlayCue(platform::Platform& platform, const char* path, CueMode mode);
