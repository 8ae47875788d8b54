#include "app/TapeSession.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/RunGame.h"
#include "app/UTarvik.h"
#include "platform/Random.h"
#include "tape/TapePlatforms.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const char* const LevelFileName = "Levels.dat";
const char* const RecordFileName = "Rec.dat";
const char* const SoundFolderName = "Sound";
constexpr std::uintmax_t MaxTapeBytes = 64u << 20;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::optional<Tape::Stamp> StampOf(const std::optional<std::string>& file) {
  if (!file) return std::nullopt;
  return Tape::Stamp{std::uint32_t(file->size()), Crc32(*file)};
}

bool WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  return bool(out);
}

// A scratch copy of the data files the tape was played on, as the current
// directory while it lives. The sounds are the player's own.
class ReplayFolder {
 public:
  explicit ReplayFolder(const Tape& tape) : home_(fs::current_path()) {
    std::string name = (fs::temp_directory_path() / "tarvik-replay-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a scratch folder for the replay");
    scratch_.Path = name;
    const fs::path& path = scratch_.Path;
    if (tape.Levels) fs::copy_file(home_ / LevelFileName, path / LevelFileName);
    if (tape.RecordBefore && !WriteFile(path / RecordFileName, *tape.RecordBefore))
      throw std::runtime_error("cannot write the replay's copy of Rec.dat");
    if (fs::is_directory(home_ / SoundFolderName))
      fs::create_directory_symlink(home_ / SoundFolderName, path / SoundFolderName);
    fs::current_path(path);
  }
  ~ReplayFolder() {
    std::error_code ignored;
    fs::current_path(home_, ignored);
  }
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

 private:
  // Goes with its folder, also when the set-up above fails half-way.
  struct Scratch {
    fs::path Path;
    ~Scratch() {
      std::error_code ignored;
      if (!Path.empty()) fs::remove_all(Path, ignored);
    }
  };
  fs::path home_;
  Scratch scratch_;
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
  Tape tape;
  tape.Levels = StampOf(ReadFile(LevelFileName));
  tape.RecordBefore = ReadFile(RecordFileName);
  if (tape.RecordBefore && tape.RecordBefore->size() > TapeMaxFileBytes) {
    std::fprintf(stderr, "tarvik: Rec.dat is too large to go on a tape\n");
    return ExitBadTape;
  }
  // Written beside the tape and renamed over it at the end: a failed run
  // leaves an older tape of the same name as it was.
  const std::string draft = path + ".new";
  if (!WriteFile(draft, "")) {
    std::fprintf(stderr, "tarvik: cannot write the tape %s\n", path.c_str());
    return ExitBadTape;
  }

  RecordingPlatform recorder(screen, tape);
  try {
    RunGame(recorder, [&](TFGame& game) {
      tape.Seed = LastSeed();
      recorder.Checksum = [&game] { return GameChecksum(game); };
    });
  } catch (const std::exception& e) {
    screen.ShowMessage(e.what());
    std::remove(draft.c_str());
    std::fprintf(stderr, "tarvik: the game stopped on an error; no tape written\n");
    return ExitReplayFailed;
  }
  tape.RecordAfter = ReadFile(RecordFileName);
  if (!WriteFile(draft, EncodeTape(tape)) || std::rename(draft.c_str(), path.c_str()) != 0) {
    std::remove(draft.c_str());
    std::fprintf(stderr, "tarvik: cannot write the tape %s\n", path.c_str());
    return ExitReplayFailed;
  }
  std::printf("tape written: %s, %u ticks\n", path.c_str(), tape.TickCount);
  return 0;
}

std::optional<Tape> LoadTapeFile(const std::string& path) {
  std::error_code error;
  // Only a plain file of a sane size is read: not a device, not a whole disk.
  const bool plainFile = fs::is_regular_file(path, error);
  const std::uintmax_t size = plainFile ? fs::file_size(path, error) : 0;
  std::string why = "cannot read the tape";
  if (plainFile && !error && size > MaxTapeBytes) why = "too large for a tape";
  if (plainFile && !error && size <= MaxTapeBytes) {
    if (const std::optional<std::string> bytes = ReadFile(path)) {
      Tape tape;
      if (DecodeTape(*bytes, &tape, &why)) return tape;
    }
  }
  std::fprintf(stderr, "tarvik: %s: %s\n", path.c_str(), why.c_str());
  return std::nullopt;
}

int ReplayGame(const Tape& tape, Platform* screen, bool fast) {
  if (StampOf(ReadFile(LevelFileName)) != tape.Levels) {
    std::fprintf(stderr, "tarvik: this tape was played on another Levels.dat than the one here\n");
    return ExitBadTape;
  }
  ReplayPlatform player(tape, screen, fast);
  Outcome outcome;
  std::optional<std::string> recordAfter;
  int status = 0;
  bool finished = false;
  const unsigned seed = tape.Seed;
  SetSeedSource([seed] { return seed; });
  try {
    ReplayFolder folder(tape);
    RunGame(player, [&](TFGame& game) {
      player.Checksum = [&game] { return GameChecksum(game); };
      player.AfterTick = [&outcome, &game] { outcome.Take(game); };
      outcome.Take(game);  // a tape without ticks ends as the start left it
    });
    recordAfter = ReadFile(RecordFileName);
    finished = true;
  } catch (const ReplayStopped& stop) {
    std::fprintf(stop.ByEscape ? stdout : stderr, "%s\n", stop.what());
    status = stop.ByEscape ? 0 : ExitReplayFailed;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvik: the replay failed: %s\n", e.what());
    status = ExitReplayFailed;
  }
  SetSeedSource({});

  std::printf("ticks: %u of %u\n", player.TicksRun(), tape.TickCount);
  std::printf("levels reached: %d of %d%s\n", outcome.LevelsReached, outcome.LevelCount,
              outcome.Ending ? ", and the ending" : "");
  std::printf("final score: %d\n", outcome.Score);
  if (!finished) return status;
  const bool written = recordAfter != tape.RecordBefore;
  std::printf("record written: %s (%s, level %d, score %d)\n", written ? "yes" : "no", outcome.RecordName.c_str(),
              outcome.RecordLevel + 1, outcome.RecordScore);
  if (recordAfter != tape.RecordAfter) {
    std::fprintf(stderr, "tarvik: Rec.dat after the replay differs from the tape's\n");
    return ExitReplayFailed;
  }
  std::printf("replay matches the tape: %zu checksums, Rec.dat\n", tape.Checksums.size());
  return 0;
}
