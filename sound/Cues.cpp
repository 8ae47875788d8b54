#include "sound/Cues.h"

#include "platform/Platform.h"

void PlayCue(platform::Platform& platform, const char* path, CueMode mode) {
  platform.PlaySound(path, mode == CueMode::Sync);
}
