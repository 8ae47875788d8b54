#pragma once
// Where a canvas gets its letters from. The canvas itself only blends coverage
// into pixels; the backend that knows the fonts installs a renderer. Without
// one (tools, fuzzers, a run with no window) text has no size and draws nothing.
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

class TextRenderer {
 public:
  virtual ~TextRenderer() = default;
  virtual TextSize Measure(const Font& font, const std::string& utf8) = 0;
  // The image stays valid until the next call.
  virtual const TextImage& Render(const Font& font, const std::string& utf8) = 0;
};

// The renderer every canvas uses from now on; nullptr removes it. The caller
// keeps it alive for as long as it is installed. Returns the one it replaces.
TextRenderer* UseTextRenderer(TextRenderer* renderer);

TextSize MeasureText(const Font& font, const std::string& utf8);
const TextImage& RenderText(const Font& font, const std::string& utf8);

}  // namespace platform
