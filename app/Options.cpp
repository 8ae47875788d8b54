#include "app/Options.h"

#include <climits>
#include <cstdlib>

#ifndef TARVIK_VERSION
#error "TARVIK_VERSION comes from the build's project version"
#endif

namespace {

// A whole number of 1 or more, nothing else around it.
bool ParseScaleFactor(const std::string& text, int* factor) {
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *factor = std::atoi(text.c_str());
  return *factor >= 1;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that take a value read the next word.
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = arg + " needs a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      o.Help = true;
    } else if (arg == "--version") {
      o.Version = true;
    } else if (arg == "--window") {
      o.Window = true;
    } else if (arg == "--fast") {
      o.Fast = true;
    } else if (arg == "--scale") {
      std::string scale;
      if (!value(&scale)) return false;
      if (scale == "fit") {
        o.Scale = Options::ScaleMode::Fit;
      } else if (ParseScaleFactor(scale, &o.ScaleFactor)) {
        o.Scale = Options::ScaleMode::Fixed;
      } else {
        *error = "--scale takes a whole number from 1 or 'fit', not '" + scale + "'";
        return false;
      }
    } else if (arg == "--record") {
      if (!value(&o.RecordTape)) return false;
    } else if (arg == "--replay") {
      if (!value(&o.ReplayTape)) return false;
    } else if (arg == "--verify") {
      if (!value(&o.VerifyTape)) return false;
    } else {
      *error = "unknown option '" + arg + "'";
      return false;
    }
  }
  const int tapes = !o.RecordTape.empty() + !o.ReplayTape.empty() + !o.VerifyTape.empty();
  if (tapes > 1) {
    *error = "--record, --replay and --verify go one at a time";
    return false;
  }
  if (o.Fast && o.ReplayTape.empty()) {
    *error = "--fast goes with --replay";
    return false;
  }
  *options = o;
  return true;
}

std::string UsageLine() {
  return "usage: tarvik [--scale N|fit] [--window] [--record FILE | --replay FILE [--fast] | --verify FILE] "
         "[--help] [--version]";
}

std::string HelpText() {
  return UsageLine() +
         "\n"
         "  --scale N        show the game N times its size (a whole number, as far as the screen allows)\n"
         "  --scale fit      show the game as large as the screen allows, smoothed\n"
         "  --window         play in a window (Alt+Enter or F11 switches at any time)\n"
         "  --record FILE    play as usual and record the game to FILE\n"
         "  --replay FILE    play a recorded game back (--fast: as fast as possible; Escape stops it)\n"
         "  --verify FILE    replay a recorded game without a window and print its result\n"
         "  --help           this text\n"
         "  --version        the version\n";
}

std::string VersionText() { return std::string("Tarvik ") + TARVIK_VERSION; }
