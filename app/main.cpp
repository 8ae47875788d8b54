// The entry function: the command line, the four windows, then the message loop.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/UTarvik.h"
#include "platform/SdlPlatform.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"

int main(int argc, char** argv) {
  Options cli;
  std::string error;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &cli, &error)) {
    std::fprintf(stderr, "tarvik: %s\n%s\n", error.c_str(), UsageLine().c_str());
    return 2;
  }
  if (cli.Help) {
    std::fputs(HelpText().c_str(), stdout);
    return 0;
  }
  if (cli.Version) {
    std::printf("%s\n", VersionText().c_str());
    return 0;
  }

  platform::DisplaySettings display;
  display.Scale = cli.Scale == Options::ScaleMode::Fit     ? platform::DisplaySettings::Scaling::Fit
                  : cli.Scale == Options::ScaleMode::Fixed ? platform::DisplaySettings::Scaling::Fixed
                                                           : platform::DisplaySettings::Scaling::Auto;
  display.Factor = cli.ScaleFactor;
  display.Window = cli.Window;
  auto platform = platform::CreateSdlPlatform(display, &error);
  if (!platform) {
    std::fprintf(stderr, "%s: %s\n", platform::ApplicationTitle, error.c_str());
    return 1;
  }
  try {
    const Pictures& pictures = EmbeddedPictures();
    TFGame game(*platform, pictures);
    platform->SetTimer(&game.Timer_Game);
    game.FormCreate();
    TFOpcii options;
    TFReklama farewell(&pictures.Farewell);
    TFEto about(*platform);
    game.FOpcii = &options;
    game.FReklama = &farewell;
    game.FEto = &about;
    platform->OpenGameWindow(game, game.GameBox);
    platform->RunMessageLoop();
  } catch (const std::exception& e) {
    platform->ShowMessage(e.what());
  } catch (...) {
    platform->ShowMessage("");
  }
  return 0;
}
