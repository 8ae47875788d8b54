// Placeholder until this part is written.
#include "platform/SdlPlatform.h"

namespace platform {
std::unique_ptr<Platform> CreateSdlPlatform(std::string* error) { *error = "no SDL yet"; return nullptr; }
}
