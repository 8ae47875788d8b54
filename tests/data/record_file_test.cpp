/*
 * Checks how the best score is loaded from, compared with and saved to "Rec.dat". LoadRecord fills
 * the record's name, level and score in the game; CheckRecord compares a finished game's score
 * with them, saves if it is higher and switches to the mode it is given. Tests that end a game
 * therefore load a record first, then compare the file's bytes with those RecordFile builds.
 * Failures to open or save show up as messages of the test platform.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/RecordFile.h"
#include "platform/FileStorage.h"
#include "platform/Keys.h"
#include "play/GameFiles.h"
#include "play/Rules.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"
#include "ui/Text.h"

namespace {

// Reading and saving fail with different texts, and the tests compare them whole.
const std::string CannotOpen = "Файл(Rec.dat) не удается открыть... :(";
const std::string CannotCreate = "Не удается создать файл(Rec.dat)... :(";
// Ten letters: "Константин" in UTF-8, as the game keeps it, and in Windows-1251, as the file does.
const std::string TenLetters = "\xD0\x9A\xD0\xBE\xD0\xBD\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD1\x82\xD0\xB8\xD0\xBD";
const std::string TenLettersCp1251 = "\xCA\xEE\xED\xF1\xF2\xE0\xED\xF2\xE8\xED";

struct RecordFileTest : ::testing::Test {
  ScratchDir dir;
  TestGame t;

  bool Load(const std::string& bytes) {
    dir.Write("Rec.dat", bytes);
    return LoadRecord(*t);
  }
  // Ends a game with this score on this level.
  void EndGame(std::int32_t score, std::int32_t level, std::uint8_t mode = ModeMenu) {
    // Starting from play mode makes the later mode checks prove that CheckRecord itself switched
    // it.
    t->GameMode = ModePlay;
    t->Score = score;
    t->CurrentLevel = level;
    CheckRecord(*t, mode);
  }
};

// Gives the inode and the nanosecond times, which std::filesystem does not expose. EXPECT is used
// because ASSERT cannot return from a function with a result; if stat fails, the caller gets
// zeros.
struct stat StatOf(const std::filesystem::path& path) {
  struct stat s {};
  EXPECT_EQ(::stat(path.c_str(), &s), 0);
  return s;
}

}  // namespace

TEST_F(RecordFileTest, LoadsNameLevelAndScore) {
  EXPECT_TRUE(Load(RecordFile("Bob", 7, 12345)));
  EXPECT_EQ(t->RecordName, "Bob");
  EXPECT_EQ(t->RecordLevel, 7);
  EXPECT_EQ(t->RecordScore, 12345);
  EXPECT_TRUE(t.Platform.Messages.empty());
}

TEST_F(RecordFileTest, MissingFileIsReportedAndTheStartValuesStay) {
  EXPECT_FALSE(LoadRecord(*t));
  EXPECT_EQ(t.Platform.Messages, std::vector<std::string>{CannotOpen});
  EXPECT_EQ(t->RecordName, "Qen");
  EXPECT_EQ(t->RecordLevel, 0);
  EXPECT_EQ(t->RecordScore, 10);
}

TEST_F(RecordFileTest, TheStartNameMakesASixteenByteFile) {
  t->RecordName = "Qen";
  t->RecordLevel = 3;
  t->RecordScore = -2;
  SaveRecord(*t);
  // Spelled out by hand, as a check that does not lean on RecordFile. The length 4 counts "Qen"
  // and its zero, then come level 3 and score -2, low byte first. The explicit 16 is needed
  // because the literal contains zeros.
  const std::string expected = std::string("\x04\0\0\0Qen\0\x03\0\0\0\xFE\xFF\xFF\xFF", 16);
  EXPECT_EQ(dir.Read("Rec.dat"), expected);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Rec.dat"});
}

// The file keeps Windows-1251: one byte a letter.
TEST_F(RecordFileTest, ACyrillicNameIsStoredInWindows1251AndReadsBackEqual) {
  t->RecordName = TenLetters;
  t->RecordLevel = 4;
  t->RecordScore = 900;
  SaveRecord(*t);
  const std::string bytes = dir.Read("Rec.dat");
  // 4 for the length, 10 letters, the zero, 4 for the level and 4 for the score. In UTF-8 the
  // letters alone would take 20.
  EXPECT_EQ(bytes.size(), 23u);
  EXPECT_EQ(bytes, RecordFile(TenLettersCp1251, 4, 900));

  // A second game has never held this name, so it can only come from the file.
  TestGame other;
  ASSERT_TRUE(LoadRecord(*other));
  EXPECT_EQ(other->RecordName, TenLetters);
  EXPECT_EQ(other->RecordLevel, 4);
  EXPECT_EQ(other->RecordScore, 900);
}

// The name buffer holds 19 bytes and the zero; an empty name is just the zero.
TEST_F(RecordFileTest, SavedNamesFitTheNameBuffer) {
  // 19 letters just fit, 26 are cut to the first 19, and a zero inside the name ends it, so
  // "Ab\0cd" is stored as "Ab".
  const struct {
    std::string Name, Stored;
  } cases[] = {
      {"", ""},
      {"A", "A"},
      {"ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRS"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRS"},
      {std::string("Ab\0cd", 5), "Ab"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    t->RecordName = c.Name;
    t->RecordLevel = 1;
    t->RecordScore = 50;
    SaveRecord(*t);
    EXPECT_EQ(dir.Read("Rec.dat"), RecordFile(c.Stored, 1, 50));
    ASSERT_TRUE(LoadRecord(*t));
    EXPECT_EQ(t->RecordName, c.Stored);
  }
}

TEST_F(RecordFileTest, ABetterScoreBecomesTheRecordAndIsSaved) {
  dir.Write("Rec.dat", RecordFile("Old", 5, 100));
  ASSERT_TRUE(LoadRecord(*t));
  t->PlayerName = "Ann";
  // One point above the record is enough, and a lower level than the old record's does not matter.
  EndGame(101, 0);
  EXPECT_EQ(t->RecordScore, 101);
  EXPECT_EQ(t->RecordName, "Ann");
  EXPECT_EQ(t->RecordLevel, 0);
  EXPECT_EQ(t->GameMode, ModeMenu);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Ann", 0, 101));
  EXPECT_TRUE(t.Platform.Messages.empty());
}

// Equal or lower scores leave the file alone: not even rewritten.
TEST_F(RecordFileTest, AScoreNotAboveTheRecordLeavesTheFileUntouched) {
  for (std::int32_t score : {100, 99, -5}) {
    SCOPED_TRACE(score);
    const std::string bytes = RecordFile("Old", 5, 100);
    dir.Write("Rec.dat", bytes);
    // Moved an hour back, so that a rewrite within the same clock step would still change the
    // time.
    std::filesystem::last_write_time(dir.Path() / "Rec.dat",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const struct stat before = StatOf(dir.Path() / "Rec.dat");
    ASSERT_TRUE(LoadRecord(*t));
    t->PlayerName = "Ann";
    EndGame(score, 3, ModeOutro);
    const struct stat after = StatOf(dir.Path() / "Rec.dat");
    // A save that swaps in a new file would change the inode; one that writes in place would
    // change the time. Both must stay.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(dir.Read("Rec.dat"), bytes);
    EXPECT_EQ(t->RecordName, "Old");
    EXPECT_EQ(t->RecordScore, 100);
    EXPECT_EQ(t->GameMode, ModeOutro);
  }
}

// The game that finishes the last of three levels ends on index 2.
TEST_F(RecordFileTest, FinishingTheLastLevelStoresItsOwnIndex) {
  dir.Write("Rec.dat", RecordFile("Qen", 0, 10));
  ASSERT_TRUE(LoadRecord(*t));
  t->LevelCount = 3;
  // Levels count from 0, so the last of three is 2. The name stays "Qen" because the test leaves
  // the player's name at its start value.
  EndGame(5000, t->LevelCount - 1, ModeOutro);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Qen", 2, 5000));
  EXPECT_EQ(t->GameMode, ModeOutro);
}

TEST_F(RecordFileTest, EachRecordOfARunRewritesTheFile) {
  dir.Write("Rec.dat", RecordFile("Qen", 0, 10));
  ASSERT_TRUE(LoadRecord(*t));
  t->PlayerName = "First";
  EndGame(20, 1);
  t->PlayerName = "Second";
  // 15 beats the 10 first loaded but not the 20 just set, so the check must use the record in
  // memory as updated by the previous game.
  EndGame(15, 4);  // not a record
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("First", 1, 20));
  t->PlayerName = "Third";
  EndGame(30, 2);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Third", 2, 30));
}

// Escape in play ends the game through the record check.
TEST_F(RecordFileTest, EscapeInPlaySavesABeatenRecord) {
  LevelText level;
  level.Rows(1, 1, {"@E"});
  WriteGameFiles(dir, {level, level, level}, RecordFile("Qen", 0, 10));
  t.Start();
  // Play is set up by hand, after Start has loaded the record of 10 that the score of 77 is
  // compared with.
  t->GameMode = ModePlay;
  t->CurrentLevel = 1;
  t->Score = 77;
  t.Tick({platform::VK_ESCAPE});
  EXPECT_EQ(t->GameMode, ModeMenu);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Qen", 1, 77));
}

// A save that fails keeps the old file whole, says so, and the new record
// stays in memory for the menu.
TEST_F(RecordFileTest, AFailedSaveKeepsTheOldFile) {
  const struct {
    const char* What;
    // Spoils the folder in one particular way; a plain function pointer is enough, as the lambdas
    // capture nothing.
    void (*Break)(const std::filesystem::path& dir);
  } cases[] = {
      {"new file cannot be created",
       [](const std::filesystem::path& d) {
         // A folder in the place of the temporary file makes opening it for writing fail.
         std::filesystem::create_directory(platform::TemporaryPathFor(d / "Rec.dat"));
       }},
      {"disk full",
       [](const std::filesystem::path& d) {
         // On Linux /dev/full can be opened, but writing to it fails for lack of space. With
         // buffered output that error may appear only on flush or close, so a successful open
         // proves nothing.
         std::filesystem::create_symlink("/dev/full", platform::TemporaryPathFor(d / "Rec.dat"));
       }},
      {"old file cannot be replaced",
       [](const std::filesystem::path& d) {
         // A file cannot be renamed over a folder, so here the new file can be written but the
         // last step fails.
         std::filesystem::remove(d / "Rec.dat");
         std::filesystem::create_directories(d / "Rec.dat" / "inside");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir caseDir;
    TestGame game;
    const std::string old = RecordFile("Old", 5, 100);
    caseDir.Write("Rec.dat", old);
    ASSERT_TRUE(LoadRecord(*game));
    // Has to come after the load, which needs the sound file.
    c.Break(caseDir.Path());
    game->PlayerName = "Ann";
    game->Score = 150;
    game->CurrentLevel = 2;
    CheckRecord(*game, ModeMenu);
    EXPECT_EQ(game.Platform.Messages, std::vector<std::string>{CannotCreate});
    EXPECT_EQ(game->RecordName, "Ann");
    EXPECT_EQ(game->RecordScore, 150);
    EXPECT_EQ(game->RecordLevel, 2);
    EXPECT_EQ(game->GameMode, ModeMenu);
    // The last case has put a folder in the file's place, so there are no old bytes to compare.
    if (std::filesystem::is_regular_file(caseDir.Path() / "Rec.dat")) {
      EXPECT_EQ(caseDir.Read("Rec.dat"), old);
    }
  }
}

TEST_F(RecordFileTest, ASaveReplacesALeftoverNewFile) {
  // The leftover's 26 bytes are longer than the 16 of the new record, so a save that wrote over it
  // without emptying it would leave a tail.
  dir.Write(platform::TemporaryPathFor("Rec.dat").string(), "half a record from a crash");
  t->RecordName = "Qen";
  t->RecordScore = 40;
  SaveRecord(*t);
  EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Qen", 0, 40));
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Rec.dat"});
  EXPECT_TRUE(t.Platform.Messages.empty());
}

// A damaged record file never reaches past the 20-byte name buffer: the name
// is what the file holds of its N bytes, cut at 19 bytes and at its first
// zero; fields the file does not hold keep their start values ("Qen", 0, 10);
// and the game starts.
TEST_F(RecordFileTest, DamagedFilesAreReadSafely) {
  const std::string longName(25, 'A');
  // N also says where the level starts, even when the name is cut: with N of 26 the level is read
  // after 26 bytes though 19 are kept. N of 0 or less means no name bytes, so the level follows at
  // once. A huge N takes the rest of the file as the name, which leaves nothing for level and
  // score.
  const struct {
    const char* What;
    std::string Bytes;
    // An N that was read replaces the name even if no bytes follow, giving "". When N itself is
    // incomplete, "Qen" stays.
    std::string Name;
    // A value cut short counts as absent: a score with fewer than its four bytes leaves 10.
    std::int32_t Level, Score;
  } cases[] = {
      {"name longer than the buffer", Le32(26) + longName + '\0' + Le32(3) + Le32(99), std::string(19, 'A'), 3, 99},
      {"N of 21 without a zero", Le32(21) + std::string(21, 'B') + Le32(3) + Le32(99), std::string(19, 'B'), 3, 99},
      {"N of 20 without a zero", Le32(20) + std::string(20, 'C') + Le32(3) + Le32(99), std::string(19, 'C'), 3, 99},
      {"N of 0", Le32(0) + Le32(3) + Le32(99), "", 3, 99},
      {"negative N", Le32(-5) + Le32(3) + Le32(99), "", 3, 99},
      {"name without its zero", Le32(4) + "Abcd" + Le32(3) + Le32(99), "Abcd", 3, 99},
      {"zero inside the name", Le32(6) + std::string("Ab\0cd\0", 6) + Le32(3) + Le32(99), "Ab", 3, 99},
      {"score missing", Le32(4) + std::string("Bob\0", 4) + Le32(3), "Bob", 3, 10},
      {"score cut short", Le32(4) + std::string("Bob\0", 4) + Le32(3) + "\x63\0", "Bob", 3, 10},
      {"level and score missing", Le32(4) + std::string("Bob\0", 4), "Bob", 0, 10},
      {"name cut short", Le32(10) + "Bob", "Bob", 0, 10},
      {"name cut short without a zero", Le32(10) + "Bobby", "Bobby", 0, 10},
      {"no name after N", Le32(10), "", 0, 10},
      {"huge N", Le32(0x7FFFFFFF) + std::string("Bob\0", 4) + Le32(3) + Le32(99), "Bob", 0, 10},
      {"only part of N", std::string("\x04\0", 2), "Qen", 0, 10},
      {"empty file", "", "Qen", 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir caseDir;
    TestGame game;
    caseDir.Write("Rec.dat", c.Bytes);
    // Damage is neither a failure nor a message; compare the empty file here, which returns true,
    // with the folder in the next test, which returns false.
    EXPECT_TRUE(LoadRecord(*game));
    EXPECT_EQ(game->RecordName, c.Name);
    EXPECT_EQ(game->RecordLevel, c.Level);
    EXPECT_EQ(game->RecordScore, c.Score);
    EXPECT_TRUE(game.Platform.Messages.empty());
  }
}

// A folder of that name opens but cannot be read: the same as no file.
TEST_F(RecordFileTest, AFolderNamedRecDatIsAFileThatCannotBeOpened) {
  std::filesystem::create_directory(dir.Path() / "Rec.dat");
  EXPECT_FALSE(LoadRecord(*t));
  EXPECT_EQ(t.Platform.Messages, std::vector<std::string>{CannotOpen});
  EXPECT_EQ(t->RecordName, "Qen");
  EXPECT_EQ(t->RecordLevel, 0);
  EXPECT_EQ(t->RecordScore, 10);
}

// A player may keep the record elsewhere and link "Rec.dat" to it: a save
// replaces the file the link leads to, beside it, and the link stays.
TEST_F(RecordFileTest, ASaveThroughALinkReplacesItsTargetAndKeepsTheLink) {
  namespace fs = std::filesystem;
  const struct {
    const char* What;
    fs::path Link;    // what "Rec.dat" points to
    fs::path Target;  // the file that holds the record, relative to the folder
  } cases[] = {
      {"relative link", "synced/Rec.dat", "synced/Rec.dat"},
      {"absolute link", "", "synced/Record.bin"},
      {"link to a link", "hop", "synced/deep/Rec.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir caseDir;
    TestGame game;
    caseDir.Write(c.Target.string(), RecordFile("Old", 5, 100));
    // An empty Link stands for the absolute path, which is known only once the scratch folder
    // exists.
    const fs::path link = c.Link.empty() ? caseDir.Path() / c.Target : c.Link;
    // Makes a chain of two links: "Rec.dat" leads to "hop", and "hop" to the real file. The save
    // has to follow both, or it would replace "hop".
    if (c.Link == "hop") fs::create_symlink(c.Target, caseDir.Path() / "hop");
    fs::create_symlink(link, caseDir.Path() / "Rec.dat");
    // Set explicitly, so the check below can tell kept bits from those a new file would get by
    // default.
    fs::permissions(caseDir.Path() / c.Target, fs::perms(0640));

    ASSERT_TRUE(LoadRecord(*game));
    EXPECT_EQ(game->RecordName, "Old");
    game->PlayerName = "Ann";
    game->Score = 150;
    game->CurrentLevel = 2;
    CheckRecord(*game, ModeMenu);

    EXPECT_TRUE(game.Platform.Messages.empty());
    EXPECT_TRUE(fs::is_symlink(caseDir.Path() / "Rec.dat"));
    // The link's own text must be the same, not merely lead to the same file.
    EXPECT_EQ(fs::read_symlink(caseDir.Path() / "Rec.dat"), link);
    EXPECT_EQ(caseDir.Read(c.Target.string()), RecordFile("Ann", 2, 150));
    EXPECT_EQ(fs::status(caseDir.Path() / c.Target).permissions(), fs::perms(0640));
    // The temporary file may be left neither beside the link nor beside its target.
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(caseDir.Path() / "Rec.dat")));
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(caseDir.Path() / c.Target)));
  }
}

// The new file takes the old one's permission bits, not the process's default.
TEST_F(RecordFileTest, ASaveKeepsThePermissionBits) {
  namespace fs = std::filesystem;
  // 0444 shows that a read-only record is still replaced: on POSIX systems a rename needs write
  // permission on the folder, not on the file it replaces.
  for (const fs::perms bits : {fs::perms(0600), fs::perms(0664), fs::perms(0444)}) {
    SCOPED_TRACE(testing::Message() << std::oct << int(bits));
    dir.Write("Rec.dat", RecordFile("Old", 5, 100));
    fs::permissions(dir.Path() / "Rec.dat", bits);
    t->RecordName = "Ann";
    t->RecordScore = 150;
    SaveRecord(*t);
    // The level is 0 because this test neither loads nor sets one.
    EXPECT_EQ(dir.Read("Rec.dat"), RecordFile("Ann", 0, 150));
    EXPECT_EQ(fs::status(dir.Path() / "Rec.dat").permissions(), bits);
    // Lets each round create its file anew; one left at 0444 would refuse an ordinary user's
    // write.
    fs::remove(dir.Path() / "Rec.dat");
  }
  EXPECT_TRUE(t.Platform.Messages.empty());
}
