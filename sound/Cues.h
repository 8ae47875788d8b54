#pragma once
// The game's sound cues: nine WAV files in the folder "Sound".
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/Platform.h"

enum class Cue : std::uint8_t { Click, Pause, Exit, Step, UpDown, Bonus, Puf, Krik, Ham };

// The file of each cue, in the order of Cue.
inline constexpr std::string_view CueFiles[] = {"click.wav", "pause.wav", "exit.wav",  "step.wav", "updown.wav",
                                                "bonus.wav", "puf.wav",   "krik.wav", "ham.wav"};
static_assert(std::size(CueFiles) == std::size_t(Cue::Ham) + 1);

// The cue as the platform knows it.
constexpr platform::SoundCue SoundOf(Cue cue) { return {int(cue), CueFiles[int(cue)]}; }

enum class CueMode { Async, Sync };

void PlayCue(platform::Platform& platform, Cue cue, CueMode mode);
