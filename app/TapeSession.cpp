#include "app/TapeSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "app/RunGame.h"
#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "data/RecordFile.h"
#include "lang/Language.h"
#include "platform/FileStorage.h"
#include "platform/Random.h"
#include "tape/TapePlatforms.h"

using namespace platform;
using namespace tape;
namespace fs = std::filesystem;

namespace {

using lang::Msg;

// A line of the report on stdout; a complaint, after the program's name, on `stream`.
void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }
void Say(std::FILE* stream, const std::string& line) { std::fprintf(stream, "tarvik: %s\n", line.c_str()); }

constexpr std::uintmax_t MaxTapeBytes = 64u << 20;
// The stamp covers the whole level file, whatever its length.
constexpr std::size_t WholeFile = std::numeric_limits<std::size_t>::max();

std::optional<Tape::Stamp> StampOf(const std::optional<std::string>& file) {
  if (!file) return std::nullopt;
  return Tape::Stamp{std::uint32_t(file->size()), Crc32(*file)};
}

// The record as a tape keeps it: one byte past the most a tape holds shows
// that it is too large.
std::optional<std::string> RecordOnTape(Storage& files) {
  return files.ReadPlayerFile(RecordFileName, TapeMaxFileBytes + 1);
}

// A replay reads the data it is played on and keeps the record in memory,
// starting from the tape's: the player's Rec.dat is never touched.
class ReplayStorage final : public Storage {
 public:
  ReplayStorage(Storage& data, std::optional<std::string> record) : data_(data), record_(std::move(record)) {}

  std::optional<std::string> ReadData(const std::string& name, std::size_t maxBytes) override {
    return data_.ReadData(name, maxBytes);
  }
  fs::path DataPath(const std::string& name) const override { return data_.DataPath(name); }
  std::optional<std::string> ReadPlayerFile(const std::string& name, std::size_t maxBytes) override {
    if (name != RecordFileName || !record_) return std::nullopt;
    return record_->substr(0, maxBytes);
  }
  bool SavePlayerFile(const std::string& name, const std::string& bytes) override {
    if (name != RecordFileName) return false;
    record_ = bytes;
    return true;
  }
  const std::optional<std::string>& Record() const { return record_; }

 private:
  Storage& data_;
  std::optional<std::string> record_;
};

// What a replay shows at its end, taken after every tick.
struct Outcome {
  std::int32_t LevelsReached = 0, LevelCount = 0;
  bool Ending = false;
  std::int32_t Score = 0;
  std::string RecordName;
  std::int32_t RecordLevel = 0, RecordScore = 0;

  void Take(const TFGame& game) {
    if (game.GameMode == ModePlay) LevelsReached = std::max(LevelsReached, game.CurrentLevel + 1);
    if (game.GameMode == ModeOutro || game.GameMode == ModeEndScreen) Ending = true;
    LevelCount = game.LevelCount;
    Score = game.Score;
    RecordName = game.RecordName;
    RecordLevel = game.RecordLevel;
    RecordScore = game.RecordScore;
  }
};

void PutLe(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(char(value >> (8 * i)));
}

}  // namespace

std::uint32_t GameChecksum(const TFGame& game) {
  std::string state;
  for (std::int32_t value : {game.Score, game.Player.Energy, game.Lives, game.CurrentLevel, std::int32_t(game.GameMode),
                             game.Player.CellX, game.Player.CellY, game.Player.OffsetX, game.Player.OffsetY})
    PutLe(state, std::uint32_t(value));
  PutLe(state, RandomState());
  return Crc32(state);
}

int RecordGame(Platform& screen, const std::string& path) {
  Storage& files = screen.Files();
  Tape tape;
  tape.Levels = StampOf(files.ReadData(LevelFileName, WholeFile));
  tape.RecordBefore = RecordOnTape(files);
  if (tape.RecordBefore && tape.RecordBefore->size() > TapeMaxFileBytes) {
    Say(stderr, lang::Tr(Msg::TapeRecordTooLarge));
    return ExitBadTape;
  }
  // The tape is saved whole at the end; a run that cannot save it is not started.
  const fs::path file = PathFromUtf8(path);
  if (!CanWriteBeside(file)) {
    Say(stderr, lang::Format(Msg::TapeCannotWrite, {{"file", path}}));
    return ExitBadTape;
  }

  RecordingPlatform recorder(screen, tape);
  recorder.SetStorage(&files);
  try {
    RunGame(recorder, [&](TFGame& game) {
      tape.Seed = LastSeed();
      recorder.Checksum = [&game] { return GameChecksum(game); };
    });
  } catch (const std::exception& e) {
    screen.ShowMessage(e.what());
    Say(stderr, lang::Tr(Msg::TapeGameStopped));
    return ExitReplayFailed;
  }
  tape.RecordAfter = RecordOnTape(files);
  // A failed save leaves an older tape of the same name as it was.
  if (!SaveFileAtomically(file, EncodeTape(tape))) {
    Say(stderr, lang::Format(Msg::TapeCannotWrite, {{"file", path}}));
    return ExitReplayFailed;
  }
  Print(lang::Format(Msg::TapeWritten, {{"file", path}, {"ticks", std::to_string(tape.TickCount)}}));
  return 0;
}

std::optional<Tape> LoadTapeFile(const std::string& path) {
  std::error_code error;
  const fs::path file = PathFromUtf8(path);
  // Only a plain file of a sane size is read: not a device, not a whole disk.
  const bool plainFile = fs::is_regular_file(file, error);
  const std::uintmax_t size = plainFile ? fs::file_size(file, error) : 0;
  std::string why = lang::Tr(Msg::TapeCannotRead);
  if (plainFile && !error && size > MaxTapeBytes) why = lang::Tr(Msg::TapeTooLarge);
  if (plainFile && !error && size <= MaxTapeBytes) {
    if (const std::optional<std::string> bytes = ReadWholeFile(file, MaxTapeBytes)) {
      Tape tape;
      if (DecodeTape(*bytes, &tape, &why)) return tape;
    }
  }
  Say(stderr, path + ": " + why);
  return std::nullopt;
}

int ReplayGame(const Tape& tape, Storage& files, Platform* screen, bool fast) {
  if (StampOf(files.ReadData(LevelFileName, WholeFile)) != tape.Levels) {
    Say(stderr, lang::Tr(Msg::TapeOtherLevels));
    return ExitBadTape;
  }
  ReplayStorage replayFiles(files, tape.RecordBefore);
  ReplayPlatform player(tape, screen, fast);
  player.SetStorage(&replayFiles);
  Outcome outcome;
  std::optional<std::string> recordAfter;
  int status = 0;
  bool finished = false;
  const unsigned seed = tape.Seed;
  SetSeedSource([seed] { return seed; });
  try {
    RunGame(player, [&](TFGame& game) {
      player.Checksum = [&game] { return GameChecksum(game); };
      player.AfterTick = [&outcome, &game] { outcome.Take(game); };
      outcome.Take(game);  // a tape without ticks ends as the start left it
    });
    recordAfter = replayFiles.Record();
    finished = true;
  } catch (const ReplayStopped& stop) {
    std::fprintf(stop.ByEscape ? stdout : stderr, "%s\n", stop.what());
    status = stop.ByEscape ? 0 : ExitReplayFailed;
  } catch (const std::exception& e) {
    Say(stderr, lang::Format(Msg::ReplayFailed, {{"why", e.what()}}));
    status = ExitReplayFailed;
  }
  SetSeedSource({});

  Print(lang::Format(Msg::ReplayTicks,
                     {{"run", std::to_string(player.TicksRun())}, {"total", std::to_string(tape.TickCount)}}));
  Print(lang::Format(outcome.Ending ? Msg::ReplayLevelsAndEnding : Msg::ReplayLevels,
                     {{"reached", std::to_string(outcome.LevelsReached)}, {"count", std::to_string(outcome.LevelCount)}}));
  Print(lang::Format(Msg::ReplayScore, {{"score", std::to_string(outcome.Score)}}));
  if (!finished) return status;
  const bool written = recordAfter != tape.RecordBefore;
  Print(lang::Format(written ? Msg::ReplayRecordWritten : Msg::ReplayRecordKept,
                     {{"name", outcome.RecordName},
                      {"level", std::to_string(outcome.RecordLevel + 1)},
                      {"score", std::to_string(outcome.RecordScore)}}));
  if (recordAfter != tape.RecordAfter) {
    Say(stderr, lang::Tr(Msg::ReplayRecordDiffers));
    return ExitReplayFailed;
  }
  Print(lang::Format(Msg::ReplayMatches, {{"count", std::to_string(tape.Checksums.size())}}));
  return 0;
}
