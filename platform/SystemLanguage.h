#pragma once
// The language of the player's desktop, as the system names it. Each system
// answers in its own file: the environment on Linux (SystemLanguageLinux.cpp),
// the user's interface language on Windows (SystemLanguageWindows.cpp) and
// navigator.language in the browser (SystemLanguageWeb.cpp).
#include <functional>
#include <string>

namespace platform {

// A locale name such as "ru_RU.UTF-8" or "en-GB"; empty when the system says nothing.
std::string SystemLocale();

// The POSIX rule: LC_ALL, then LC_MESSAGES, then LANG; the first that is set and
// not empty. `lookup` reads one variable (nullptr when unset).
std::string LocaleFromEnvironment(const std::function<const char*(const char*)>& lookup);

}  // namespace platform
