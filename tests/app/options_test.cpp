/*
 * Checks how command-line arguments become an Options value, which combinations are refused, and
 * what the version, usage and help texts say. The parsing tests go through one helper that bundles
 * the parser's verdict, result and error text, so each case starts from fresh Options. The text
 * tests call the text functions directly, and the last one repeats its checks under each language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "lang/Language.h"
#include "platform/Platform.h"

namespace {

struct Parsed {
  bool Ok;
  Options Result;
  std::string Error;
};

Parsed Parse(std::vector<std::string> args) {
  Parsed p;
  p.Ok = ParseOptions(args, &p.Result, &p.Error);
  return p;
}

}  // namespace

TEST(Options, NoneMeansTheGameAsAlways) {
  Parsed p = Parse({});
  ASSERT_TRUE(p.Ok);
  EXPECT_EQ(p.Result.Scale, Options::ScaleMode::Auto);
  EXPECT_FALSE(p.Result.Window);
  EXPECT_TRUE(p.Result.RecordTape.empty() && p.Result.ReplayTape.empty() && p.Result.VerifyTape.empty());
}

TEST(Options, ReadsEveryOption) {
  Parsed p = Parse({"--scale", "3", "--window"});
  ASSERT_TRUE(p.Ok) << p.Error;
  EXPECT_EQ(p.Result.Scale, Options::ScaleMode::Fixed);
  EXPECT_EQ(p.Result.ScaleFactor, 3);
  EXPECT_TRUE(p.Result.Window);

  // Parse returns a new Parsed, so the fixed scale and the window flag of the case above cannot
  // leak into this one.
  p = Parse({"--scale", "fit", "--replay", "a.tape", "--fast"});
  ASSERT_TRUE(p.Ok) << p.Error;
  EXPECT_EQ(p.Result.Scale, Options::ScaleMode::Fit);
  EXPECT_EQ(p.Result.ReplayTape, "a.tape");
  EXPECT_TRUE(p.Result.Fast);

  p = Parse({"--scale", "sharp", "--window"});
  ASSERT_TRUE(p.Ok) << p.Error;
  EXPECT_EQ(p.Result.Scale, Options::ScaleMode::Sharp);
  EXPECT_TRUE(p.Result.Window);

  p = Parse({"--record", "game.tape"});
  ASSERT_TRUE(p.Ok);
  EXPECT_EQ(p.Result.RecordTape, "game.tape");
  p = Parse({"--verify", "game.tape"});
  ASSERT_TRUE(p.Ok);
  EXPECT_EQ(p.Result.VerifyTape, "game.tape");
  p = Parse({"--lang", "en"});
  ASSERT_TRUE(p.Ok) << p.Error;
  EXPECT_EQ(p.Result.Language, "en");
  EXPECT_TRUE(Parse({"--help"}).Result.Help);
  EXPECT_TRUE(Parse({"--version"}).Result.Version);
}

// Near misses of accepted input: a missing or empty value, a scale out of range (0, -2, 99999) or
// with a tail (2x), the wrong letter case (Sharp, RU), --fast without a replay, and two tape
// options at once.
TEST(Options, RefusesWhatItDoesNotUnderstand) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--bogus"},        {"fullscreen"},          {"--scale"},           {"--scale", "0"},
      {"--scale", "-2"},  {"--scale", "2x"},       {"--scale", "99999"},  {"--scale", ""},
      {"--scale", "Sharp"}, {"--scale", "sharp2"},
      {"--record"},       {"--replay", ""},        {"--fast"},            {"--record", "a", "--verify", "b"},
      {"--replay", "a", "--verify", "b"}, {"--lang"},         {"--lang", "xx"},      {"--lang", "RU"},
  };
  for (const auto& args : wrong) {
    Parsed p = Parse(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_FALSE(p.Ok) << joined;
    EXPECT_FALSE(p.Error.empty()) << joined;
  }
}

TEST(Options, VersionAndTitleShareOneSource) {
  EXPECT_EQ(VersionText(), std::string("Tarvik ") + TARVIK_VERSION);
  EXPECT_EQ(std::string(platform::ApplicationTitle), std::string("Tarvik v") + TARVIK_VERSION);
  // The literal pins the version, so raising TARVIK_VERSION means changing this line too.
  EXPECT_EQ(std::string(platform::ApplicationTitle), "Tarvik v1.1");
}

// The usage and the errors speak the current language.
TEST(Options, UsageAndErrorsInEachLanguage) {
  struct Case {
    const char* language;
    const char* usage;
    const char* unknown;
    const char* noScale;  // the default scale's line of --help
  } cases[] = {{"ru", "использование: tarvik", "неизвестный ключ «--bogus»", "(без --scale)"},
               {"en", "usage: tarvik", "unknown option '--bogus'", "(no --scale)"}};
  for (const Case& c : cases) {
    lang::Scoped language(c.language);
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with the prefix.
    EXPECT_EQ(UsageLine().rfind(c.usage, 0), 0u) << UsageLine();
    EXPECT_NE(UsageLine().find("[--lang ru|en"), std::string::npos) << UsageLine();
    EXPECT_EQ(HelpText().rfind(UsageLine() + "\n", 0), 0u);
    EXPECT_NE(HelpText().find("--lang ru|en"), std::string::npos);
    EXPECT_NE(UsageLine().find("[--scale N|fit|sharp]"), std::string::npos) << UsageLine();
    // The space after each form matters: the help opens with the usage line, whose "--scale
    // N|fit|sharp" would satisfy a bare "--scale N" without the option's own line.
    for (const char* scale : {"--scale N ", "--scale fit ", "--scale sharp ", c.noScale})
      EXPECT_NE(HelpText().find(scale), std::string::npos) << c.language << ": " << scale;
    EXPECT_EQ(Parse({"--bogus"}).Error, c.unknown);
  }
}
