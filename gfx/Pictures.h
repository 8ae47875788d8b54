#pragma once
// The fifteen pictures of the game window, plus the farewell picture of the
// closing window. They are compiled into the program; those with words in
// them come in one set per language.
#include <string>

#include "platform/Canvas.h"

struct Pictures {
  platform::Canvas ImRamka;    // 1600 x 600: the display frame, image | mask
  platform::Canvas ImMenu;     // 800 x 600: the menu screen
  platform::Canvas ImSprite;   // 960 x 1320: the sprite sheet
  platform::Canvas ImButtons;  // 289 x 221: highlighted menu items
  platform::Canvas ImZv;       // 350 x 50: the star, images over masks
  platform::Canvas Im_But;     // 284 x 204: behind the energy bar, image | mask
  platform::Canvas Im_Pogr;    // 256 x 138: the weapon icon, image | mask
  platform::Canvas Im_Roja;    // 150 x 88: the peeking face, image | mask
  platform::Canvas Im_Bober;   // 300 x 165: the beaver asleep
  platform::Canvas Im_Luna;    // 75 x 165: the window with the moon
  platform::Canvas Im_Z1;      // 90 x 165: snoring
  platform::Canvas Im_Z2;      // 90 x 165: snoring
  platform::Canvas Im_Buka;    // 1155 x 210: seven frames of the bogeyman's eyes
  platform::Canvas Im_End;     // 495 x 60: the end caption
  platform::Canvas Im_Text;    // 400 x 700: the closing text
  platform::Canvas Farewell;   // 586 x 360: the closing window's picture
};

// The embedded pictures in the current language, decoded now.
Pictures DecodePictures();
// The embedded pictures with the words of `language` ("ru", "en"), decoded now.
Pictures DecodePictures(const std::string& language);
// The same, decoded once on first use and kept: for programs that make many games.
const Pictures& EmbeddedPictures();
// The embedded pictures with the words of `language` ("ru", "en").
const Pictures& EmbeddedPictures(const std::string& language);
// True when the program holds the pictures with words of `language`.
bool HasPictures(const std::string& language);
