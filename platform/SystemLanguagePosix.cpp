// The desktop's language on Linux and other POSIX systems: the locale variables.
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)

#include <cstdlib>

#include "platform/SystemLanguage.h"

namespace platform {

std::string SystemLocale() {
  return LocaleFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform

#endif
