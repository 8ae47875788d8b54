// The quiet stderr on Linux: the descriptor goes to /dev/null and comes back.

#include <fcntl.h>
#include <unistd.h>

#include "platform/sdl/QuietStderr.h"

namespace platform {

QuietStderr::QuietStderr() {
  const int null = open("/dev/null", O_WRONLY);
  if (null < 0) return;
  saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0) dup2(null, STDERR_FILENO);
  close(null);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace platform
