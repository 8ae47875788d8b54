#pragma once
// The language the player reads: every text the game shows comes from here.
// The game starts in its own Russian; the entry function picks the language
// from --lang or the system before any window opens.
#include <initializer_list>
#include <string>
#include <utility>

#include "lang/Keys.h"

namespace lang {

// The catalogue the game speaks when nothing else is known of the player.
inline constexpr const char* Reference = "ru";
// The language for a system whose language has no catalogue.
inline constexpr const char* Fallback = "en";

// True when a catalogue of that code ("ru", "en") is built in.
bool Known(const std::string& code);
// The built-in codes joined by '|': "ru|en".
std::string KnownList();

// The language from a locale name as the system gives it ("ru_RU.UTF-8",
// "en-GB", "C"): its language part when a catalogue has it, else Fallback.
std::string FromLocale(const std::string& locale);

void Use(const std::string& code);  // a known code
const std::string& Current();

// The text in the current language.
const char* Tr(Msg msg);
// The text with each {name} replaced by its value, in one pass: a value that
// itself holds braces is taken as it is.
std::string Format(Msg msg, std::initializer_list<std::pair<const char*, std::string>> values);
std::string Fill(const std::string& text, std::initializer_list<std::pair<const char*, std::string>> values);

// Switches the language for a scope (tests, tools).
class Scoped {
 public:
  explicit Scoped(const std::string& code) : before_(Current()) { Use(code); }
  ~Scoped() { Use(before_); }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  std::string before_;
};

}  // namespace lang
