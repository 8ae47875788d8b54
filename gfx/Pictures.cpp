#include "gfx/Pictures.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/Bmp.h"

// The BMP files' bytes, from the source the build generates.
#define TARVIK_PICTURE(name)                          \
  extern const unsigned char tarvik_bmp_##name[]; \
  extern const std::size_t tarvik_bmp_##name##_size;
TARVIK_PICTURE(ImRamka)
TARVIK_PICTURE(ImMenu)
TARVIK_PICTURE(ImSprite)
TARVIK_PICTURE(ImButtons)
TARVIK_PICTURE(ImZv)
TARVIK_PICTURE(Im_But)
TARVIK_PICTURE(Im_Pogr)
TARVIK_PICTURE(Im_Roja)
TARVIK_PICTURE(Im_Bober)
TARVIK_PICTURE(Im_Luna)
TARVIK_PICTURE(Im_Z1)
TARVIK_PICTURE(Im_Z2)
TARVIK_PICTURE(Im_Buka)
TARVIK_PICTURE(Im_End)
TARVIK_PICTURE(Im_Text)
TARVIK_PICTURE(Farewell)
#undef TARVIK_PICTURE

namespace {

platform::Canvas Decode(const char* name, const unsigned char* bytes, std::size_t size) {
  std::string error;
  auto picture = platform::DecodeBmp(bytes, size, &error);
  if (!picture) throw std::runtime_error(std::string("picture ") + name + ": " + error);
  return std::move(*picture);
}

}  // namespace

Pictures DecodePictures() {
  Pictures p;
#define DECODE(name) p.name = Decode(#name, tarvik_bmp_##name, tarvik_bmp_##name##_size);
  DECODE(ImRamka)
  DECODE(ImMenu)
  DECODE(ImSprite)
  DECODE(ImButtons)
  DECODE(ImZv)
  DECODE(Im_But)
  DECODE(Im_Pogr)
  DECODE(Im_Roja)
  DECODE(Im_Bober)
  DECODE(Im_Luna)
  DECODE(Im_Z1)
  DECODE(Im_Z2)
  DECODE(Im_Buka)
  DECODE(Im_End)
  DECODE(Im_Text)
  DECODE(Farewell)
#undef DECODE
  return p;
}

const Pictures& EmbeddedPictures() {
  static const Pictures pictures = DecodePictures();
  return pictures;
}
