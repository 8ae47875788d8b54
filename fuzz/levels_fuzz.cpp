// The level file, structure-aware: a small input is a script of edits to a
// sound "Levels.dat" (header fields, chosen cells' fields, a run of cells,
// raw bytes, a cut) and of keys to hold. The edited bytes go through the
// start-up's loader, and a new game plays the held keys tick by tick; the
// script may also ask for every level to be set up first.
//
// Script, one command after another (integers little-endian, missing bytes 0):
//   0 which:u8 value:i32                 file header: 0 the unused value, 1 the level count
//   1 level:u8 which:u8 value:i32        level header: 0 unused, 1 pickups, 2 creatures
//   2 level:u8 x:u8 y:u8 field:u8 value:i32           one cell's field
//   3 level:u8 x:u8 y:u8 w:u8 h:u8 field:u8 value:i32 a rectangle of cells' field
//   4 offset:i32 value:i32               four raw bytes anywhere in the file
//   5 length:i32                         cut the file short
//   6 ticks:u8 keys:u8                   hold keys (bits below) for 1 + ticks % 16 ticks
// The first byte: bit 0 picks the sound file (one level or two); with bit 1
// every level is also set up before play, the normal way or, with bit 2, as
// after a death.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "data/LittleEndian.h"
#include "data/RecordFile.h"
#include "fuzz/FuzzGame.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/headless/Headless.h"
#include "play/Enemies.h"
#include "play/GameFiles.h"
#include "play/LevelSetUp.h"
#include "play/Rules.h"
#include "screens/Menu.h"
#include "tests/support/LevelBuilder.h"

namespace {

using namespace platform;

constexpr int MaxTicks = 96;  // per input: enough to walk, ride, pick up and die
constexpr int FileHeaderSize = 8, LevelHeaderSize = 12;
constexpr int CellFieldAt[] = {0, 1, 5, 9, 13, 17, 21};  // tile, kind, direction, pace, pickup, lift, start
constexpr int CellFields = int(std::size(CellFieldAt));

// The keys of one bit each; bit 5 holds F1 with F3, the level skip.
constexpr int KeyBits[] = {VK_RIGHT, VK_LEFT, VK_UP, VK_DOWN, VK_P, VK_F1, VK_ESCAPE, VK_RETURN};

// Two floors joined by lifts, an exit, a creature on each floor and every
// pickup kind: a level where a few keys already reach most rules.
LevelText PlayableLevel(int variant) {
  LevelText level;
  level.Rows(40, 40, {"SSSSSSSSSSSSSSSSS",
                      "S000000000000000S",
                      "S0@0B00L0000C0E0S",
                      "SSS=SSSSSGSsSS=SS",
                      "S000000000000000S",
                      "S0Z0X0N0M0m0i0o0S",
                      "SSSSSSSSSSSSSSSSS"});
  level.Pickup(44, 42, 1).Pickup(46, 42, 2).Pickup(48, 45, 3).Pickup(50, 45, 4);
  level.Enemy(50, 42, 1 + variant, 1, 1).Enemy(46, 45, 2 + variant, 0, 2);
  if (variant == 1) level.Lift(42, 41).Tile(41, 45, 'a').Tile(43, 45, 'd');
  return level;
}

const std::string StartRecord = RecordFile("Qen", 0, 10);

// The sound files the edits start from, made once.
const std::string& SoundFile(bool twoLevels) {
  static const std::string one = LevelFile({PlayableLevel(0)});
  static const std::string two = LevelFile({PlayableLevel(0), PlayableLevel(1)});
  return twoLevels ? two : one;
}

class Script {
 public:
  Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Int() {
    unsigned char bytes[4];
    for (unsigned char& b : bytes) b = Byte();
    return ReadLe32(bytes);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_, at_ = 0;
};

// The file an input edits. It is kept from input to input, and only the
// bytes the last input changed are put back: a copy of the whole sound file
// for every input would cost more than the edits.
class EditedFile {
 public:
  // Makes the file `sound` again; one EditedFile for each sound file.
  void Reset(const std::string& sound) {
    if (sound_ != &sound) {
      bytes_.assign(sound);
      sound_ = &sound;
    } else if (changedFrom_ < changedTo_) {
      bytes_.resize(sound.size());
      std::memcpy(bytes_.data() + changedFrom_, sound.data() + changedFrom_, changedTo_ - changedFrom_);
    }
    changedFrom_ = sound.size();
    changedTo_ = 0;
  }

  // Writes `size` bytes of `value` at `offset`, when the file still reaches there.
  void Put(std::size_t offset, std::int32_t value, std::size_t size) {
    if (offset + size > bytes_.size()) return;
    unsigned char bytes[4];
    WriteLe32(bytes, value);
    std::memcpy(bytes_.data() + offset, bytes, size);
    Changed(offset, offset + size);
  }

  void Cut(std::size_t length) {
    Changed(length, bytes_.size());
    bytes_.resize(length);
  }

  const std::string& Bytes() const { return bytes_; }

 private:
  void Changed(std::size_t from, std::size_t to) {
    changedFrom_ = std::min(changedFrom_, from);
    changedTo_ = std::max(changedTo_, to);
  }

  std::string bytes_;
  const std::string* sound_ = nullptr;
  std::size_t changedFrom_ = 0, changedTo_ = 0;
};

std::size_t LevelAt(int level) { return FileHeaderSize + std::size_t(level) * LevelRecordSize; }

void PutCellField(EditedFile& file, int level, int x, int y, int field, std::int32_t value) {
  const std::size_t cell = LevelAt(level) + LevelHeaderSize + std::size_t(x * GridSize + y) * CellRecordSize;
  file.Put(cell + CellFieldAt[field], value, field == 0 ? 1 : 4);
}

struct HeldKeys {
  int Ticks;
  std::uint8_t Keys;
};

// Applies the script's edits to the file and returns the keys to play.
std::vector<HeldKeys> Edit(Script& script, EditedFile& file) {
  std::vector<HeldKeys> keys;
  while (!script.Done()) {
    switch (script.Byte() % 7) {
      case 0: {
        const int which = script.Byte() % 2;
        file.Put(which * 4, script.Int(), 4);
        break;
      }
      case 1: {
        const int level = script.Byte() % 2, which = script.Byte() % 3;
        file.Put(LevelAt(level) + which * 4, script.Int(), 4);
        break;
      }
      case 2: {
        const int level = script.Byte() % 2, x = script.Byte() % GridSize, y = script.Byte() % GridSize;
        const int field = script.Byte() % CellFields;
        PutCellField(file, level, x, y, field, script.Int());
        break;
      }
      case 3: {
        const int level = script.Byte() % 2, x = script.Byte() % GridSize, y = script.Byte() % GridSize;
        const int w = script.Byte() % GridSize, h = script.Byte() % GridSize;
        const int field = script.Byte() % CellFields;
        const std::int32_t value = script.Int();
        for (int cx = x; cx <= std::min(x + w, GridSize - 1); ++cx)
          for (int cy = y; cy <= std::min(y + h, GridSize - 1); ++cy) PutCellField(file, level, cx, cy, field, value);
        break;
      }
      case 4: {
        const std::uint32_t offset = std::uint32_t(script.Int());
        const std::size_t size = file.Bytes().size();
        file.Put(size == 0 ? 0 : offset % size, script.Int(), 4);
        break;
      }
      case 5:
        file.Cut(std::uint32_t(script.Int()) % (file.Bytes().size() + 1));
        break;
      case 6: {
        const int ticks = 1 + script.Byte() % 16;
        keys.push_back({ticks, script.Byte()});
        break;
      }
    }
  }
  return keys;
}

// What the set-up promises, whatever the file held.
void CheckLevelState(const TFGame& game) {
  fuzz::Require(game.BonusCount >= 0 && game.BonusCount <= MaxBonuses, "pickup count past the slots");
  fuzz::Require(game.EnemyCount >= 0 && game.EnemyCount <= MaxEnemies, "creature count past the slots");
  for (int i = -1; i <= GridSize; ++i)
    fuzz::Require(CollisionAt(game, i, -1) == 'S' && CollisionAt(game, i, GridSize) == 'S' &&
                      CollisionAt(game, -1, i) == 'S' && CollisionAt(game, GridSize, i) == 'S',
                  "outside the grid is not solid");
  bool known = true;
  for (const auto& row : game.CollisionLayer)
    for (const char mark : row) known = known && (mark == '0' || mark == 'S' || mark == 'P');
  fuzz::Require(known, "unknown collision mark");
}

// The frame of the game's size, with the game's pictures and font, that the
// last tick of an input draws into; the ticks before it draw into a frame
// without pixels, where every drawing is cut away after the game has worked
// out what to draw from where. A full frame for every tick would cost some
// fifty times the rest of the tick.
platform::Canvas& RealFrame() {
  static platform::Canvas frame;
  return frame;
}

void Play(TFGame& game, const std::vector<HeldKeys>& keys) {
  HeadlessPlatform& platform = fuzz::Platform();
  NewGame(game);
  int total = 0;
  for (const HeldKeys& held : keys) total += held.Ticks;
  total = std::min(total, MaxTicks);
  int played = 0;
  for (const HeldKeys& held : keys) {
    platform.Keys.clear();
    for (int bit = 0; bit < 8; ++bit)
      if (held.Keys & (1 << bit)) platform.Keys.insert(KeyBits[bit]);
    if (platform.Keys.count(VK_F1)) platform.Keys.insert(VK_F3);
    for (int tick = 0; tick < held.Ticks && played < MaxTicks; ++tick, ++played) {
      const bool last = played == total - 1;
      if (last) std::swap(game.BackBuffer, RealFrame());
      game.Timer_GameTimer();
      if (last) {
        std::swap(game.BackBuffer, RealFrame());
        fuzz::Require(fuzz::LastFrameSize() == platform::Size{PlayWidth, PlayHeight},
                      "the last tick showed no frame of the game's size");
      }
    }
  }
  fuzz::Require(game.GameMode <= ModeEndScreen, "unknown screen");
  fuzz::Require(game.CurrentLevel >= 0 && game.CurrentLevel <= game.LevelCount, "level past the store");
}

// One game for the whole run, started once: fresh memory costs more than the
// rest of an input, and a run of the real game also plays game after game in
// one window. Each input loads its files with the start-up's loaders and
// plays a new game; what carries over from input to input is what carries
// over from game to game (the slots past a level's counts, the menu and the
// ending), and the pause, which a new game would keep, is lifted.
TFGame& StartedGame() {
  [[maybe_unused]] static TFGame& started = []() -> TFGame& {
    fuzz::WriteFile("Levels.dat", SoundFile(false));
    fuzz::WriteFile("Rec.dat", StartRecord);
    TFGame& game = fuzz::Game();
    game.FormCreate();
    fuzz::Require(game.Timer_Game.Enabled, "the sound files do not start the game");
    RealFrame() = game.BackBuffer;
    game.BackBuffer.SetSize(0, 0);
    return game;
  }();
  return fuzz::Game();
}

// Drops, when an input ends, what it left in the platform: the held keys and
// the logs. An input that ends with more blocks allocated than freed is run
// again to look for a leak, which would cost as much as the input itself.
struct InputEnd {
  ~InputEnd() {
    HeadlessPlatform& platform = fuzz::Platform();
    platform.Keys.clear();
    platform.Messages.clear();
    platform.Sounds.clear();
    platform.Modals.clear();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const InputEnd end;
  Script script(data, size);
  const std::uint8_t choice = script.Byte();
  const bool setUpEvery = choice & 2;
  const std::uint8_t afterDeath = choice & 4 ? 1 : 0;
  // The file and the parse keep their memory from input to input: fresh
  // memory for a few hundred kilobytes would cost more than the input.
  static EditedFile editedFiles[2];
  static ParsedLevels spare;
  EditedFile& edited = editedFiles[choice & 1];
  edited.Reset(SoundFile(choice & 1));
  const std::vector<HeldKeys> keys = Edit(script, edited);
  const std::string& file = edited.Bytes();
  TFGame& game = StartedGame();
  fuzz::WriteFile("Rec.dat", StartRecord);
  const std::int32_t countBefore = game.LevelCount;
  if (!LoadLevels(game, file, spare)) {
    fuzz::Require(game.LevelCount == countBefore, "a refused file changed the store");
    return 0;
  }
  fuzz::Require(LoadRecord(game), "the record file was refused");
  SeedRandomWith(1);
  fuzz::Require(game.LevelCount >= 1 && game.LevelCount <= MaxLevels, "level count outside the store");
  fuzz::Require(game.LevelStore.size() == std::size_t(game.LevelCount), "store size differs from the count");
  fuzz::Require(file.size() >= FileHeaderSize + std::size_t(game.LevelCount) * LevelRecordSize,
                "more levels than the file holds");

  if (setUpEvery) {
    for (int k = 0; k < game.LevelCount; ++k) {
      game.CurrentLevel = k;
      SetUpLevel(game, afterDeath);
      CheckLevelState(game);
    }
  }
  game.Paused = 0;
  Play(game, keys);
  CheckLevelState(game);
  return 0;
}
