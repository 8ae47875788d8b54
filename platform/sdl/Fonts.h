#pragma once
// Text rendering with real fonts found through fontconfig. The game asks for the
// families it was drawn with; when one is not installed, a family that covers
// Cyrillic stands in for it.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct TextSize {
  int Width = 0, Height = 0;
};

// A rendered line of text: one coverage byte (0..255) per pixel.
struct TextImage {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Coverage;
};

TextSize MeasureText(const Font& font, const std::string& utf8);
// The image stays valid until the next call.
const TextImage& RenderText(const Font& font, const std::string& utf8);

// The font file that serves a family name (after fallbacks), for diagnostics and tests.
std::string FontFileFor(const Font& font);

}  // namespace platform
