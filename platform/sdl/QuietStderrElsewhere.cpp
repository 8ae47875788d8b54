// The quiet stderr on Windows and in the browser, whose audio systems write
// nothing there: nothing to silence.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)

#include "platform/sdl/QuietStderr.h"

namespace platform {

QuietStderr::QuietStderr() = default;
QuietStderr::~QuietStderr() = default;

}  // namespace platform

#endif
