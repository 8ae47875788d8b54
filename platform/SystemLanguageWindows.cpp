// The desktop's language on Windows: the user's interface language.
#include <windows.h>

#include "platform/SystemLanguage.h"

namespace platform {

std::string SystemLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  const int length = LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (length <= 1) return "";
  // Locale names are plain ASCII ("ru-RU").
  std::string ascii;
  for (int i = 0; i + 1 < length; ++i) ascii += name[i] < 128 ? char(name[i]) : '?';
  return ascii;
}

}  // namespace platform
