#include <gtest/gtest.h>

#include <string>

#include "platform/PixelFont.h"

using namespace platform;

namespace {

Font OfHeight(int height) {
  Font f;
  f.Height = height;
  return f;
}

// The image as rows of '#' (inked) and '.', for comparing whole glyphs.
std::string Picture(const TextImage& image) {
  // Coverage holds one value per pixel, row after row; any value but 0 counts as ink.
  std::string rows;
  for (int y = 0; y < image.Height; ++y) {
    for (int x = 0; x < image.Width; ++x) rows += image.Coverage[std::size_t(y) * image.Width + x] ? '#' : '.';
    rows += '\n';
  }
  return rows;
}

}  // namespace

TEST(PixelFont, SizeFollowsTheCharactersAndTheHeight) {
  struct Case {
    int Height;
    std::string Text;
    int Width, LineHeight;
  } cases[] = {
      {7, "", 0, 7},
      {7, "A", 3, 7},
      {7, "AB", 7, 7},
      {15, "AB", 14, 14},         // twice as big
      {7, "Ёж", 7, 7},            // two characters, four bytes
      {3, "A", 3, 7},             // never below one pixel a block
  };
  // A block is the height divided by 7, rounded down, but at least 1: height 15 gives 2, so "AB"
  // is (3 + 1 + 3) * 2 = 14 wide and 14 high, not 15.
  for (const Case& c : cases) {
    const TextSize size = PixelFontRenderer().Measure(OfHeight(c.Height), c.Text);
    EXPECT_EQ(size.Width, c.Width) << c.Height << " '" << c.Text << "'";
    EXPECT_EQ(size.Height, c.LineHeight) << c.Height << " '" << c.Text << "'";
    const TextImage& image = PixelFontRenderer().Render(OfHeight(c.Height), c.Text);
    EXPECT_EQ(image.Width, c.Width);
    EXPECT_EQ(image.Coverage.size(), std::size_t(image.Width) * image.Height);
  }
}

TEST(PixelFont, DrawsTheGlyphWithAnEmptyRowAboveAndBelow) {
  EXPECT_EQ(Picture(PixelFontRenderer().Render(OfHeight(7), "1")),
            "...\n"
            ".#.\n"
            "##.\n"
            ".#.\n"
            ".#.\n"
            "###\n"
            "...\n");
  // At height 14 each block is 2 x 2 pixels, so the dash in the middle row of 7 fills rows 6 and
  // 7, counted from 0.
  EXPECT_EQ(Picture(PixelFontRenderer().Render(OfHeight(14), "-")),
            "......\n......\n......\n......\n......\n......\n"
            "######\n######\n"
            "......\n......\n......\n......\n......\n......\n");
}

TEST(PixelFont, LowerCaseAsCapitalsAndUnknownAsQuestionMark) {
  const auto picture = [](const std::string& text) { return Picture(PixelFontRenderer().Render(OfHeight(7), text)); };
  EXPECT_EQ(picture("level"), picture("LEVEL"));
  EXPECT_EQ(picture("Ж"), picture("?"));
  EXPECT_EQ(picture("~"), picture("?"));
  EXPECT_NE(picture("O"), picture("0"));
}

TEST(PixelFont, ACanvasDrawsWithItOnceInstalled) {
  Canvas canvas(20, 10, clBlack);
  canvas.CanvasFont.Height = 7;
  canvas.CanvasFont.FontColor = clWhite;
  canvas.SetBrushClear();
  // The renderer is shared by all canvases, so the one in use before is kept and put back below;
  // otherwise later tests would draw with this one.
  TextRenderer* before = UseTextRenderer(&PixelFontRenderer());
  canvas.TextOut(2, 1, "I");
  const int width = canvas.TextWidth("I");
  UseTextRenderer(nullptr);
  const int withoutRenderer = canvas.TextWidth("I");
  canvas.TextOut(8, 1, "I");
  UseTextRenderer(before);
  EXPECT_EQ(width, 3);
  // The top bar of the I, one row below the line's top.
  EXPECT_EQ(canvas.Pixel(2, 2), clWhite);
  EXPECT_EQ(canvas.Pixel(4, 2), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 3), clBlack);
  EXPECT_EQ(canvas.Pixel(3, 3), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 1), clBlack);
  // Without a renderer text has no size and leaves the pixels alone.
  EXPECT_EQ(withoutRenderer, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 6; x < 20; ++x) EXPECT_EQ(canvas.Pixel(x, y), clBlack) << x << "," << y;
}
