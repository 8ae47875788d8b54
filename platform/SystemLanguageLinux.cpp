// The desktop's language on Linux: the locale variables.
#include <cstdlib>

#include "platform/SystemLanguage.h"

namespace platform {

std::string SystemLocale() {
  return LocaleFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform
