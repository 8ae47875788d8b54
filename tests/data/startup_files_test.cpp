#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

namespace {

const std::string LevelsMissing = "Файл не удается открыть... :(";
const std::string RecordMissing = "Файл(Rec.dat) не удается открыть... :(";

LevelText SmallLevel() {
  LevelText level;
  level.Rows(10, 10, {"SSSSS", "S@0ES", "SSSSS"});
  return level;
}

// How a data file stands in the folder at start-up. A folder of its name
// opens but cannot be read.
enum FileState { Sound, Missing, Folder };

void Lay(const ScratchDir& dir, const std::string& name, FileState state, const std::string& bytes) {
  if (state == Sound) dir.Write(name, bytes);
  if (state == Folder) std::filesystem::create_directory(dir.Path() / name);
}

struct StartCase {
  const char* What;
  FileState Levels, Record;
};

// Every way start-up stops: each file missing or unreadable, alone or both.
const StartCase FailedStarts[] = {
    {"Levels.dat missing", Missing, Sound}, {"Levels.dat a folder", Folder, Sound},
    {"Rec.dat missing", Sound, Missing},    {"Rec.dat a folder", Sound, Folder},
    {"both missing", Missing, Missing},     {"both folders", Folder, Folder},
};

// Starts a game in `dir` with the files laid as the case says.
void StartWith(const ScratchDir& dir, const StartCase& c, TestGame& t) {
  Lay(dir, "Levels.dat", c.Levels, LevelFile({SmallLevel()}));
  Lay(dir, "Rec.dat", c.Record, RecordFile("Bob", 1, 500));
  t.Start();
}

}  // namespace

TEST(StartUpFiles, BothFilesStartTheTick) {
  ScratchDir dir;
  WriteGameFiles(dir, {SmallLevel(), SmallLevel()}, RecordFile("Bob", 1, 500));
  TestGame t;
  t.Start();
  EXPECT_TRUE(t.Platform.Messages.empty());
  EXPECT_TRUE(t->Timer_Game.Enabled);
  EXPECT_EQ(t->LevelCount, 2);
  EXPECT_EQ(t->RecordName, "Bob");
  EXPECT_EQ(t->RecordScore, 500);
}

// A missing or unreadable file stops the start: one message, the level
// file's only when both fail, and the tick never runs.
TEST(StartUpFiles, AMissingOrUnreadableFileStopsTheStart) {
  for (const StartCase& c : FailedStarts) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    TestGame t;
    StartWith(dir, c, t);
    const bool levelsKept = c.Levels == Sound;
    EXPECT_EQ(t.Platform.Messages, std::vector<std::string>{levelsKept ? RecordMissing : LevelsMissing});
    EXPECT_FALSE(t->Timer_Game.Enabled);
    EXPECT_EQ(t->LevelCount, levelsKept ? 1 : 0);
    EXPECT_EQ(t->RecordName, "Qen");
    EXPECT_EQ(t->RecordScore, 10);
    EXPECT_EQ(t.Platform.RunTicks(10), 0);
  }
}

TEST(StartUpFiles, ADamagedLevelFileStopsTheStartBeforeTheRecordIsRead) {
  ScratchDir dir;
  dir.Write("Levels.dat", LevelFile({SmallLevel()}, 111));
  dir.Write("Rec.dat", RecordFile("Bob", 1, 500));
  TestGame t;
  t.Start();
  ASSERT_EQ(t.Platform.Messages.size(), 1u);
  EXPECT_NE(t.Platform.Messages[0].find("Levels.dat"), std::string::npos);
  EXPECT_FALSE(t->Timer_Game.Enabled);
  EXPECT_EQ(t->RecordName, "Qen");
  EXPECT_EQ(t.Platform.RunTicks(10), 0);
}

// A damaged record file does not stop the game.
TEST(StartUpFiles, ADamagedRecordFileStillStartsTheGame) {
  ScratchDir dir;
  WriteGameFiles(dir, {SmallLevel()}, Le32(500) + "xyz");
  TestGame t;
  t.Start();
  EXPECT_TRUE(t.Platform.Messages.empty());
  EXPECT_TRUE(t->Timer_Game.Enabled);
}

// A game that never started has no levels or no record to act on: a click on
// any menu item, wherever the pointer went, leaves the black window as it is.
TEST(StartUpFiles, WithoutAStartTheMouseDoesNothing) {
  const struct {
    const char* Item;
    int X, Y;
  } items[] = {{"new game", 100, 60}, {"options", 100, 110}, {"about", 100, 160}, {"exit", 100, 210}};
  for (const StartCase& c : FailedStarts)
    for (const auto& item : items) {
      SCOPED_TRACE(testing::Message() << c.What << ", click on " << item.Item);
      ScratchDir dir;
      TestGame t;
      StartWith(dir, c, t);
      const std::vector<std::string> messages = t.Platform.Messages;
      t->Im_FonMouseMove(5, 5);
      t->GameBoxMouseMove(item.X, item.Y);
      t->GameBoxClick();
      EXPECT_EQ(t->MouseX, 0);
      EXPECT_EQ(t->MouseY, 0);
      EXPECT_EQ(t->GameMode, ModeMenu);
      EXPECT_TRUE(t.Platform.Modals.empty());
      EXPECT_TRUE(t.Platform.Sounds.empty());
      EXPECT_FALSE(t.Platform.GameWindowClosed);
      EXPECT_FALSE(t->Timer_Game.Enabled);
      EXPECT_EQ(t.Platform.Messages, messages);
      EXPECT_EQ(t.Platform.Presents, 0);
    }
}
