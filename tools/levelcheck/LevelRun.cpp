/*
 * Runs the real game without a display, one tick per call, for the checks and searches. The
 * constructor gives the game a scratch folder with its data files and makes that the current
 * folder of the whole process until the destructor puts the old one back. Enter must come first,
 * as it sets up a level and records its grid without lifts; Tick then plays on, while Save and
 * Restore let a search return to an earlier moment of that level.
 */
#include "tools/levelcheck/LevelRun.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "platform/Keys.h"
#include "platform/Random.h"
#include "play/LevelSetUp.h"
#include "play/Player.h"
#include "play/Rules.h"
#include "tools/levelc/LevelBytes.h"

namespace levelcheck {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

// create_directory returns false for a folder that already exists, so a name is taken only if this
// call made it; otherwise another random number is tried, up to 100 times.
fs::path MakeScratchFolder() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("tarvik-levelcheck-" + std::to_string(rd()));
    if (fs::create_directory(candidate)) return candidate;
  }
  throw std::runtime_error("cannot make a scratch folder");
}

}  // namespace

// The order matters: both files must be written and the current folder changed before FormCreate,
// and the back buffer is emptied only after it.
LevelRun::LevelRun(const std::vector<levels::Level>& levels, const Pictures& pictures)
    : folder_(MakeScratchFolder()), previous_(fs::current_path()),
      game_(std::make_unique<TFGame>(platform_, pictures)) {
  // The game reads its data files from the current folder.
  WriteBytes(folder_ / "Levels.dat", levels::LevelsFileBytes(levels));
  WriteBytes(folder_ / "Rec.dat", levels::StartingRecordBytes());
  fs::current_path(folder_);
  platform_.SetTimer(&game_->Timer_Game);
  game_->FormCreate();
  // Nothing that moves looks at pixels: without a back buffer every drawing,
  // the display's texts above all, clips to nothing and a tick is cheap.
  game_->BackBuffer.SetSize(0, 0);
  // A fixed seed makes runs repeatable. Enter does not seed again, so the random numbers run on
  // from level to level.
  platform::SeedRandomWith(1);
  if (game_->LevelCount != int(levels.size())) throw std::runtime_error("the game did not load the levels");
}

// The process leaves the folder before it is removed. Errors go into a code that is dropped, as a
// destructor must not throw.
LevelRun::~LevelRun() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(folder_, ignored);
}

void LevelRun::Enter(int index, int speed, const Carried& carried) {
  TFGame& g = *game_;
  g.Speed = speed;
  g.CurrentLevel = index;
  g.Score = carried.Score;
  g.Lives = carried.Lives;
  g.Armed = carried.Armed;
  SetUpLevel(g, 0);
  // Set after SetUpLevel, so that the carried energy stands whatever the set-up puts there.
  g.Player.Energy = carried.Energy;
  g.GameMode = ModePlay;
  // Restore starts from this copy, in which each lift 'P' is an open '0', and puts the lifts back
  // where the saved state has them.
  for (int y = 0; y < levels::Grid; ++y)
    for (int x = 0; x < levels::Grid; ++x) bare_[y][x] = g.CollisionLayer[y][x] == 'P' ? '0' : g.CollisionLayer[y][x];
}

// False only when a standing hero's move is refused by StartMove; the tick is played even then. A
// key given while he is moving is ignored and returns true.
bool LevelRun::Tick(int key) {
  TFGame& g = *game_;
  bool started = true;
  if (key != 0 && g.Player.State == Stand) {
    switch (key) {
      case platform::VK_RIGHT: started = StartMove(g, Direction::Right); break;
      case platform::VK_LEFT: started = StartMove(g, Direction::Left); break;
      case platform::VK_UP: started = StartMove(g, Direction::Up); break;
      case platform::VK_DOWN: started = StartMove(g, Direction::Down); break;
      default: break;
    }
  }
  PlayTick(g);
  platform_.Sounds.clear();  // a long search would pile them up
  return started;
}

PlayState LevelRun::Save() const {
  const TFGame& g = *game_;
  PlayState s;
  const Player& p = g.Player;
  // These values are matched by position, so their order must be that of the fields in PlayState;
  // the same holds for the creatures below.
  s.Player = {p.CellX, p.CellY, p.OffsetX, p.OffsetY, p.Countdown, p.Frame, p.Energy, p.State};
  for (int y = 0; y < levels::Grid; ++y)
    for (int x = 0; x < levels::Grid; ++x)
      if (g.CollisionLayer[y][x] == 'P') s.Lifts.push_back(std::uint16_t(y * levels::Grid + x));
  for (int i = 0; i < g.EnemyCount; ++i) {
    const Enemy& e = g.Enemies[i];
    s.Creatures.push_back({e.Kind, e.CellX, e.CellY, e.OffsetX, e.FrameDelay, e.Countdown, e.Pace, e.FrameCount,
                           e.Frame, e.Mode});
  }
  for (int i = 0; i < g.BonusCount; ++i) s.Pickups.push_back({g.Bonuses[i].CellX, g.Bonuses[i].CellY});
  s.Score = g.Score;
  s.Lives = g.Lives;
  s.CurrentLevel = g.CurrentLevel;
  s.ViewX = g.ViewX;
  s.ViewY = g.ViewY;
  s.Armed = g.Armed;
  s.GameMode = g.GameMode;
  return s;
}

// Fits only a state saved since the last Enter, on the same level: bare_, the speed and the
// numbers of creatures and pickups are not part of the state and are taken as they stand.
void LevelRun::Restore(const PlayState& s) {
  TFGame& g = *game_;
  Player& p = g.Player;
  p.CellX = s.Player.CellX;
  p.CellY = s.Player.CellY;
  p.OffsetX = s.Player.OffsetX;
  p.OffsetY = s.Player.OffsetY;
  p.Countdown = s.Player.Countdown;
  p.Frame = s.Player.Frame;
  p.Energy = s.Player.Energy;
  p.State = s.Player.State;
  for (int y = 0; y < levels::Grid; ++y)
    for (int x = 0; x < levels::Grid; ++x) g.CollisionLayer[y][x] = bare_[y][x];
  // Undoes the y * 90 + x of Save: 185 is row 2, column 5. The largest value, 8099, fits 16 bits.
  for (std::uint16_t at : s.Lifts) g.CollisionLayer[at / levels::Grid][at % levels::Grid] = 'P';
  for (std::size_t i = 0; i < s.Creatures.size(); ++i) {
    const PlayState::Creature& c = s.Creatures[i];
    Enemy& e = g.Enemies[i];
    e.Kind = c.Kind;
    e.CellX = c.CellX;
    e.CellY = c.CellY;
    e.OffsetX = c.OffsetX;
    e.FrameDelay = c.FrameDelay;
    e.Countdown = c.Countdown;
    e.Pace = c.Pace;
    e.FrameCount = c.FrameCount;
    e.Frame = c.Frame;
    e.Mode = c.Mode;
    e.Visible = false;
  }
  for (std::size_t i = 0; i < s.Pickups.size(); ++i) {
    g.Bonuses[i].CellX = s.Pickups[i].CellX;
    g.Bonuses[i].CellY = s.Pickups[i].CellY;
    g.Bonuses[i].Visible = false;
  }
  g.Score = s.Score;
  g.Lives = s.Lives;
  g.CurrentLevel = s.CurrentLevel;
  g.ViewX = s.ViewX;
  g.ViewY = s.ViewY;
  g.Armed = s.Armed;
  g.GameMode = s.GameMode;
}

Carried LevelRun::CarriedNow() const {
  const TFGame& g = *game_;
  return {g.Player.Energy, g.Lives, g.Score, g.Armed};
}

}  // namespace levelcheck
