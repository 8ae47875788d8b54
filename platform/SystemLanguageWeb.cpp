// The desktop's language in the browser: navigator.language.
#include <emscripten.h>

#include <cstdlib>

#include "platform/SystemLanguage.h"

namespace platform {

std::string SystemLocale() {
  char* name = reinterpret_cast<char*>(EM_ASM_INT({
    const language = (typeof navigator !== 'undefined' && navigator.language) || "";
    return allocateUTF8(language);
  }));
  if (!name) return "";
  std::string locale(name);
  std::free(name);
  return locale;
}

}  // namespace platform
