#pragma once
// The game's texts are UTF-8 in memory; the record file keeps Windows-1251 bytes.
#include <string>

namespace ui {

// Characters that Windows-1251 lacks become '?'.
std::string Utf8ToCp1251(const std::string& utf8);
std::string Cp1251ToUtf8(const std::string& cp1251);
// Number of characters (code points) of a UTF-8 text.
int Utf8Length(const std::string& utf8);

}  // namespace ui
