#pragma once
// A picture in memory and the drawing state that goes with it: the copy mode,
// the brush and the font. Pixels are 0x00RRGGBB, one uint32_t each.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

using Color = std::uint32_t;
constexpr Color clBlack = 0x000000;
constexpr Color clWhite = 0xFFFFFF;
constexpr Color clYellow = 0xFFFF00;
constexpr Color clLime = 0x00FF00;
constexpr Color clBlue = 0x0000FF;
constexpr Color clPurple = 0x800080;
constexpr Color clGray = 0x808080;   // the toolkit's "grey" (clGray)
constexpr Color clSilver = 0xC0C0C0;
constexpr Color clBtnFace = 0xD4D0C8; // face colour of the system's buttons
constexpr Color clWindowText = 0x000000;

constexpr Color Rgb(int r, int g, int b) {
  return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}

// Left/top inclusive, right/bottom exclusive.
struct Rect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const Rect&) const = default;
};

// Raster operations of a rectangle copy.
enum class CopyMode { SrcCopy, SrcAnd, SrcPaint };

struct Font {
  std::string Name = "MS Sans Serif";
  int Height = 11;  // character height in pixels (96 dpi: 12 points = 16 pixels)
  Color FontColor = clBlack;
  bool Bold = false;

  void SetSizePoints(int points) { Height = (points * 96 + 36) / 72; }
  bool operator==(const Font&) const = default;
};

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height, Color fill = clBlack);

  void SetSize(int width, int height);  // new pixels are black
  int Width() const { return width_; }
  int Height() const { return height_; }
  Color Pixel(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  void SetPixel(int x, int y, Color c) {
    pixels_[std::size_t(y) * width_ + x] = c;
    MarkDrawn({x, y, x + 1, y + 1});
  }
  // The pixels row by row, for reading.
  const Color* Pixels() const { return pixels_.data(); }
  // The same pixels for a drawing loop that writes inside `area` only, which
  // counts as drawn on.
  Color* PixelsToDraw(const Rect& area) {
    MarkDrawn(area);
    return pixels_.data();
  }

  // The bounding box of what was drawn since the last call: all of it after a
  // new size, a copy or an assignment. A screen that keeps the picture it
  // showed compares only this much of the next one. Taking it changes no
  // pixel, so a screen may take it from a picture it only reads.
  Rect TakeDrawnArea() const;

  // The copy mode stays set until changed; CopyRect uses whatever is set.
  CopyMode Mode = CopyMode::SrcCopy;
  Font CanvasFont;

  // The brush: setting a colour also makes a clear brush solid again.
  void SetBrushColor(Color c) { brushColor_ = c; brushClear_ = false; }
  void SetBrushClear() { brushClear_ = true; }
  Color BrushColor() const { return brushColor_; }
  bool BrushClear() const { return brushClear_; }

  // Copies `source` of `from` onto `dest` of this canvas under the copy mode.
  // Both rectangles have the same size; whatever lies outside either picture
  // is left alone.
  void CopyRect(const Rect& dest, const Canvas& from, const Rect& source);
  // Fills with the brush colour (nothing when the brush is clear). An upside-down
  // rectangle is put the right way up first.
  void FillRect(Rect r);
  // Text is UTF-8. With a solid brush the text box is filled first.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

 private:
  void MarkDrawn(const Rect& r);

  int width_ = 0, height_ = 0;
  std::vector<Color> pixels_;
  // A copied or assigned picture is all new to whoever looks at it.
  struct DrawnArea {
    Rect Part;
    bool All = true;
    DrawnArea() = default;
    DrawnArea(const DrawnArea&) {}
    DrawnArea& operator=(const DrawnArea&) {
      Part = {};
      All = true;
      return *this;
    }
  };
  mutable DrawnArea drawn_;
  Color brushColor_ = clWhite;
  bool brushClear_ = false;
};

}  // namespace platform
