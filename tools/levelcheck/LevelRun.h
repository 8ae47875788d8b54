#pragma once
// One level played by the real game code on the headless platform, drawing
// nothing (no back buffer, so a tick is cheap), with the state of play saved
// and restored so that a search can try a move and take it back.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "platform/headless/Headless.h"
#include "tools/levelc/LevelSource.h"

namespace levelcheck {

// What a move or a tick changes. The pictures, animations and popup do not
// steer anything and are left out.
struct PlayState {
  struct Hero {
    std::int32_t CellX, CellY, OffsetX, OffsetY, Countdown, Frame, Energy;
    std::uint8_t State;
  };
  struct Creature {
    std::int32_t Kind, CellX, CellY, OffsetX, FrameDelay, Countdown, Pace, FrameCount, Frame;
    std::uint8_t Mode;
  };
  struct Pickup {
    std::int32_t CellX, CellY;
  };
  Hero Player{};
  std::vector<std::uint16_t> Lifts;  // y * 90 + x of every platform mark
  std::vector<Creature> Creatures;
  std::vector<Pickup> Pickups;
  std::int32_t Score = 0, Lives = 0, CurrentLevel = 0, ViewX = 0, ViewY = 0;
  bool Armed = false;
  std::uint8_t GameMode = 0;
};

// What the hero carries into a level from the ones before.
struct Carried {
  std::int32_t Energy = 170, Lives = 0, Score = 0;
  bool Armed = false;
};

class LevelRun {
 public:
  // Loads the levels through the game's own loader, from a scratch folder. The
  // game's pictures are `pictures` (none by default), for a caller that sizes
  // the back buffer and draws with them.
  explicit LevelRun(const std::vector<levels::Level>& levels, const Pictures& pictures = Pictures());
  ~LevelRun();
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  // Sets up level `index` as the exit of the one before does, at this speed.
  void Enter(int index, int speed, const Carried& carried);
  // One tick: the move-start rule of `key` (0 for none) while the hero stands,
  // then the play step. False when the key's move was refused.
  bool Tick(int key);

  PlayState Save() const;
  void Restore(const PlayState& state);

  TFGame& Game() { return *game_; }
  Carried CarriedNow() const;

 private:
  std::filesystem::path folder_, previous_;
  platform::HeadlessPlatform platform_;
  std::unique_ptr<TFGame> game_;
  // The collision layer of the level without its platforms: what a cell is once
  // its platform has ridden away.
  char bare_[levels::Grid][levels::Grid] = {};
};

}  // namespace levelcheck
