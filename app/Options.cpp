/*
 * Turns the command line into an Options value or an error text in the current language.
 * ParseOptions walks the words once, then checks which options may stand together. ChooseLanguage
 * scans the same words beforehand, so that the caller can set the language before any error, usage
 * or help text is built.
 */
#include "app/Options.h"

#include <climits>
#include <cstdlib>

#include "lang/Language.h"

#ifndef TARVIK_VERSION
#error "TARVIK_VERSION comes from the build's project version"
#endif

namespace {

// A whole number of 1 or more, nothing else around it.
bool ParseScaleFactor(const std::string& text, int* factor) {
  // Four digits at most keep atoi far from overflow: 9999 is the largest value. "007" gives 7,
  // while "0" passes the digit test and is refused by the last line.
  if (text.empty() || text.size() > 4) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *factor = std::atoi(text.c_str());
  return *factor >= 1;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options* options, std::string* error) {
  // Filled in place of *options, which is written only once every check has passed; on an error
  // the caller's options stay untouched.
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Options that take a value read the next word.
    auto value = [&](std::string* out) {
      // An empty word counts as a missing value, so an empty tape name later means that the option
      // was not given. Stepping i past the value keeps the loop from reading it as an option.
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        *error = lang::Format(lang::Msg::OptionNeedsValue, {{"option", arg}});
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
      } else if (scale == "sharp") {
        o.Scale = Options::ScaleMode::Sharp;
      } else if (ParseScaleFactor(scale, &o.ScaleFactor)) {
        o.Scale = Options::ScaleMode::Fixed;
      } else {
        *error = lang::Format(lang::Msg::OptionBadScale, {{"value", scale}});
        return false;
      }
    } else if (arg == "--lang") {
      if (!value(&o.Language)) return false;
      if (!lang::Known(o.Language)) {
        *error = lang::Format(lang::Msg::OptionBadLanguage, {{"languages", lang::KnownList()}, {"value", o.Language}});
        return false;
      }
    } else if (arg == "--record") {
      if (!value(&o.RecordTape)) return false;
    } else if (arg == "--replay") {
      if (!value(&o.ReplayTape)) return false;
    } else if (arg == "--verify") {
      if (!value(&o.VerifyTape)) return false;
    } else {
      *error = lang::Format(lang::Msg::OptionUnknown, {{"option", arg}});
      return false;
    }
  }
  // Each test adds 0 or 1: --record with --replay makes 2 and is refused.
  const int tapes = !o.RecordTape.empty() + !o.ReplayTape.empty() + !o.VerifyTape.empty();
  if (tapes > 1) {
    *error = lang::Tr(lang::Msg::OptionTapesTogether);
    return false;
  }
  // Refuses --fast with --record or --verify too, not just on its own.
  if (o.Fast && o.ReplayTape.empty()) {
    *error = lang::Tr(lang::Msg::OptionFastAlone);
    return false;
  }
  *options = o;
  return true;
}

std::string ChooseLanguage(const std::vector<std::string>& args, const std::string& systemLocale) {
  std::string asked;
  // The last known code wins. Unknown ones are passed over here and left for ParseOptions to
  // report, and a --lang at the very end has no value to read.
  for (size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == "--lang" && lang::Known(args[i + 1])) asked = args[i + 1];
  return asked.empty() ? lang::FromLocale(systemLocale) : asked;
}

std::string UsageLine() { return lang::Format(lang::Msg::Usage, {{"languages", lang::KnownList()}}); }

std::string HelpText() {
  return UsageLine() + "\n" + lang::Format(lang::Msg::Help, {{"languages", lang::KnownList()}});
}

std::string VersionText() { return std::string("Tarvik ") + TARVIK_VERSION; }
