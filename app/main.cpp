// The entry function: the command line, the four windows, then the message loop.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunGame.h"
#include "app/TapeSession.h"
#include "data/RecordFile.h"
#include "lang/Language.h"
#include "platform/CommandLine.h"
#include "platform/FileStorage.h"
#include "platform/SystemLanguage.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/StartupMessage.h"
#include "play/GameFiles.h"

int main(int argc, char** argv) {
  platform::UseStartingConsole();
  const std::vector<std::string> args = platform::CommandLineArguments(argc, argv);
  lang::Use(ChooseLanguage(args, platform::SystemLocale()));
  Options cli;
  std::string error;
  if (!ParseOptions(args, &cli, &error)) {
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
  std::optional<tape::Tape> tape;
  const std::string& tapeToPlay = cli.VerifyTape.empty() ? cli.ReplayTape : cli.VerifyTape;
  if (!tapeToPlay.empty() && !(tape = LoadTapeFile(tapeToPlay))) return ExitBadTape;
  const platform::GameFolders folders = platform::FindGameFolders(platform::ThisProcess());
  platform::FileStorage files(folders);
  // The fonts a port ships lie beside its data.
  const std::u8string fontFolder = files.DataPath("Fonts").u8string();
  platform::SetGameFontFolder(std::string(fontFolder.begin(), fontFolder.end()));
  if (!cli.VerifyTape.empty()) return ReplayGame(*tape, files, nullptr, false);

  // A game played here keeps its record in the player's folder (a replay
  // keeps the tape's in memory).
  if (!tape) {
    const platform::FolderFault fault = platform::PreparePlayerFolder(folders, RecordFileName);
    if (fault != platform::FolderFault::None) {
      platform::ShowStartupMessage(PlayerFolderMessage(fault, folders));
      return 1;
    }
  }

  platform::DisplaySettings display;
  display.Scale = cli.Scale == Options::ScaleMode::Fit     ? platform::DisplaySettings::Scaling::Fit
                  : cli.Scale == Options::ScaleMode::Sharp ? platform::DisplaySettings::Scaling::Sharp
                  : cli.Scale == Options::ScaleMode::Fixed ? platform::DisplaySettings::Scaling::Fixed
                                                           : platform::DisplaySettings::Scaling::Auto;
  display.Factor = cli.ScaleFactor;
  display.Window = cli.Window;
  // A replay or a recording may still refuse its tape: its window opens with the game.
  display.OpenAtOnce = !tape && cli.RecordTape.empty();
  display.DescribeFault = [](platform::DisplayFault fault, const std::string& detail) {
    switch (fault) {
      case platform::DisplayFault::NoDisplay: return std::string(lang::Tr(lang::Msg::NoDisplay));
      case platform::DisplayFault::CannotOpen: return lang::Format(lang::Msg::CannotOpenDisplay, {{"why", detail}});
      case platform::DisplayFault::NoServer: return lang::Format(lang::Msg::NoDisplayServer, {{"display", detail}});
    }
    return detail;
  };
  auto platform = platform::CreateSdlPlatform(display, &error);
  if (!platform) {
    std::fprintf(stderr, "%s: %s\n", platform::ApplicationTitle, error.c_str());
    return 1;
  }
  platform->SetStorage(&files);
  if (tape) return ReplayGame(*tape, files, platform.get(), cli.Fast);
  if (!cli.RecordTape.empty()) return RecordGame(*platform, cli.RecordTape);
  // The pictures are decoded once the window shows: a thread decoding them
  // beside the start of SDL took the processor from it and from the display
  // server, and the window came later.
  return PlayGame(*platform, [] { return DecodePictures(); });
}
