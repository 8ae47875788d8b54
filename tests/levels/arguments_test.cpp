/*
 * Checks how the level tools read their command lines, first on the Arguments class alone and then
 * by running the three built programs. The class tests go through Parse, which fixes one set of
 * options for them. The program test runs each line in the shell, catches stderr in a scratch file
 * and compares the exit status and the start of the message. The paths of the programs and of the
 * levels are macros that the build has to define.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tools/Arguments.h"

using tools::Arguments;

namespace {

// levelcheck's options: the tools share the loop, so one set shows it.
Arguments Parse(std::vector<const char*> line) {
  // Stands in the program name's place, as in main's argv; it does not turn up among the files.
  line.insert(line.begin(), "levelcheck");
  // Options in the first list take the next argument as their value, those in the second are plain
  // flags.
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
  // A fault does not end the parsing: "--fast a.lvl" is not Ok, yet a.lvl is still among the
  // files. A lone "-" is a fault too, not a file name.
  for (const Case& c : cases) {
    const Arguments args = Parse(c.line);
    SCOPED_TRACE(testing::PrintToString(c.line));
    EXPECT_EQ(args.Ok(), c.ok);
    EXPECT_EQ(args.Files, c.files);
    EXPECT_EQ(args.Values("--speed"), c.speeds);
    EXPECT_EQ(args.Has("--exact"), c.exact);
  }
  // For a repeated option Value gives the last one, where Values keeps them all in the order of
  // the line.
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
  // The arguments are the fallback 7 and the inclusive range 0 to 2. The fallback lies outside the
  // range on purpose of the check: it is returned without being held to it. The whole text must be
  // a number, so "1x" is refused, and so is one of twenty digits that overflows long.
  for (const Case& c : cases)
    EXPECT_EQ(Parse(c.line).Number("--speed", 7, 0, 2), c.speed) << testing::PrintToString(c.line);
}

// A file that cannot be opened reads as an empty string.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The three tools on their command lines: what each accepts, and the usage
// line (exit status 2) for what it refuses, each in its own words.
TEST(ToolArguments, EachToolsLines) {
  // File names are appended to scratch directly, which relies on TempDir ending in a separator.
  const std::string scratch = testing::TempDir(), level = std::string(TARVIK_LEVELS_DIR) + "/01-first-steps.lvl";
  const std::string levelc = TARVIK_LEVELC, levelcheck = TARVIK_LEVELCHECK, levelview = TARVIK_LEVELVIEW;
  const std::string levelcUsage = "usage: levelc -o Levels.dat [--record Rec.dat] level.lvl ...\n",
                    levelcheckUsage = "usage: levelcheck [--table README.md",
                    levelviewUsage = "usage: levelview LEVEL.lvl -o OUT.png [--path] [--scale N]\n";
  // Status 1 belongs to a line that is well formed but names a level that cannot be opened; the
  // message then gives the position 0:0.
  struct Case {
    std::string tool, line;
    int status;
    std::string errorStart;  // what stderr begins with
  } cases[] = {
      {levelc, "--record " + scratch + "args_rec.dat", 0, ""},
      {levelc, "-o " + scratch + "args_levels.dat --record " + scratch + "args_rec.dat " + level, 0, ""},
      {levelc, "", 2, levelcUsage},
      {levelc, "-o", 2, levelcUsage},                                // no value
      {levelc, "--fast -o " + scratch + "args_levels.dat " + level, 2, levelcUsage},  // unknown option
      {levelc, "-o " + scratch + "args_levels.dat", 2, levelcUsage},  // no levels
      {levelc, level, 2, levelcUsage},                               // levels but no output
      {levelc, "-o " + scratch + "args_levels.dat missing.lvl", 1, "missing.lvl:0:0: cannot open"},
      {levelcheck, "--times " + level, 0, ""},
      {levelcheck, "", 2, levelcheckUsage},
      {levelcheck, "--speed 3 " + level, 2, levelcheckUsage},
      {levelcheck, "--max-states many " + level, 2, levelcheckUsage},
      {levelcheck, "--bogus " + level, 2, levelcheckUsage},
      {levelcheck, "--times missing.lvl", 1, "missing.lvl:0:0: cannot open"},
      {levelview, "", 2, levelviewUsage},
      {levelview, level, 2, levelviewUsage},  // no output
      {levelview, "-o a.png --sheet b.png " + level, 2, levelviewUsage},
      {levelview, "--scale 0 -o a.png " + level, 2, levelviewUsage},
      {levelview, "-o a.png " + level + " " + level, 2, levelviewUsage},  // one level per picture
      {levelview, "-o a.png --path", 2, levelviewUsage},
  };
  const std::string errors = scratch + "args_stderr.txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool + " " + c.line);
    // The shell splits the line into arguments and empties the stderr file before each run, so no
    // message is left over from the case before.
    const int raw = std::system((c.tool + " " + c.line + " >/dev/null 2>" + errors).c_str());
    // system returns a wait status, not the exit code: on Linux an exit with 2 comes back as 512.
    // WEXITSTATUS only has a meaning after a normal exit.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    const std::string said = ReadText(errors);
    // Success has to be silent, and that needs a check of its own: an empty start would match
    // whatever the tool printed.
    if (c.errorStart.empty())
      EXPECT_EQ(said, "");
    else
      EXPECT_EQ(said.substr(0, c.errorStart.size()), c.errorStart);
  }
}

}  // namespace
