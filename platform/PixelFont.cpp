/*
 * Turns text into a coverage image from a built-in table of block letters. Measure and Render
 * share the same scale and the same rule for counting characters, and Render takes its image size
 * from Measure, so every block it draws falls inside the buffer. Coverage is either 0 or 255, with
 * no smoothing.
 */
#include "platform/PixelFont.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr int GlyphWidth = 3, GlyphHeight = 5, Spacing = 1;

struct Glyph {
  char Letter;
  const char* Rows;  // five rows of three, '#' inked, split by '|'
};
constexpr Glyph Glyphs[] = {
    {'A', ".#.|#.#|###|#.#|#.#"}, {'B', "##.|#.#|##.|#.#|##."}, {'C', ".##|#..|#..|#..|.##"},
    {'D', "##.|#.#|#.#|#.#|##."}, {'E', "###|#..|##.|#..|###"}, {'F', "###|#..|##.|#..|#.."},
    {'G', ".##|#..|#.#|#.#|.##"}, {'H', "#.#|#.#|###|#.#|#.#"}, {'I', "###|.#.|.#.|.#.|###"},
    {'J', "..#|..#|..#|#.#|.#."}, {'K', "#.#|#.#|##.|#.#|#.#"}, {'L', "#..|#..|#..|#..|###"},
    {'M', "#.#|###|###|#.#|#.#"}, {'N', "##.|#.#|#.#|#.#|#.#"}, {'O', ".#.|#.#|#.#|#.#|.#."},
    {'P', "##.|#.#|##.|#..|#.."}, {'Q', ".#.|#.#|#.#|##.|.##"}, {'R', "##.|#.#|##.|#.#|#.#"},
    {'S', ".##|#..|.#.|..#|##."}, {'T', "###|.#.|.#.|.#.|.#."}, {'U', "#.#|#.#|#.#|#.#|###"},
    {'V', "#.#|#.#|#.#|#.#|.#."}, {'W', "#.#|#.#|###|###|#.#"}, {'X', "#.#|#.#|.#.|#.#|#.#"},
    {'Y', "#.#|#.#|.#.|.#.|.#."}, {'Z', "###|..#|.#.|#..|###"},
    {'0', "###|#.#|#.#|#.#|###"}, {'1', ".#.|##.|.#.|.#.|###"}, {'2', "##.|..#|.#.|#..|###"},
    {'3', "##.|..#|.#.|..#|##."}, {'4', "#.#|#.#|###|..#|..#"}, {'5', "###|#..|##.|..#|##."},
    {'6', ".##|#..|###|#.#|###"}, {'7', "###|..#|.#.|.#.|.#."}, {'8', "###|#.#|###|#.#|###"},
    {'9', "###|#.#|###|..#|##."},
    {' ', "...|...|...|...|..."}, {'.', "...|...|...|...|.#."}, {',', "...|...|...|.#.|#.."},
    {'-', "...|...|###|...|..."}, {'\'', ".#.|.#.|...|...|..."}, {'!', ".#.|.#.|.#.|...|.#."},
    {'?', "##.|..#|.#.|...|.#."}, {':', "...|.#.|...|.#.|..."}, {'(', "..#|.#.|.#.|.#.|..#"},
    {')', "#..|.#.|.#.|.#.|#.."}, {'/', "..#|..#|.#.|#..|#.."}, {'#', "#.#|###|#.#|###|#.#"},
};

// Falls back to the question mark, so the table must keep an entry for it: without one the final
// dereference would be of a null pointer.
const Glyph& GlyphFor(unsigned char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
  const Glyph* question = nullptr;
  for (const Glyph& g : Glyphs) {
    if (g.Letter == char(c)) return g;
    if (g.Letter == '?') question = &g;
  }
  return *question;
}

// One glyph per character: the bytes that continue a UTF-8 sequence are skipped.
int Characters(const std::string& utf8) {
  // Continuation bytes have the top bits 10, so a two-byte letter counts once.
  return int(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The two extra rows are the blank ones above and below a glyph. A height of 20 gives 20 / 7 = 2;
// anything under 14 gives 1.
int Scale(const Font& font) { return std::max(1, font.Height / (GlyphHeight + 2)); }

class PixelFont : public TextRenderer {
 public:
  TextSize Measure(const Font& font, const std::string& utf8) override {
    const int n = Characters(utf8), s = Scale(font);
    // The last glyph has no spacing after it: three characters at scale 2 take (3 * 4 - 1) * 2 =
    // 22 pixels by 14. Empty text has no width but keeps its height.
    return {n ? (n * (GlyphWidth + Spacing) - Spacing) * s : 0, (GlyphHeight + 2) * s};
  }

  const TextImage& Render(const Font& font, const std::string& utf8) override {
    const TextSize size = Measure(font, utf8);
    const int s = Scale(font);
    image_.Width = size.Width;
    image_.Height = size.Height;
    image_.Coverage.assign(std::size_t(size.Width) * size.Height, 0);
    int left = 0;
    for (char c : utf8) {
      // This must skip exactly the bytes Characters skips, or the glyphs would run past the
      // measured width.
      if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
      const Glyph& g = (static_cast<unsigned char>(c) < 0x80) ? GlyphFor(static_cast<unsigned char>(c)) : GlyphFor('?');
      // Each row takes four characters of the string, its separator included, so row 1, column 2
      // is at index 6. A block becomes s by s pixels, and the 1 + row leaves the top margin blank.
      for (int row = 0; row < GlyphHeight; ++row)
        for (int col = 0; col < GlyphWidth; ++col)
          if (g.Rows[row * (GlyphWidth + 1) + col] == '#')
            for (int y = 0; y < s; ++y)
              std::memset(&image_.Coverage[std::size_t((1 + row) * s + y) * size.Width + left + col * s], 255, std::size_t(s));
      left += (GlyphWidth + Spacing) * s;
    }
    // The image belongs to the renderer and is overwritten by the next call, so a caller that
    // needs it longer must copy it.
    return image_;
  }

 private:
  TextImage image_;
};

}  // namespace

TextRenderer& PixelFontRenderer() {
  static PixelFont font;
  return font;
}

}  // namespace platform
