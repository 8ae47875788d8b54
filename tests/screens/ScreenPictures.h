#pragma once
// Pictures with known colours, so that a test can tell from one back-buffer
// pixel which picture, strip, frame or text row was drawn there.
#include "gfx/Pictures.h"
#include "platform/Canvas.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

namespace screens_test {

using platform::Color;

constexpr Color MenuColor = 0x102030;
constexpr Color StripColor(int item) { return 0x404000 + Color(item + 1); }
constexpr Color StarColor(int frame) { return 0x800080 + (Color(frame + 1) << 8); }
constexpr Color TextRowColor(int row) { return 0x100000 + Color(row); }
constexpr Color BogeymanColor(int frame) { return 0x303000 + Color(frame + 1); }
constexpr Color BeaverColor = 0x201010, MoonColor = 0x202010, Snore1Color = 0x203010,
                Snore2Color = 0x204010, CaptionColor = 0x205010, FarewellColor = 0x206010;

inline Pictures MakeScreenPictures() {
  Pictures p = EmbeddedPictures();
  p.ImMenu = platform::Canvas(800, 600, MenuColor);
  p.ImButtons = platform::Canvas(289, 221, platform::clBlack);
  for (int item = 0; item < 4; ++item)
    for (int y = 51 * item; y < 51 * (item + 1); ++y)
      for (int x = 0; x < 289; ++x) p.ImButtons.SetPixel(x, y, StripColor(item));
  // Star images on the top row, solid (black) masks below them.
  p.ImZv = platform::Canvas(350, 50, platform::clBlack);
  for (int frame = 0; frame < 14; ++frame)
    for (int y = 0; y < 25; ++y)
      for (int x = 25 * frame; x < 25 * (frame + 1); ++x) p.ImZv.SetPixel(x, y, StarColor(frame));
  p.Im_Text = platform::Canvas(400, 700);
  for (int y = 0; y < 700; ++y)
    for (int x = 0; x < 400; ++x) p.Im_Text.SetPixel(x, y, TextRowColor(y));
  p.Im_Buka = platform::Canvas(1155, 210);
  for (int frame = 0; frame < 7; ++frame)
    for (int y = 0; y < 210; ++y)
      for (int x = 165 * frame; x < 165 * (frame + 1); ++x) p.Im_Buka.SetPixel(x, y, BogeymanColor(frame));
  p.Im_Bober = platform::Canvas(300, 165, BeaverColor);
  p.Im_Luna = platform::Canvas(75, 165, MoonColor);
  p.Im_Z1 = platform::Canvas(90, 165, Snore1Color);
  p.Im_Z2 = platform::Canvas(90, 165, Snore2Color);
  p.Im_End = platform::Canvas(495, 60, CaptionColor);
  p.Farewell = platform::Canvas(586, 360, FarewellColor);
  return p;
}

// Built once: the cells of every game point into it.
inline const Pictures& ScreenPictures() {
  static const Pictures pictures = MakeScreenPictures();
  return pictures;
}

// One short level, so that a new game has something to play: the exit lies
// two steps to the right of the start.
inline void WriteOneLevelGame(const ScratchDir& dir) {
  LevelText level;
  level.Rows(10, 10, {"SSSSS", "S@0ES", "SSSSS"});
  WriteGameFiles(dir, {level});
}

}  // namespace screens_test
