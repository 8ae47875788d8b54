#pragma once
// Pictures for pixel probes of the play screen: the synthetic sprite sheet
// (every cell its own colour), a display frame and energy frame that cover
// nothing, and the weapon icon and the face as plain blocks of colour.
#include "gfx/Pictures.h"
#include "platform/Canvas.h"

namespace playpics {

constexpr platform::Color ArmedColour = platform::Rgb(0x31, 0x07, 0xC4);
constexpr platform::Color FaceColour = platform::Rgb(0xC4, 0x31, 0x07);
constexpr platform::Color Backdrop = platform::Rgb(0x07, 0x63, 0x31);

Pictures DisplayPictures();
// As DisplayPictures, but the rock and floor tiles are both one plain colour,
// Backdrop, and the hero is invisible: the display's texts stand on a known ground.
Pictures PlainBackdropPictures();

}  // namespace playpics
