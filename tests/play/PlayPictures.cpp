/*
 * Builds picture sets for pixel probes from the synthetic sheet. Each picture carries its image
 * and its mask, side by side in the display pictures and one above the other in the hero's strips.
 * PlainBackdropPictures starts from DisplayPictures and paints over sheet cells only.
 */
#include "tests/play/PlayPictures.h"

#include "tests/support/SyntheticSheet.h"

using platform::Canvas;
using platform::Color;

namespace playpics {
namespace {
// A picture whose left half is the image and right half its mask.
Canvas ImageAndMask(int width, int height, Color image, Color mask) {
  Canvas picture(width, height);
  picture.SetBrushColor(image);
  picture.FillRect({0, 0, width / 2, height});
  picture.SetBrushColor(mask);
  picture.FillRect({width / 2, 0, width, height});
  return picture;
}

// A white mask keeps what lies beneath and a black image adds nothing to it.
Canvas Invisible(int width, int height) {
  return ImageAndMask(width, height, platform::clBlack, platform::clWhite);
}

void Paint(Canvas& sheet, int x, int y, int width, int height, Color c) {
  sheet.SetBrushColor(c);
  sheet.FillRect({x, y, x + width, y + height});
}
}  // namespace

Pictures DisplayPictures() {
  Pictures p = synthetic::WithSyntheticSheet();
  // Twice the 800-pixel screen width, for image and mask.
  p.ImRamka = Invisible(1600, 600);
  p.Im_But = Invisible(284, 204);
  p.Im_Pogr = ImageAndMask(256, 138, ArmedColour, platform::clBlack);
  p.Im_Roja = ImageAndMask(150, 88, FaceColour, platform::clBlack);
  return p;
}

Pictures PlainBackdropPictures() {
  Pictures p = DisplayPictures();
  constexpr int cell = synthetic::Cell;
  Paint(p.ImSprite, 540, 0, cell, cell, Backdrop);  // 'S'
  Paint(p.ImSprite, 600, 0, cell, cell, Backdrop);  // '0'
  // The hero's three strips: images black, masks white.
  const struct {
    // Each strip's mask lies one cell below its image.
    int y, width;
  } strips[] = {{0, 9 * cell}, {120, 9 * cell}, {240, 6 * cell}};
  for (const auto& s : strips) {
    Paint(p.ImSprite, 0, s.y, s.width, cell, platform::clBlack);
    Paint(p.ImSprite, 0, s.y + cell, s.width, cell, platform::clWhite);
  }
  return p;
}

}  // namespace playpics
