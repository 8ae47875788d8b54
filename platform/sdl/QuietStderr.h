#pragma once
// Keeps the process's stderr quiet while it lives. On Linux the audio
// libraries SDL tries (ALSA and JACK among them) tell stderr
// about every device they try and miss, and a game without sound is no error;
// there stderr goes to /dev/null meanwhile. On Windows and in the browser the
// audio systems say nothing there, and nothing is done.

namespace platform {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  // The descriptor stderr had, while it is silenced; unused where nothing is.
  [[maybe_unused]] int saved_ = -1;
};

}  // namespace platform
