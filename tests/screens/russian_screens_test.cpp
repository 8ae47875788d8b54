// The Russian screens stay as they were before the game learnt other languages:
// each screen below, drawn with the real pictures and fonts, is compared with
// a fingerprint of its pixels taken from the game as it was then
// (tests/screens/russian_screens.txt). TARVIK_SCREENS_OUT=DIR writes every
// screen there as a BMP and the fingerprints as a new table, to look at them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "platform/Keys.h"
#include "tests/screens/ScreenPictures.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace screens_test;

namespace {

std::uint64_t Fingerprint(const Canvas& c) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the pixels, row by row
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const Color p = c.Pixel(x, y);
      for (int k = 0; k < 3; ++k) {
        h ^= (p >> (8 * k)) & 0xFF;
        h *= 1099511628211ull;
      }
    }
  return h;
}

// A 24-bit BMP of the canvas, for a person to look at.
void WriteBmp(const Canvas& c, const std::string& path) {
  const int w = c.Width(), h = c.Height(), row = (w * 3 + 3) / 4 * 4;
  std::string bytes(54 + std::size_t(row) * h, '\0');
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) bytes[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, std::uint32_t(bytes.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, std::uint32_t(w), 4);
  put(22, std::uint32_t(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) put(54 + std::size_t(h - 1 - y) * row + x * 3, c.Pixel(x, y), 3);
  std::ofstream(path, std::ios::binary) << bytes;
}

std::map<std::string, std::string> ReadTable() {
  std::map<std::string, std::string> table;
  const std::string here = __FILE__;
  std::ifstream in(here.substr(0, here.rfind('/')) + "/russian_screens.txt");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name, print;
    if (line.empty() || line[0] == '#' || !(words >> name >> print)) continue;
    table[name] = print;
  }
  return table;
}

std::string Hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// Every screen the player reads words on, in the game's own language.
std::map<std::string, Canvas> RussianScreens() {
  std::map<std::string, Canvas> screens;
  ScratchDir dir;
  WriteOneLevelGame(dir);
  TestGame t;
  t.Start(7);
  t->RecordName = "Бобрик";
  t->RecordLevel = 2;
  t->RecordScore = 1520;
  t->GameBoxMouseMove(150, 110);  // over the options item
  t.Ticks(3);
  screens["menu"] = t->BackBuffer;

  Canvas options(t.Options->Width(), t.Options->Height());
  t.Options->Paint(options);
  screens["options"] = options;
  // The about box with the addresses it was first taken with, whatever the build names.
  TFEto aboutBox(t.Platform, MakerContacts{"www.example.org/tarvik", "tarvik@example.org"});
  Canvas about(aboutBox.Width(), aboutBox.Height());
  aboutBox.Paint(about);
  screens["about"] = about;
  Canvas farewell(t.Farewell->Width(), t.Farewell->Height());
  t.Farewell->Paint(farewell);
  screens["farewell"] = farewell;

  t->GameBoxMouseMove(-1, -1);
  t->StarY = 55;
  t.Tick({VK_RETURN});  // a new game
  t.Ticks(5);
  screens["play"] = t->BackBuffer;
  t.Tick({VK_P});
  t.Tick();
  screens["pause"] = t->BackBuffer;
  t.Tick({VK_P});

  t->GameMode = ModeOutro;
  t->TextPos = 300;
  t.Tick();
  screens["ending"] = t->BackBuffer;
  t->GameMode = ModeEndScreen;
  t.Tick();
  screens["end"] = t->BackBuffer;
  return screens;
}

TEST(RussianScreens, ArePixelForPixelThoseOfBefore) {
  const std::map<std::string, Canvas> screens = RussianScreens();
  const char* out = std::getenv("TARVIK_SCREENS_OUT");
  if (out) {
    std::ofstream table(std::string(out) + "/russian_screens.txt");
    for (const auto& [name, screen] : screens) {
      WriteBmp(screen, std::string(out) + "/" + name + ".bmp");
      table << name << " " << Hex(Fingerprint(screen)) << "\n";
    }
  }
  const std::map<std::string, std::string> before = ReadTable();
  ASSERT_EQ(before.size(), screens.size()) << "tests/screens/russian_screens.txt names every screen";
  for (const auto& [name, screen] : screens) {
    ASSERT_TRUE(before.count(name)) << name;
    EXPECT_EQ(Hex(Fingerprint(screen)), before.at(name))
        << name << " differs from before (TARVIK_SCREENS_OUT=DIR writes it out to look at)";
  }
}

}  // namespace
