#pragma once
// A small built-in font for programs without a backend's fonts (the level
// viewer's captions): 3 x 5 blocks, capitals, digits and a little punctuation,
// scaled up by whole pixels to the height asked. Lower case is drawn as capitals;
// other characters as a question mark.
#include "platform/TextRenderer.h"

namespace platform {

TextRenderer& PixelFontRenderer();

}  // namespace platform
