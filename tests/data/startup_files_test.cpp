#include <gtest/gtest.h>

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

// A missing or refused file stops the start: one message, the first file's
// only when both are missing, and the tick never runs.
TEST(StartUpFiles, AMissingOrDamagedFileStopsTheStart) {
  const std::string levels = LevelFile({SmallLevel()});
  const std::string record = RecordFile("Bob", 1, 500);
  const struct {
    const char* What;
    const std::string* Levels;
    const std::string* Record;
    bool LevelsKept;
  } cases[] = {
      {"Levels.dat missing", nullptr, &record, false},
      {"Rec.dat missing", &levels, nullptr, true},
      {"both missing", nullptr, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    if (c.Levels) dir.Write("Levels.dat", *c.Levels);
    if (c.Record) dir.Write("Rec.dat", *c.Record);
    TestGame t;
    t.Start();
    EXPECT_EQ(t.Platform.Messages, std::vector<std::string>{c.Levels ? RecordMissing : LevelsMissing});
    EXPECT_FALSE(t->Timer_Game.Enabled);
    EXPECT_EQ(t->LevelCount, c.LevelsKept ? 1 : 0);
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
  const std::string levels = LevelFile({SmallLevel()});
  const std::string record = RecordFile("Bob", 1, 500);
  const struct {
    const char* What;
    const std::string* Levels;
    const std::string* Record;
  } starts[] = {
      {"Levels.dat missing", nullptr, &record},
      {"Rec.dat missing", &levels, nullptr},
      {"both missing", nullptr, nullptr},
  };
  const struct {
    const char* Item;
    int X, Y;
  } items[] = {{"new game", 100, 60}, {"options", 100, 110}, {"about", 100, 160}, {"exit", 100, 210}};
  for (const auto& start : starts)
    for (const auto& item : items) {
      SCOPED_TRACE(testing::Message() << start.What << ", click on " << item.Item);
      ScratchDir dir;
      if (start.Levels) dir.Write("Levels.dat", *start.Levels);
      if (start.Record) dir.Write("Rec.dat", *start.Record);
      TestGame t;
      t.Start();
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
