/*
 * Checks a BMP's headers, palette and pixel range against the byte count, then converts its rows
 * into a new Canvas. Everything is validated before the canvas is allocated, except palette
 * indices, which are checked as they are read. Each failure goes through Fail, which gives an
 * empty result and an optional reason.
 */
#include "platform/Bmp.h"

namespace platform {
namespace {

// Starts at the last byte, the most significant: 36 04 in hex gives 0x0436, or 1078.
std::uint32_t Le(const std::uint8_t* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

std::optional<Canvas> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<Canvas> DecodeBmp(const std::uint8_t* data, std::size_t size, std::string* error) {
  // 54 bytes cover the 14-byte file header and the 40-byte info header, so the fixed-offset reads
  // below stay in bounds.
  if (size < 54 || data[0] != 'B' || data[1] != 'M') return Fail(error, "not a BMP file");
  const std::uint32_t pixelOffset = Le(data + 10, 4);
  const std::uint32_t headerSize = Le(data + 14, 4);
  const std::int32_t width = static_cast<std::int32_t>(Le(data + 18, 4));
  const std::int32_t rawHeight = static_cast<std::int32_t>(Le(data + 22, 4));
  const int bits = static_cast<int>(Le(data + 28, 2));
  const std::uint32_t compression = Le(data + 30, 4);
  if (headerSize < 40 || 14 + std::size_t(headerSize) > size) return Fail(error, "bad header");
  if (compression != 0) return Fail(error, "compressed BMP");
  if (bits != 8 && bits != 24) return Fail(error, "only 8-bit and 24-bit BMPs are read");
  // The limits also keep the negation of a top-down height and the size products below from
  // overflowing.
  if (width <= 0 || rawHeight == 0 || width > 16384 || rawHeight > 16384 || rawHeight < -16384)
    return Fail(error, "bad size");
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;

  std::uint32_t paletteSize = 0;
  if (bits == 8) {
    paletteSize = Le(data + 46, 4);
    // In the BMP format a zero count means the full 256 colours.
    if (paletteSize == 0 || paletteSize > 256) paletteSize = 256;
    if (14 + std::size_t(headerSize) + paletteSize * 4 > size) return Fail(error, "palette cut short");
  }
  const std::uint8_t* palette = data + 14 + headerSize;
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and a stride of
  // 16.
  const std::size_t stride = (std::size_t(width) * bits / 8 + 3) & ~std::size_t(3);
  // The offset is tested first because the unsigned subtraction would wrap if it were past the
  // end.
  if (pixelOffset > size || std::size_t(height) * stride > size - pixelOffset)
    return Fail(error, "pixel data cut short");

  // The palette as pixels once, then each row written straight into the canvas.
  Color colours[256] = {};
  // Palette entries are four bytes, stored blue, green, red and one unused, hence the reversed
  // order.
  for (std::uint32_t i = 0; i < paletteSize; ++i) colours[i] = Rgb(palette[4 * i + 2], palette[4 * i + 1], palette[4 * i]);
  Canvas picture(width, height);
  Color* pixels = picture.PixelsToDraw({0, 0, width, height});
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* line = data + pixelOffset + std::size_t(row) * stride;
    // A positive height means the file's first row is the bottom one: with height 3, row 0 lands
    // on canvas row 2.
    Color* out = pixels + std::size_t(bottomUp ? height - 1 - row : row) * std::size_t(width);
    if (bits == 8) {
      for (int x = 0; x < width; ++x) {
        if (line[x] >= paletteSize) return Fail(error, "palette index out of range");
        out[x] = colours[line[x]];
      }
    } else {
      for (int x = 0; x < width; ++x) out[x] = Rgb(line[3 * x + 2], line[3 * x + 1], line[3 * x]);
    }
  }
  return picture;
}

}  // namespace platform
