/*
 * Checks that the message catalogues agree with one another, that looking up and filling a text
 * gives the expected words, and that the language is chosen from the command line before the
 * system's locale. Entry 0, Russian, is the reference the other catalogues are compared with. The
 * current language is state shared behind free functions: lang::Scoped changes it for a block, and
 * the last test expects Russian to be current outside such a block.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Options.h"
#include "lang/Catalogue.h"
#include "lang/Language.h"
#include "platform/SystemLanguage.h"

namespace {

using lang::Catalogues;
using lang::CatalogueCount;
using lang::Msg;
using lang::MsgCount;

// The {names} a text leaves for the game to fill.
std::multiset<std::string> Blanks(const std::string& text) {
  // A multiset, because a translation may reorder its blanks but not drop or repeat one: "{a} {b}"
  // equals "{b} {a}", while "{a}{a}" differs from "{a}".
  std::multiset<std::string> blanks;
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // A brace that is never closed counts for nothing. The search goes on one character after the
    // opening brace, so "{a{b}" yields both "{a{b}" and "{b}".
    if (close != std::string::npos) blanks.insert(text.substr(open, close - open + 1));
  }
  return blanks;
}

std::vector<std::string> Lines(const std::string& text) {
  // Starts with one empty line, so the result has one line more than the text has breaks: "" gives
  // 1, "a\n" gives 2.
  std::vector<std::string> lines(1);
  for (char c : text)
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back().push_back(c);
  return lines;
}

TEST(Catalogues, RussianComesFirstAndEnglishIsThere) {
  // An ASSERT, so that the test ends here rather than read an entry that does not exist.
  ASSERT_GE(CatalogueCount, 2);
  EXPECT_STREQ(Catalogues[0].Code, "ru");
  EXPECT_TRUE(lang::Known("en"));
  EXPECT_FALSE(lang::Known("xx"));
  EXPECT_EQ(lang::KnownList().rfind("ru|", 0), 0u);
}

// Every catalogue has every text, nothing more, with the same blanks to fill
// and the same line breaks where the place has lines of its own.
TEST(Catalogues, EveryKeyInEveryCatalogue) {
  const lang::Catalogue& reference = Catalogues[0];
  for (int c = 0; c < CatalogueCount; ++c) {
    const lang::Catalogue& catalogue = Catalogues[c];
    SCOPED_TRACE(catalogue.Code);
    // The message is only built when the check fails, and then Extra[0] is not null and can be
    // printed.
    EXPECT_EQ(catalogue.Extra[0], nullptr) << "a name ru.po lacks: " << catalogue.Extra[0];
    for (int i = 0; i < MsgCount; ++i) {
      const char* name = lang::MsgNames[i];
      // Has to stop the test: building a std::string from a null pointer on the next line is
      // undefined behaviour.
      ASSERT_NE(catalogue.Texts[i], nullptr) << name << " is missing";
      const std::string text = catalogue.Texts[i];
      EXPECT_FALSE(text.empty()) << name;
      // The reference goes through this loop first, compared with itself, so its texts are known
      // to be non-null when the later catalogues are held against them.
      EXPECT_EQ(Blanks(text), Blanks(reference.Texts[i])) << name;
    }
    EXPECT_EQ(Lines(catalogue.Texts[int(Msg::AboutText)]).size(), 20u);
  }
}

TEST(Catalogues, TheGamesOwnRussianTexts) {
  struct Case {
    Msg msg;
    const char* text;
  } cases[] = {
      {Msg::PauseCaption, "  П А У З А  "},
      {Msg::OptionsName, "ИМЯ"},
      {Msg::OptionsSpeed, "СКОРОСТЬ"},
      {Msg::SpeedNormal, "нормальная"},
      {Msg::SpeedFast, "быстрая"},
      {Msg::OptionsDone, "Готово"},
      {Msg::AboutCaption, "Про Это"},
      {Msg::AboutOk, "Понятно!"},
      {Msg::AboutWrite, "Написать письмо >>>"},
      {Msg::LevelsCannotOpen, "Файл не удается открыть... :("},
      {Msg::RecordCannotOpen, "Файл(Rec.dat) не удается открыть... :("},
      {Msg::RecordCannotCreate, "Не удается создать файл(Rec.dat)... :("},
  };
  lang::Scoped russian("ru");
  // The std::string on the right makes this a comparison of characters, not of addresses.
  for (const Case& c : cases) EXPECT_EQ(lang::Tr(c.msg), std::string(c.text)) << lang::MsgNames[int(c.msg)];
  EXPECT_EQ(lang::Format(Msg::LevelSign, {{"level", "12"}}), "Уровень: 12");
  EXPECT_EQ(lang::Format(Msg::RecordLine, {{"name", "Qen"}, {"level", "3"}, {"score", "10"}}),
            "Самый шустрый Бобер: Qen  Уровень: 3  Счет: 10");
}

// The blanks are filled in one pass: a name with braces in it is shown as typed.
TEST(Catalogues, FillReplacesEachBlankOnce) {
  struct Case {
    const char* text;
    const char* name;
    const char* filled;
  } cases[] = {
      {"{name}: {level}", "Вася", "Вася: 7"},
      {"{name}: {level}", "{level}", "{level}: 7"},
      {"{name}{name}", "ab", "abab"},
      {"{other} {name", "x", "{other} {name"},
      {"", "x", ""},
  };
  // A blank without a value and a brace left open both stay as written: "{other} {name" comes back
  // unchanged although a name is given.
  for (const Case& c : cases) EXPECT_EQ(lang::Fill(c.text, {{"name", c.name}, {"level", "7"}}), c.filled) << c.text;
}

TEST(Language, FromTheLocaleName) {
  struct Case {
    const char* locale;
    const char* language;
  } cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"ru_UA.KOI8-U", "ru"}, {"ru", "ru"},  {"RU_RU", "ru"},   {"ru-RU", "ru"},
      {"en_GB.UTF-8", "en"}, {"en", "en"},           {"de_DE", "en"}, {"uk_UA", "en"},  {"C", "en"},
      {"C.UTF-8", "en"},     {"POSIX", "en"},        {"", "en"},      {"rus", "en"},    {"ru@latin", "ru"},
  };
  // Only the part before '_', '-', '.' or '@' decides, in either case of letters, and it must be
  // exactly "ru": "rus" gives English, as do "C" and an empty name.
  for (const Case& c : cases) EXPECT_EQ(lang::FromLocale(c.locale), c.language) << c.locale;
}

TEST(Language, TheEnvironmentInItsOrder) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* locale;
  } cases[] = {
      {"ru_RU.UTF-8", "en_US.UTF-8", "de_DE", "ru_RU.UTF-8"},
      {nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8"},
      {"", "", "ru_RU.UTF-8", "ru_RU.UTF-8"},
      {"", "en_US", "ru_RU.UTF-8", "en_US"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // The lookup is passed in, so the cases need not touch the real environment. Null stands for
    // an unset variable, and an empty one is passed over just the same.
    const std::string locale = platform::LocaleFromEnvironment([&](const char* name) -> const char* {
      const std::string n = name;
      return n == "LC_ALL" ? c.all : n == "LC_MESSAGES" ? c.messages : n == "LANG" ? c.lang : nullptr;
    });
    EXPECT_EQ(locale, c.locale);
  }
}

TEST(Language, TheOptionBeforeTheSystem) {
  struct Case {
    std::vector<std::string> args;
    const char* locale;
    const char* language;
  } cases[] = {
      {{}, "ru_RU.UTF-8", "ru"},
      {{}, "en_US.UTF-8", "en"},
      {{}, "", "en"},
      {{"--lang", "en"}, "ru_RU.UTF-8", "en"},
      {{"--window", "--lang", "ru"}, "C", "ru"},
      {{"--lang", "xx"}, "ru_RU.UTF-8", "ru"},
      {{"--lang"}, "de_DE", "en"},
      {{"--lang", "en", "--lang", "ru"}, "C", "ru"},
  };
  // The last --lang wins. An unknown language or a missing value falls back to the locale: "--lang
  // xx" with ru_RU.UTF-8 still gives "ru".
  for (const Case& c : cases) EXPECT_EQ(ChooseLanguage(c.args, c.locale), c.language) << c.locale;
}

TEST(Language, UseSwitchesEveryText) {
  {
    lang::Scoped english("en");
    EXPECT_EQ(lang::Current(), "en");
    EXPECT_EQ(lang::Tr(Msg::PauseCaption), std::string("  P A U S E  "));
    EXPECT_EQ(UsageLine().rfind("usage: tarvik", 0), 0u);
  }
  // Leaving the block has restored the language that was current before it.
  EXPECT_EQ(lang::Current(), "ru");
  EXPECT_EQ(UsageLine().rfind("использование: tarvik", 0), 0u);
  EXPECT_THROW(lang::Use("xx"), std::invalid_argument);
  // A refused code must leave the current language as it was.
  EXPECT_EQ(lang::Current(), "ru");
}

}  // namespace
