#pragma once
// The command line. Without options the game behaves as it always has; every
// option only changes how the frame reaches the screen or where input comes from.
#include <string>
#include <vector>

struct Options {
  // How the 800 x 600 frame is scaled: the largest whole number that fits when
  // it fills most of the screen, else as large as fits and crisp (the default);
  // a fixed whole number; as large as fits, smoothed; as large as fits, crisp.
  enum class ScaleMode { Auto, Fixed, Fit, Sharp };
  ScaleMode Scale = ScaleMode::Auto;
  int ScaleFactor = 0;  // with ScaleMode::Fixed: 1 or more
  bool Window = false;  // a decorated, resizable window instead of the full screen

  std::string RecordTape;  // --record FILE
  std::string ReplayTape;  // --replay FILE
  std::string VerifyTape;  // --verify FILE
  bool Fast = false;       // --fast, with --replay
  std::string Language;    // --lang CODE: a language with a catalogue

  bool Help = false;
  bool Version = false;
};

// Reads argv[1..]. Returns false and says why in `error` on anything it does
// not understand; the caller then prints the usage line and exits with status 2.
bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error);

// The language to speak: the one --lang asks for when there is a catalogue of
// it, otherwise the system's (see lang::FromLocale). Read before the options
// proper, so that even their errors come in that language.
std::string ChooseLanguage(const std::vector<std::string>& args, const std::string& systemLocale);

// "usage: tarvik [--scale N|fit|sharp] …", one line, in the current language.
std::string UsageLine();
// The full --help text: the usage line and one line per option.
std::string HelpText();
// "Tarvik 1.1": the program's name and version.
std::string VersionText();
