// Every text the player reads fits its place, in every language: measured in
// the font it is drawn with, against the room its control or picture leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "lang/Catalogue.h"
#include "lang/Language.h"
#include "platform/TextRenderer.h"
#include "platform/headless/Headless.h"
#include "screens/UEto.h"
#include "screens/UOpcii.h"

using namespace platform;
using namespace ui;

namespace {

struct Place {
  std::string What;
  Font With;
  std::string Text;
  int Room;  // pixels the text may take
};

Font PlayFont() {
  Canvas canvas;
  SetPlayFont(canvas);
  return canvas.CanvasFont;
}

Font RecordFont() {
  Font font{"Comic Sans MS", 0, clLime, true};
  font.SetSizePoints(16);
  return font;
}

// The places of the current language's texts.
std::vector<Place> Places() {
  HeadlessPlatform platform;
  TFOpcii options;
  TFEto about(platform);
  std::vector<Place> places;
  // A group box's caption stands on its frame, 8 pixels in from either side.
  for (const GroupBox* box : {&options.GBName, &options.GroupBox1})
    places.push_back({"group box " + box->Caption, box->ControlFont, box->Caption, box->Width - 16});
  // A radio caption follows its 17-pixel dot.
  for (const RadioButton* radio : {&options.RB_N, &options.RB_B, &options.RB_S})
    places.push_back({"speed " + radio->Caption, radio->ControlFont, radio->Caption, radio->Width - 17 - 2});
  // A button's caption keeps clear of its 2-pixel bevels and the focus frame.
  for (const Button* button : {&options.Button1, &about.Button1})
    places.push_back({"button " + button->Caption, button->ControlFont, button->Caption, button->Width - 8});
  places.push_back({"link " + about.Label2.Caption, about.Label2.ControlFont, about.Label2.Caption,
                    about.Label2.Width});
  for (const std::string& line : about.Memo1.Lines)
    places.push_back({"about: " + line, about.Memo1.ControlFont, line, about.Memo1.Width});

  // On the frame: the level sign on its plaque (x 352 to 486, 4 pixels of rim),
  // from x 370; the pause caption inside the view opening (x 146 to 635), from x 350.
  const std::string level = std::to_string(MaxLevels);
  places.push_back({"level sign", PlayFont(), lang::Format(lang::Msg::LevelSign, {{"level", level}}), 486 - 4 - 370});
  places.push_back({"pause", PlayFont(), lang::Tr(lang::Msg::PauseCaption), 635 - 350});
  // The record line, centred on the menu's 800 pixels, with the widest name the
  // options let one type (10 letters) in either alphabet and the largest numbers.
  for (const char* name : {"ЖЖЖЖЖЖЖЖЖЖ", "WWWWWWWWWW"})
    places.push_back({std::string("record line, ") + name, RecordFont(),
                      lang::Format(lang::Msg::RecordLine, {{"name", name}, {"level", level}, {"score", "99999999"}}),
                      800});
  return places;
}

TEST(Fit, EveryTextFitsItsPlaceInEveryLanguage) {
  for (int c = 0; c < lang::CatalogueCount; ++c) {
    lang::Scoped language(lang::Catalogues[c].Code);
    for (const Place& place : Places()) {
      const int width = MeasureText(place.With, place.Text).Width;
      EXPECT_GT(width, 0) << lang::Current() << ", " << place.What << ": fonts are needed to measure";
      EXPECT_LE(width, place.Room) << lang::Current() << ", " << place.What << ": '" << place.Text << "'";
    }
  }
}

// The command line's help is read in a terminal of 80 columns.
TEST(Fit, HelpLinesFitEightyColumns) {
  for (int c = 0; c < lang::CatalogueCount; ++c) {
    lang::Scoped language(lang::Catalogues[c].Code);
    const std::string help = lang::Format(lang::Msg::Help, {{"languages", lang::KnownList()}});
    std::size_t start = 0;
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1) {
      const std::string line = help.substr(start, end - start);
      int columns = 0;
      for (unsigned char ch : line) columns += (ch & 0xC0) != 0x80;
      EXPECT_LE(columns, 80) << lang::Current() << ": " << line;
    }
  }
}

}  // namespace
