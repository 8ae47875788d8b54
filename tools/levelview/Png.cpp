/*
 * Sends a canvas to disk through libpng one row at a time, turning a failure into a message in
 * `error` and a false result.
 */
#include "tools/levelview/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace levelview {

bool WritePng(const std::string& path, const platform::Canvas& picture, std::string& error) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    error = path + ": cannot write";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // info is null if either allocation failed, so one test covers both.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    error = path + ": out of memory";
    return false;
  }
  // Made before setjmp, so a jump back from libpng does not skip its destructor; one buffer serves
  // every row.
  std::vector<png_byte> row(std::size_t(picture.Width()) * 3);
  // libpng reports its failures by jumping back here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    error = path + ": cannot write the PNG";
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(picture.Width()), png_uint_32(picture.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const platform::Color c = picture.Pixel(x, y);
      png_byte* out = &row[std::size_t(x) * 3];
      out[0] = png_byte(c >> 16);
      out[1] = png_byte(c >> 8);
      out[2] = png_byte(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Output still buffered may fail only now, on a full disk for instance, and the result of
  // unique_ptr's fclose is not looked at.
  if (std::fflush(file.get()) != 0) {
    error = path + ": cannot write";
    return false;
  }
  return true;
}

}  // namespace levelview
