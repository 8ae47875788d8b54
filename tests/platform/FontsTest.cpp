#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/Canvas.h"
#include "platform/sdl/Fonts.h"

using namespace platform;

namespace {

Font Make(const char* name, int height, bool bold = false) {
  Font f;
  f.Name = name;
  f.Height = height;
  f.Bold = bold;
  return f;
}

const char* const Families[] = {"Comic Sans MS", "MS Sans Serif", "Courier"};

}  // namespace

TEST(Fonts, EveryFamilyResolvesToAFontWithTheRussianLetters) {
  ASSERT_TRUE(TTF_WasInit() || TTF_Init() == 0);
  for (const char* family : Families) {
    const std::string file = FontFileFor(Make(family, 16));
    ASSERT_FALSE(file.empty()) << family;
    TTF_Font* ttf = TTF_OpenFont(file.c_str(), 16);
    ASSERT_NE(ttf, nullptr) << file;
    for (char32_t c : std::u32string(U"Уровень ПАУЗА Ёё№"))
      EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, c)) << family << " (" << file << ") lacks U+" << std::hex << unsigned(c);
    TTF_CloseFont(ttf);
  }
}

TEST(Fonts, StandInsMatchTheKindOfFamilyAsked) {
  EXPECT_NE(FontFileFor(Make("Courier", 16)).find("Mono"), std::string::npos);
  EXPECT_EQ(FontFileFor(Make("MS Sans Serif", 11)).find("Mono"), std::string::npos);
  // The playful family stands in for the game's own: it must not be the plain sans.
  const std::string play = FontFileFor(Make("Comic Sans MS", 16));
  EXPECT_TRUE(play.find("Comic") != std::string::npos || play.find("omfortaa") != std::string::npos) << play;
}

TEST(Fonts, RussianTextRendersVisibleGlyphs) {
  const Font font = Make("Comic Sans MS", 16);
  const TextImage image = RenderText(font, "Уровень");
  ASSERT_GT(image.Width, 0);
  ASSERT_EQ(image.Coverage.size(), std::size_t(image.Width) * image.Height);
  const auto inked = std::count_if(image.Coverage.begin(), image.Coverage.end(), [](auto a) { return a > 128; });
  EXPECT_GT(inked, 30);
  // Anti-aliased: some edge pixels are partly covered.
  EXPECT_TRUE(std::any_of(image.Coverage.begin(), image.Coverage.end(), [](auto a) { return a > 0 && a < 255; }));
}

TEST(Fonts, SizeFollowsTheCharacterHeight) {
  for (const char* family : Families) {
    const TextSize small = MeasureText(Make(family, 11), "Уровень 12");
    const TextSize large = MeasureText(Make(family, 16), "Уровень 12");
    // The line is a little taller than the characters (room for accents and descenders).
    EXPECT_GE(large.Height, 16) << family;
    EXPECT_LE(large.Height, 24) << family;
    EXPECT_GT(large.Height, small.Height) << family;
    EXPECT_GT(large.Width, small.Width) << family;
  }
}

TEST(Fonts, WidthGrowsWithTheText) {
  Canvas canvas(10, 10);
  canvas.CanvasFont = Make("Comic Sans MS", 16);
  const int empty = canvas.TextWidth(""), one = canvas.TextWidth("У"), word = canvas.TextWidth("Уровень"),
            more = canvas.TextWidth("Уровень 10");
  EXPECT_EQ(empty, 0);
  EXPECT_LT(empty, one);
  EXPECT_LT(one, word);
  EXPECT_LT(word, more);
  canvas.CanvasFont.Bold = true;
  EXPECT_GT(canvas.TextWidth("Уровень 10"), more);
}

TEST(Fonts, TextOutDrawsInTheFontColourOverTheBrush) {
  Canvas canvas(200, 40, clBlack);
  canvas.CanvasFont = Make("Comic Sans MS", 16);
  canvas.CanvasFont.FontColor = clYellow;
  canvas.SetBrushClear();
  canvas.TextOut(5, 5, "П А У З А");
  int strong = 0, other = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      const Color p = canvas.Pixel(x, y);
      strong += (p >> 16) > 0xC0;
      // Blending only mixes black and yellow: blue stays 0, red equals green.
      other += (p & 0xFF) != 0 || ((p >> 16) & 0xFF) != ((p >> 8) & 0xFF);
    }
  EXPECT_GT(strong, 20);
  EXPECT_EQ(other, 0);

  // A solid brush fills the text box first.
  Canvas boxed(200, 40, clBlack);
  boxed.CanvasFont = canvas.CanvasFont;
  boxed.SetBrushColor(clBlue);
  boxed.TextOut(5, 5, "П");
  EXPECT_EQ(boxed.Pixel(5, 5), clBlue);
  EXPECT_EQ(boxed.Pixel(5 + boxed.TextWidth("П"), 5), clBlack);
}

// The font files are looked for at fixed places: the game's font folder first,
// then Debian's folders; a file there that is not a usable font is passed over.
TEST(Fonts, TheGameFontFolderComesFirst) {
  namespace fs = std::filesystem;
  const fs::path system = "/usr/share/fonts/truetype";
  struct Case {
    const char* What;
    std::vector<std::pair<const char*, fs::path>> Files;  // name in the game's folder <- copied from (empty: junk)
    const char* Family;
    bool Bold;
    std::string Expected;  // "game/NAME" for the game's folder, otherwise a system path
  } cases[] = {
      {"a shipped font wins", {{"DejaVuSans.ttf", system / "dejavu/DejaVuSans.ttf"}}, "MS Sans Serif", false,
       "game/DejaVuSans.ttf"},
      {"bold face shipped", {{"DejaVuSans-Bold.ttf", system / "dejavu/DejaVuSans-Bold.ttf"}}, "MS Sans Serif", true,
       "game/DejaVuSans-Bold.ttf"},
      {"only the regular face shipped: made bold", {{"DejaVuSans.ttf", system / "dejavu/DejaVuSans.ttf"}},
       "MS Sans Serif", true, "game/DejaVuSans.ttf"},
      {"not a font", {{"DejaVuSans.ttf", ""}}, "MS Sans Serif", false,
       (system / "dejavu/DejaVuSans.ttf").string()},
      {"nothing shipped", {}, "Courier", false, (system / "dejavu/DejaVuSansMono.ttf").string()},
      {"the playful stand-in shipped", {{"Comfortaa-Regular.ttf", system / "comfortaa/Comfortaa-Regular.ttf"}},
       "Comic Sans MS", false, "game/Comfortaa-Regular.ttf"},
  };
  for (const Case& c : cases) {
    const fs::path game = fs::temp_directory_path() / ("tarvik-fonts-" + std::to_string(getpid()) + "-" + std::to_string(&c - cases));
    fs::create_directories(game);
    for (const auto& [name, from] : c.Files)
      if (from.empty())
        std::ofstream(game / name) << "not a font";
      else
        fs::copy_file(from, game / name, fs::copy_options::overwrite_existing);
    SetGameFontFolder(game.string());
    std::string expected = c.Expected;
    if (expected.rfind("game/", 0) == 0) expected = (game / expected.substr(5)).string();
    const std::string found = FontFileFor(Make(c.Family, 16, c.Bold));
    // Where the real Comic Sans is installed, it stands before any stand-in.
    if (std::string(c.Family) == "Comic Sans MS" && fs::exists(system / "msttcorefonts"))
      EXPECT_NE(found.find("msttcorefonts"), std::string::npos) << c.What;
    else
      EXPECT_EQ(found, expected) << c.What;
    // And the text is drawn with it.
    EXPECT_GT(MeasureText(Make(c.Family, 16, c.Bold), "Уровень").Width, 0) << c.What;
    fs::remove_all(game);
  }
  SetGameFontFolder("Fonts");
}
