/*
 * Keeps a picture as one row-by-row array of colours and draws on it by copying, filling and
 * blending text. CopyRect, FillRect and TextOut stay within the picture and report the touched box
 * to MarkDrawn; TakeDrawnArea hands out the collected box and resets it. Copies depend on Mode,
 * fills on the brush, and text on the brush and CanvasFont, so callers set these before drawing.
 */
#include "platform/Canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/CpuClones.h"
#include "platform/TextRenderer.h"

namespace platform {

namespace {
// __restrict promises that the two rows do not overlap. CopyRect keeps that promise by setting the
// source aside when a picture is copied onto itself.
TARVIK_CPU_CLONES void AndRow(Color* __restrict d, const Color* __restrict s, int w) {
  for (int i = 0; i < w; ++i) d[i] &= s[i];
}
TARVIK_CPU_CLONES void OrRow(Color* __restrict d, const Color* __restrict s, int w) {
  for (int i = 0; i < w; ++i) d[i] |= s[i];
}
}  // namespace

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

// Grows one bounding box, so it may cover untouched pixels: {0, 0, 10, 10} and {50, 50, 60, 60}
// give {0, 0, 60, 60}. Empty rectangles are dropped, as they would otherwise stretch the box. Once
// All is set the whole picture counts and Part no longer matters.
void Canvas::MarkDrawn(const Rect& r) {
  Rect& part = drawn_.Part;
  if (drawn_.All || r.Left >= r.Right || r.Top >= r.Bottom) return;
  if (part.Left >= part.Right || part.Top >= part.Bottom)
    part = r;
  else
    part = {std::min(part.Left, r.Left), std::min(part.Top, r.Top), std::max(part.Right, r.Right),
            std::max(part.Bottom, r.Bottom)};
}

// Taking the area resets it, so a second call with no drawing in between returns an empty
// rectangle. It can be const because drawn_ is mutable.
Rect Canvas::TakeDrawnArea() const {
  const Rect area = drawn_.All ? Rect{0, 0, width_, height_} : drawn_.Part;
  drawn_.All = false;
  drawn_.Part = {};
  return area;
}

// The top left part common to both sizes keeps its pixels. Rows must be copied one at a time
// because the row length, and so each row's start, changes with the width.
void Canvas::SetSize(int width, int height) {
  std::vector<Color> resized(std::size_t(width) * height, clBlack);
  for (int y = 0; y < std::min(height, height_); ++y)
    std::copy_n(&pixels_[std::size_t(y) * width_], std::min(width, width_),
                &resized[std::size_t(y) * width]);
  pixels_.swap(resized);
  width_ = width;
  height_ = height;
  drawn_.All = true;
}

void Canvas::CopyRect(const Rect& dest, const Canvas& from, const Rect& source) {
  if (pixels_.empty() || from.pixels_.empty()) return;
  // Clip against the target, then against the source picture, keeping the two
  // rectangles aligned.
  int w = std::min(dest.Width(), source.Width());
  int h = std::min(dest.Height(), source.Height());
  int dx = dest.Left, dy = dest.Top, sx = source.Left, sy = source.Top;
  // Moves both starts by the same cut so that the pixels still correspond, then shortens the
  // length to what both pictures hold. With d = -5, s = 0, len = 20, dLimit = 100 and sLimit = 12,
  // the cut is 5, giving d = 0, s = 5 and len = 7.
  auto clip = [](int& d, int& s, int& len, int dLimit, int sLimit) {
    int cut = std::max(0, std::max(-d, -s));
    d += cut;
    s += cut;
    len -= cut;
    len = std::min(len, std::min(dLimit - d, sLimit - s));
  };
  clip(dx, sx, w, width_, from.width_);
  clip(dy, sy, h, height_, from.height_);
  if (w <= 0 || h <= 0) return;
  MarkDrawn({dx, dy, dx + w, dy + h});

  // A copy within one picture reads the source as it was before the copy,
  // however the rectangles overlap: that part is set aside first. Rows that
  // never overlap let the compiler use wide registers, and memcpy do the
  // plain copy (under AddressSanitizer, memmove is many times slower).
  const std::size_t rowBytes = std::size_t(w) * sizeof(Color);
  const Color* s = &from.pixels_[std::size_t(sy) * from.width_ + sx];
  std::size_t sStride = std::size_t(from.width_);
  std::vector<Color> setAside;
  if (&from == this) {
    setAside.resize(std::size_t(w) * h);
    for (int r = 0; r < h; ++r) std::memcpy(&setAside[std::size_t(r) * w], s + r * sStride, rowBytes);
    s = setAside.data();
    // The set-aside copy is packed, so its rows are w apart and no longer a picture width apart.
    sStride = std::size_t(w);
  }
  Color* d = &pixels_[std::size_t(dy) * width_ + dx];
  const std::size_t dStride = std::size_t(width_);
  // Steps both pointers by their own stride, so one loop serves all three modes and both source
  // layouts. It advances d and s themselves and can therefore run only once per copy.
  const auto eachRow = [&](auto row) {
    for (int r = 0; r < h; ++r, d += dStride, s += sStride) row(d, s, w);
  };
  switch (Mode) {
    case CopyMode::SrcCopy:
      eachRow([rowBytes](Color* d, const Color* s, int) { std::memcpy(d, s, rowBytes); });
      break;
    case CopyMode::SrcAnd:
      eachRow(AndRow);
      break;
    case CopyMode::SrcPaint:
      eachRow(OrRow);
      break;
  }
}

// The rectangle is turned upright before it is clipped, since the clipping and the emptiness test
// assume Left <= Right and Top <= Bottom.
void Canvas::FillRect(Rect r) {
  if (brushClear_) return;
  if (r.Left > r.Right) std::swap(r.Left, r.Right);
  if (r.Top > r.Bottom) std::swap(r.Top, r.Bottom);
  r.Left = std::max(r.Left, 0);
  r.Top = std::max(r.Top, 0);
  r.Right = std::min(r.Right, width_);
  r.Bottom = std::min(r.Bottom, height_);
  if (r.Left >= r.Right || r.Top >= r.Bottom) return;
  MarkDrawn(r);
  // Rows that span the picture are one run; black, the usual clear, is all zero bytes.
  const bool wholeRows = r.Left == 0 && r.Right == width_;
  const std::size_t runs = wholeRows ? 1 : std::size_t(r.Height());
  // With whole rows the single run covers all of them: 800 wide and 10 high is one run of 8000
  // pixels instead of ten of 800.
  const std::size_t run = wholeRows ? std::size_t(width_) * r.Height() : std::size_t(r.Width());
  for (std::size_t i = 0; i < runs; ++i) {
    Color* const at = &pixels_[(std::size_t(r.Top) + i) * width_ + r.Left];
    if (brushColor_ == clBlack)
      std::memset(at, 0, run * sizeof(Color));
    else
      std::fill_n(at, run, brushColor_);
  }
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  const TextImage& glyphs = RenderText(CanvasFont, text);
  if (!brushClear_) {
    Color keep = brushColor_;
    FillRect({x, y, x + glyphs.Width, y + glyphs.Height});
    brushColor_ = keep;
  }
  // Text wholly outside the picture gives an inverted box here, which MarkDrawn ignores.
  MarkDrawn({std::max(x, 0), std::max(y, 0), std::min(x + glyphs.Width, width_), std::min(y + glyphs.Height, height_)});
  // Blend the coverage of each pixel with the font colour.
  const Color fc = CanvasFont.FontColor;
  for (int row = 0; row < glyphs.Height; ++row) {
    int ty = y + row;
    if (ty < 0 || ty >= height_) continue;
    for (int col = 0; col < glyphs.Width; ++col) {
      int tx = x + col;
      if (tx < 0 || tx >= width_) continue;
      unsigned a = glyphs.Coverage[std::size_t(row) * glyphs.Width + col];
      if (a == 0) continue;
      Color& p = pixels_[std::size_t(ty) * width_ + tx];
      Color out = 0;
      // Blends blue, green and red in turn; the top byte of the result stays zero.
      for (int shift = 0; shift <= 16; shift += 8) {
        unsigned bg = (p >> shift) & 0xFF, fg = (fc >> shift) & 0xFF;
        // Adding 127 rounds the division to the nearest value. Coverage 128 with font 200 over
        // background 100 gives 38427 / 255 = 150, and coverage 255 gives exactly the font colour.
        out |= Color((fg * a + bg * (255 - a) + 127) / 255) << shift;
      }
      p = out;
    }
  }
}

// Measures with the current CanvasFont, so set the font before asking.
int Canvas::TextWidth(const std::string& text) const { return MeasureText(CanvasFont, text).Width; }
int Canvas::TextHeight(const std::string& text) const { return MeasureText(CanvasFont, text).Height; }

}  // namespace platform
