/*
 * Converts text between UTF-8 and Windows-1251 by way of single Unicode code points. NextCodePoint
 * does all the UTF-8 reading, for the conversion and for the length count, so both treat malformed
 * input alike. One table serves both directions: indexed by byte when decoding, searched by value
 * when encoding.
 */
#include "ui/Text.h"

#include <cstdint>

namespace ui {

namespace {

// Windows-1251 bytes 0x80..0xFF as Unicode; 0 marks the one unassigned byte (0x98).
constexpr char16_t HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0 А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0 а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr char Missing = '?';

// Decodes one code point at s[i], advancing i; a malformed sequence yields
// U+FFFD and moves on by one byte.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char lead = byte(i);
  if (lead < 0x80) return byte(i++);
  int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // The length test comes before any continuation byte is read, so a sequence cut off by the end
  // of the string counts as malformed. A stray continuation byte arrives here with extra at -1.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or three
  // further bytes.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char c = byte(i + k);
    if ((c & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    // Three bytes are the longest form needed, as every value passed in comes from a 16-bit table
    // or is ASCII. 0x20AC becomes E2 82 AC.
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

char ToCp1251(char32_t cp) {
  if (cp < 0x80) return char(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return char(0xC0 + (cp - 0x0410));  // the alphabet in one run
  // Only the first 64 entries need searching, because the range test above covers the rest of the
  // table. 0x0451 is found at index 56 and gives 0xB8.
  for (int k = 0; k < 64; ++k)
    if (HighHalf[k] == cp) return char(0x80 + k);
  return Missing;
}

}  // namespace

std::string Utf8ToCp1251(const std::string& utf8) {
  std::string out;
  // Enough for the whole result: each output byte uses up at least one input byte.
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out += ToCp1251(NextCodePoint(utf8, i));
  return out;
}

std::string Cp1251ToUtf8(const std::string& cp1251) {
  std::string out;
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    auto b = static_cast<unsigned char>(c);
    char32_t cp = b < 0x80 ? b : HighHalf[b - 0x80];
    // The b >= 0x80 test keeps a genuine zero byte apart from the table's zero entry, so only the
    // latter becomes '?'.
    AppendUtf8(out, b >= 0x80 && cp == 0 ? char32_t(Missing) : cp);
  }
  return out;
}

int Utf8Length(const std::string& utf8) {
  int count = 0;
  // NextCodePoint moves i forward by at least one byte even on bad input, so the loop ends, and
  // each malformed step counts as one character.
  for (std::size_t i = 0; i < utf8.size(); ++count) NextCodePoint(utf8, i);
  return count;
}

}  // namespace ui
