// levelview: draws level sources with the game's own pictures, for whoever
// designs or reviews a level.
//
//   levelview LEVEL.lvl -o OUT.png [--path] [--scale N]
//        the whole map; --path draws the hero's way along the stored solution
//        for normal speed, --scale N shrinks the picture N times
//   levelview --sheet OUT.png [--path] levels/*.lvl
//        every level small, with its number, title and layout family
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "gfx/Pictures.h"
#include "platform/PixelFont.h"
#include "tools/Arguments.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelcheck/Checks.h"
#include "tools/levelview/LevelPicture.h"
#include "tools/levelview/Png.h"

namespace {

using platform::Canvas;

// The sheet: each level shrunk into a box, its caption above it.
constexpr int BoxWidth = 360, BoxHeight = 270, Caption = 26, Gap = 14, Columns = 5;

// Frames and the way stay two pixels wide however much the picture shrinks.
int LineWidth(int shrink) { return std::max(4, 2 * shrink); }

int Usage() {
  std::cerr << "usage: levelview LEVEL.lvl -o OUT.png [--path] [--scale N]\n"
               "       levelview --sheet OUT.png [--path] LEVEL.lvl ...\n";
  return 2;
}

std::vector<std::vector<levelview::PathPoint>> Paths(const std::vector<levels::Level>& game, bool wanted) {
  std::vector<std::vector<levelview::PathPoint>> paths(game.size());
  if (!wanted) return paths;
  levelcheck::LevelRun run(game);  // without pictures: only the way counts
  for (std::size_t k = 0; k < game.size(); ++k) paths[k] = levelview::SolutionPath(run, game[k], int(k));
  return paths;
}

Canvas Sheet(const std::vector<levels::Level>& game, levelcheck::LevelRun& run,
             const std::vector<std::vector<levelview::PathPoint>>& paths) {
  const int columns = std::min(Columns, int(game.size()));
  const int rows = (int(game.size()) + columns - 1) / columns;
  Canvas sheet(Gap + columns * (BoxWidth + Gap), Gap + rows * (Caption + BoxHeight + Gap), platform::Rgb(24, 24, 28));
  sheet.CanvasFont.Name = "DejaVu Sans";
  sheet.CanvasFont.SetSizePoints(11);
  sheet.CanvasFont.FontColor = platform::clWhite;
  sheet.SetBrushClear();
  for (std::size_t k = 0; k < game.size(); ++k) {
    const levels::Level& level = game[k];
    const int factor = std::max((level.Width * levelview::CellPixels + BoxWidth - 1) / BoxWidth,
                                (level.Height * levelview::CellPixels + BoxHeight - 1) / BoxHeight);
    const Canvas small = levelview::Shrunk(levelview::LevelPicture(run, level, int(k), paths[k], LineWidth(factor)), factor);
    const int left = Gap + int(k) % columns * (BoxWidth + Gap), top = Gap + int(k) / columns * (Caption + BoxHeight + Gap);
    const int number = levelcheck::LevelNumber(game[k].File);
    // The family names the level's layout: neighbours should differ.
    const std::string family = game[k].Family.empty() ? "" : "   (" + game[k].Family + ")";
    sheet.TextOut(left, top, (number ? std::to_string(number) : std::string("?")) + "  " + game[k].Title + family);
    sheet.Mode = platform::CopyMode::SrcCopy;
    sheet.CopyRect({left, top + Caption, left + small.Width(), top + Caption + small.Height()}, small,
                   {0, 0, small.Width(), small.Height()});
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  platform::UseTextRenderer(&platform::PixelFontRenderer());  // the captions, without any font library
  const tools::Arguments args(argc, argv, {"-o", "--sheet", "--scale"}, {"--path"});
  const std::vector<std::string>& files = args.Files;
  const std::string output = args.Value("-o"), sheet = args.Value("--sheet");
  const bool path = args.Has("--path");
  const auto shrink = args.Number("--scale", 1, 1, 60);
  if (!args.Ok() || !shrink || files.empty() || output.empty() == sheet.empty() || (!output.empty() && files.size() != 1))
    return Usage();
  const int scale = int(*shrink);

  std::vector<levels::Level> game;
  try {
    for (const std::string& file : files) game.push_back(levels::LoadLevelFile(file));
  } catch (const levels::SourceError& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  // The game runs in a scratch folder of its own: name the output from here.
  const std::string target = std::filesystem::absolute(sheet.empty() ? output : sheet).string();
  const auto paths = Paths(game, path);
  levelcheck::LevelRun run(game, EmbeddedPictures());
  const Canvas picture = sheet.empty() ? levelview::Shrunk(levelview::LevelPicture(run, game[0], 0, paths[0], LineWidth(scale)), scale)
                                       : Sheet(game, run, paths);
  std::string error;
  if (!levelview::WritePng(target, picture, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  return 0;
}
