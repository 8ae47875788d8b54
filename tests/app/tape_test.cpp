// A game recorded through the recording platform and played back: the same
// ticks, checksums, dialog results and Rec.dat, and a desync named by its tick.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/RunGame.h"
#include "app/TapeSession.h"
#include "lang/Language.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "tape/TapePlatforms.h"
#include "screens/UOpcii.h"
#include "tests/support/LevelBuilder.h"
#include "tests/support/TestGame.h"

using namespace platform;
using namespace ui;
using namespace tape;

namespace {

// A headless platform whose message loop runs a script: ticks with given keys
// held and mouse input between them.
struct ScriptedPlatform : HeadlessPlatform {
  std::function<void(ScriptedPlatform&)> Script;
  int TicksRun = 0;  // under the windows too

  void RunMessageLoop() override { Script(*this); }
  // Like the real loop, shows an error inside a tick and goes on.
  void Tick(std::set<int> keys = {}, int count = 1) {
    Keys = std::move(keys);
    for (int i = 0; i < count && !GameWindowClosed && GetTimer()->Enabled; ++i) {
      ++TicksRun;
      try {
        GetTimer()->OnTimer();
      } catch (const std::exception& e) {
        ShowMessage(e.what());
      }
    }
  }
};

// Makes the game's tick `failing` (counted from 0) end in an error, before or
// after the tick's own work: the same in the recording and in the replay.
void FailTick(Timer& timer, int failing, bool beforeItsWork) {
  timer.OnTimer = [tick = timer.OnTimer, failing, beforeItsWork, count = 0]() mutable {
    const bool fails = count++ == failing;
    if (fails && beforeItsWork) throw std::runtime_error("the tick failed");
    tick();
    if (fails) throw std::runtime_error("the tick failed");
  };
}

// What a run leaves behind, read after its last tick.
struct FinalState {
  std::int32_t Score = -1, Speed = -1, CurrentLevel = -1;
  std::uint8_t GameMode = 0xFF;
  std::string PlayerName;
  bool operator==(const FinalState&) const = default;
  void Take(const TFGame& game) {
    Score = game.Score;
    Speed = game.Speed;
    CurrentLevel = game.CurrentLevel;
    GameMode = game.GameMode;
    PlayerName = game.PlayerName;
  }
};

// The start, three free cells, the exit.
LevelText Corridor() {
  LevelText level;
  level.Rows(10, 10, {"SSSSSSS", "S@000ES", "SSSSSSS"});
  return level;
}

const std::string StartRecord = RecordFile("Qen", 0, 10);

class TapeRun : public ::testing::Test {
 protected:
  void SetUp() override { WriteGameFiles(dir, {Corridor()}, StartRecord); }

  // The options by a click (a name and the fast speed chosen while menu ticks
  // run under it), a new game by Enter, a step, the options by F10 in play,
  // a pause, then on to the exit and into the ending.
  static void PlayAGame(ScriptedPlatform& p) {
    p.OnModalTurn = [&p](Form& form, int turn) {
      if (auto* options = dynamic_cast<TFOpcii*>(&form); options && options->E_Name.Enabled) {
        if (turn < 6) {
          ++p.TicksRun;  // a menu tick runs under the dialog
          return;
        }
        options->E_Name.Text = "Бобрик";
        options->RB_B.Check();
      }
      form.ModalResult = mrOk;
    };
    p.Tick({}, 3);
    p.Events->GameBoxMouseMove(150, 110);
    p.Tick();
    p.Events->GameBoxClick();
    p.Events->Im_FonMouseMove(-5, 900);
    p.Events->GameBoxMouseMove(150, 60);
    p.Tick({}, 2);
    p.Tick({VK_RETURN});
    p.Tick({VK_RIGHT}, 25);
    p.Tick({VK_F10});
    p.Tick({VK_P});
    p.Tick({}, 4);
    p.Tick({VK_P});
    p.Tick({VK_RIGHT}, 70);
    p.Tick({}, 40);
  }

  Tape Record(FinalState* final, const std::function<void(TFGame&)>& prepare = {},
              std::vector<std::string>* messages = nullptr) {
    Tape tape;
    ScriptedPlatform inner;
    RecordingPlatform recorder(inner, tape);
    RunGame(recorder, [&](TFGame& game) {
      if (prepare) prepare(game);
      tape.Seed = LastSeed();
      recorder.Checksum = [&game] { return GameChecksum(game); };
      inner.Script = [final, &game](ScriptedPlatform& p) {
        PlayAGame(p);
        final->Take(game);
      };
    });
    recordedTicks = inner.TicksRun;
    if (messages) *messages = inner.Messages;
    return tape;
  }

  // Plays the tape on the headless platform in a folder with the start's data files.
  FinalState Replay(const Tape& tape, Platform* screen = nullptr, const std::function<void(TFGame&)>& prepare = {}) {
    ScratchDir replayDir;
    WriteGameFiles(replayDir, {Corridor()}, StartRecord);
    FinalState final;
    SetSeedSource([seed = tape.Seed] { return seed; });
    ReplayPlatform player(tape, screen, true);
    try {
      RunGame(player, [&](TFGame& game) {
        if (prepare) prepare(game);
        player.Checksum = [&game] { return GameChecksum(game); };
        player.AfterTick = [&] { final.Take(game); };
      });
    } catch (...) {
      SetSeedSource({});
      replayedTicks = player.TicksRun();
      throw;
    }
    SetSeedSource({});
    replayedTicks = player.TicksRun();
    return final;
  }

  ScratchDir dir;
  lang::Scoped english{"en"};  // the reports are read in English below
  int recordedTicks = 0;
  std::uint32_t replayedTicks = 0;
};

}  // namespace

TEST_F(TapeRun, ReplayGivesTheGameTheSameAnswersAndEndsInTheSameState) {
  FinalState recorded;
  const Tape tape = Record(&recorded);
  ASSERT_EQ(tape.TickCount, std::uint32_t(recordedTicks));
  ASSERT_GT(tape.Checksums.size(), 3u);
  // The recording went where the script meant it to: the ending, on the fast
  // speed, under the name typed in the options.
  EXPECT_EQ(recorded.GameMode, ModeOutro);
  EXPECT_EQ(recorded.Speed, 1);
  EXPECT_EQ(recorded.PlayerName, "Бобрик");
  EXPECT_GT(recorded.Score, 10);

  const FinalState replayed = Replay(tape);
  EXPECT_EQ(replayedTicks, tape.TickCount);
  EXPECT_EQ(replayed, recorded);

  // The file holds it all: the tape read back replays just the same.
  Tape reread;
  std::string error;
  ASSERT_TRUE(DecodeTape(EncodeTape(tape), &reread, &error)) << error;
  EXPECT_EQ(Replay(reread), replayed);
}

TEST_F(TapeRun, ReplayLeavesThePlayersRecordAloneAndComparesItsOwn) {
  FinalState recorded;
  Tape tape = Record(&recorded);
  // The recording beat the record of 10 and saved it in this folder.
  tape.RecordAfter = dir.Read("Rec.dat");
  ASSERT_NE(*tape.RecordAfter, StartRecord);
  tape.Levels = Tape::Stamp{std::uint32_t(dir.Read("Levels.dat").size()), Crc32(dir.Read("Levels.dat"))};
  tape.RecordBefore = StartRecord;

  dir.Write("Rec.dat", StartRecord);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReplayGame(tape, platform::CurrentFolderStorage(), nullptr, true), 0);
  const std::string report = testing::internal::GetCapturedStdout();
  EXPECT_EQ(dir.Read("Rec.dat"), StartRecord);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Levels.dat", "Rec.dat"}));
  EXPECT_NE(report.find("levels reached: 1 of 1, and the ending"), std::string::npos) << report;
  EXPECT_NE(report.find("record written: yes (Бобрик, level 1"), std::string::npos) << report;

  // A tape whose record file came out otherwise is a failed replay.
  tape.RecordAfter = StartRecord;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReplayGame(tape, platform::CurrentFolderStorage(), nullptr, true), ExitReplayFailed);
  testing::internal::GetCapturedStdout();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Rec.dat after the replay differs"), std::string::npos);

  // Other levels than the tape's are refused before anything runs.
  dir.Write("Levels.dat", LevelFile({Corridor(), Corridor()}));
  testing::internal::CaptureStderr();
  EXPECT_EQ(ReplayGame(tape, platform::CurrentFolderStorage(), nullptr, true), ExitBadTape);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("another Levels.dat"), std::string::npos);
}

TEST_F(TapeRun, RecordGameWritesATapeFileThatReplaysToItsEnd) {
  ScriptedPlatform screen;
  screen.Script = PlayAGame;
  testing::internal::CaptureStdout();
  ASSERT_EQ(RecordGame(screen, "game.tape"), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("tape written: game.tape"), std::string::npos);
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{"Levels.dat", "Rec.dat", "game.tape"}));
  const std::string recordAfter = dir.Read("Rec.dat");
  ASSERT_NE(recordAfter, StartRecord);

  testing::internal::CaptureStderr();
  const std::optional<Tape> tape = LoadTapeFile("game.tape");
  ASSERT_TRUE(tape) << testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(tape->RecordBefore, StartRecord);
  EXPECT_EQ(tape->RecordAfter, recordAfter);
  EXPECT_EQ(tape->Levels->Crc, Crc32(dir.Read("Levels.dat")));
  EXPECT_EQ(tape->TickCount, std::uint32_t(screen.TicksRun));

  dir.Write("Rec.dat", StartRecord);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ReplayGame(*tape, platform::CurrentFolderStorage(), nullptr, true), 0);
  const std::string report = testing::internal::GetCapturedStdout();
  EXPECT_NE(report.find("ticks: " + std::to_string(tape->TickCount) + " of "), std::string::npos) << report;
  EXPECT_EQ(dir.Read("Rec.dat"), StartRecord);
}

TEST_F(TapeRun, RecordGameRefusesATapeItCannotWriteBeforeThePlayStarts) {
  ScriptedPlatform screen;
  screen.Script = [](ScriptedPlatform&) { ADD_FAILURE() << "the game ran"; };
  testing::internal::CaptureStderr();
  EXPECT_EQ(RecordGame(screen, "no/such/folder/game.tape"), ExitBadTape);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the tape"), std::string::npos);
  EXPECT_FALSE(screen.GameWindowOpen);
}

TEST_F(TapeRun, DesyncStopsAtTheFirstTickWhoseChecksumDiffers) {
  FinalState recorded;
  const Tape good = Record(&recorded);
  const struct {
    const char* what;
    std::function<void(Tape&)> change;
    std::uint32_t tick;  // where the replay must stop, counted from 1
  } cases[] = {
      {"another seed", [](Tape& t) { t.Seed ^= 1; }, 35},
      {"third checksum", [](Tape& t) { t.Checksums[2] ^= 1; }, 105},
      {"last checksum", [](Tape& t) { t.Checksums.back() ^= 1; }, std::uint32_t(good.Checksums.size() * 35)},
  };
  for (const auto& c : cases) {
    Tape tape = good;
    c.change(tape);
    try {
      Replay(tape);
      ADD_FAILURE() << c.what << ": the replay ran through";
    } catch (const ReplayStopped& stop) {
      EXPECT_FALSE(stop.ByEscape) << c.what;
      EXPECT_EQ(stop.Tick, c.tick) << c.what;
      EXPECT_EQ(replayedTicks, c.tick) << c.what;
      EXPECT_NE(std::string(stop.what()).find("at tick " + std::to_string(c.tick) + ": the game's state differs"),
                std::string::npos)
          << stop.what();
    }
  }
}

TEST_F(TapeRun, AnswerTheGameDidNotAskForIsADesyncAtThatTick) {
  FinalState recorded;
  Tape tape = Record(&recorded);
  // The first tick asks Escape first; make the tape answer another key there.
  std::vector<TapeEvent> events = tape.Events();
  ASSERT_EQ(events[0].Type, TapeEvent::Ticks);
  events[0].Answers[0] = KeyAnswer(VK_P, false);
  tape.SetEvents(events);
  try {
    Replay(tape);
    ADD_FAILURE() << "the replay ran through";
  } catch (const ReplayStopped& stop) {
    EXPECT_EQ(stop.Tick, 1u);
    EXPECT_NE(std::string(stop.what()).find("asked for key 27 where the tape answers key 80"), std::string::npos)
        << stop.what();
  }
}

// The real loop shows an error inside a tick and goes on; a replay does the
// same, so a game recorded across one plays back to its end.
TEST_F(TapeRun, AnErrorInsideATickIsShownAndTheReplayGoesOnAsTheRecordingDid) {
  for (const int failing : {3, 69}) {  // a menu tick, and a checksum tick in play
    for (const bool beforeItsWork : {true, false}) {
      SCOPED_TRACE(testing::Message() << "tick " << failing << (beforeItsWork ? ", before" : ", after")
                                      << " its work");
      const auto prepare = [&](TFGame& game) { FailTick(game.Timer_Game, failing, beforeItsWork); };
      FinalState recorded;
      std::vector<std::string> shown;
      const Tape tape = Record(&recorded, prepare, &shown);
      EXPECT_EQ(shown, std::vector<std::string>{"the tick failed"});
      EXPECT_EQ(tape.TickCount, std::uint32_t(recordedTicks));

      HeadlessPlatform screen;
      FinalState replayed;
      ASSERT_NO_THROW(replayed = Replay(tape, &screen, prepare));
      EXPECT_EQ(replayedTicks, tape.TickCount);
      EXPECT_EQ(replayed, recorded);
      EXPECT_EQ(screen.Messages, std::vector<std::string>{"the tick failed"});
    }
  }
}

TEST_F(TapeRun, ThePlayersKeysDoNothingButEscapeStopsTheReplay) {
  FinalState recorded;
  const Tape tape = Record(&recorded);
  HeadlessPlatform screen;
  screen.Keys = {VK_RIGHT, VK_LEFT, VK_RETURN, VK_P, VK_F10};
  const FinalState replayed = Replay(tape, &screen);
  EXPECT_EQ(replayedTicks, tape.TickCount);
  EXPECT_EQ(replayed.PlayerName, "Бобрик");
  EXPECT_EQ(screen.Presents, int(tape.TickCount));
  // A replay in fast mode is silent; the windows it replays are never shown.
  EXPECT_TRUE(screen.Sounds.empty());
  EXPECT_TRUE(screen.Modals.empty());

  // Escape, or the window's close (the close button, SIGTERM).
  const struct {
    const char* what;
    bool escape, close;
    const char* message;
  } stops[] = {
      {"Escape", true, false, "replay stopped by Escape after tick 0"},
      {"the window's close", false, true, "replay stopped: the window was closed after tick 0"},
  };
  for (const auto& s : stops) {
    HeadlessPlatform stopping;
    stopping.Keys = s.escape ? std::set<int>{VK_ESCAPE} : std::set<int>{};
    stopping.CloseAsked = s.close;
    try {
      Replay(tape, &stopping);
      ADD_FAILURE() << s.what << " did not stop the replay";
    } catch (const ReplayStopped& stop) {
      EXPECT_TRUE(stop.ByEscape) << s.what;
      EXPECT_EQ(stop.Tick, 0u) << s.what;
      EXPECT_EQ(std::string(stop.what()), s.message);
    }
  }
}

// A tape on which the game never ticked (its windows came up and were
// closed): the result names the record holder the files had.
TEST_F(TapeRun, ATapeWithoutTicksReportsTheRecordAsTheFilesHadIt) {
  ScriptedPlatform screen;
  screen.Script = [](ScriptedPlatform&) {};
  testing::internal::CaptureStdout();
  ASSERT_EQ(RecordGame(screen, "idle.tape"), 0);
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStderr();
  const std::optional<Tape> tape = LoadTapeFile("idle.tape");
  ASSERT_TRUE(tape) << testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(tape->TickCount, 0u);

  testing::internal::CaptureStdout();
  EXPECT_EQ(ReplayGame(*tape, platform::CurrentFolderStorage(), nullptr, true), 0);
  const std::string report = testing::internal::GetCapturedStdout();
  EXPECT_NE(report.find("record written: no (Qen, level 1, score 10)"), std::string::npos) << report;
}

// The player's game: an error that ends it is shown, and the program's exit
// status says so.
TEST(PlayGame, AnErrorThatEndsTheGameIsShownAndGivesStatusOne) {
  struct NoWindow : HeadlessPlatform {
    void OpenGameWindow(GameWindowEvents&, const Rect&) override {
      throw std::runtime_error("cannot open the game window: no screen");
    }
  };
  ScratchDir dir;
  WriteGameFiles(dir, {Corridor()}, StartRecord);
  NoWindow failing;
  EXPECT_EQ(PlayGame(failing, [] { return Pictures(); }), 1);
  EXPECT_EQ(failing.Messages, std::vector<std::string>{"cannot open the game window: no screen"});

  HeadlessPlatform noPictures;
  EXPECT_EQ(PlayGame(noPictures, []() -> Pictures { throw std::runtime_error("picture ImMenu: cut short"); }), 1);
  EXPECT_EQ(noPictures.Messages, std::vector<std::string>{"picture ImMenu: cut short"});
  EXPECT_FALSE(noPictures.GameWindowOpen);

  HeadlessPlatform fine;
  fine.Keys = {VK_ESCAPE};  // leave from the menu at the first tick
  EXPECT_EQ(PlayGame(fine, [] { return Pictures(); }), 0);
  EXPECT_TRUE(fine.Messages.empty());
}
