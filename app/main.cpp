// The entry function: the command line, the four windows, then the message loop.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunGame.h"
#include "app/TapeSession.h"
#include "platform/sdl/SdlPlatform.h"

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

  // A tape is checked whole before any window opens; --verify needs none.
  std::optional<platform::Tape> tape;
  const std::string& tapeToPlay = cli.VerifyTape.empty() ? cli.ReplayTape : cli.VerifyTape;
  if (!tapeToPlay.empty() && !(tape = LoadTapeFile(tapeToPlay))) return ExitBadTape;
  if (!cli.VerifyTape.empty()) return ReplayGame(*tape, nullptr, false);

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
  if (tape) return ReplayGame(*tape, platform.get(), cli.Fast);
  if (!cli.RecordTape.empty()) return RecordGame(*platform, cli.RecordTape);
  return PlayGame(*platform);
}
