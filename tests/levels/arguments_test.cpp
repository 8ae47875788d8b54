#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/levelcheck/Arguments.h"

using levelcheck::Arguments;

namespace {

// levelcheck's options: the tools share the loop, so one set shows it.
Arguments Parse(std::vector<const char*> line) {
  line.insert(line.begin(), "levelcheck");
  return Arguments(int(line.size()), line.data(), {"--speed", "--find"}, {"--exact"});
}

TEST(ToolArguments, OptionsValuesAndFiles) {
  struct Case {
    std::vector<const char*> line;
    bool ok;
    std::vector<std::string> files, speeds;
    bool exact;
  } cases[] = {
      {{"a.lvl", "b.lvl"}, true, {"a.lvl", "b.lvl"}, {}, false},
      {{"--speed", "1", "a.lvl", "--speed", "2", "--exact"}, true, {"a.lvl"}, {"1", "2"}, true},
      {{"a.lvl", "--find", "07"}, true, {"a.lvl"}, {}, false},
      {{"--fast", "a.lvl"}, false, {"a.lvl"}, {}, false},   // unknown option
      {{"a.lvl", "--speed"}, false, {"a.lvl"}, {}, false},  // no value
      {{"--exact", "-"}, false, {}, {}, true},
  };
  for (const Case& c : cases) {
    const Arguments args = Parse(c.line);
    SCOPED_TRACE(testing::PrintToString(c.line));
    EXPECT_EQ(args.Ok(), c.ok);
    EXPECT_EQ(args.Files, c.files);
    EXPECT_EQ(args.Values("--speed"), c.speeds);
    EXPECT_EQ(args.Has("--exact"), c.exact);
  }
  EXPECT_EQ(Parse({"--find", "07", "--find", "12"}).Value("--find"), "12");
  EXPECT_EQ(Parse({"a.lvl"}).Value("--find"), "");
}

// A value that is no number in range makes the line wrong instead of ending
// the tool with an exception.
TEST(ToolArguments, Numbers) {
  struct Case {
    std::vector<const char*> line;
    std::optional<long> speed;
  } cases[] = {
      {{"a.lvl"}, 7},  // not given: the fallback
      {{"--speed", "2"}, 2},          {{"--speed", "0"}, 0},   {{"--speed", "3"}, std::nullopt},
      {{"--speed", "-1"}, std::nullopt}, {{"--speed", "x"}, std::nullopt}, {{"--speed", "1x"}, std::nullopt},
      {{"--speed", ""}, std::nullopt},   {{"--speed", "99999999999999999999"}, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Parse(c.line).Number("--speed", 7, 0, 2), c.speed) << testing::PrintToString(c.line);
}

}  // namespace
