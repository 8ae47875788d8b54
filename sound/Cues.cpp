/*
 * Plays a cue through the platform, waiting only for CueMode::Sync.
 */
#include "sound/Cues.h"

void PlayCue(platform::Platform& platform, Cue cue, CueMode mode) {
  platform.PlaySound(SoundOf(cue), mode == CueMode::Sync);
}
