// Placeholder until this part is written.
#include "platform/Text.h"

namespace platform {
std::string Utf8ToCp1251(const std::string& s) { return s; }
std::string Cp1251ToUtf8(const std::string& s) { return s; }
int Utf8Length(const std::string& s) { return int(s.size()); }
}
