/*
 * Picks a locale name by asking the caller's lookup for three variables, skipping unset and empty
 * ones.
 */
#include "platform/SystemLanguage.h"

namespace platform {

std::string LocaleFromEnvironment(const std::function<const char*(const char*)>& lookup) {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = lookup(name); value && *value) return value;
  return "";
}

}  // namespace platform
