#pragma once
// All the state of a game in play: the level store, the current level, the
// hero, the game values and the record, the pictures they are drawn with, and
// the platform they ask for keys and sounds. The rules work on this one
// object; tests build a fresh one for each case.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/LevelFile.h"
#include "data/Limits.h"
#include "gfx/Animation.h"
#include "gfx/Pictures.h"
#include "gfx/SpriteCell.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "play/Enemies.h"
#include "play/Player.h"
#include "play/View.h"

enum GameModes : std::uint8_t { ModeMenu = 0, ModePlay = 1, ModeOutro = 2, ModeEndScreen = 3 };

constexpr int PlayWidth = 800, PlayHeight = 600;

// The picture holders are the game window's components: the state carries its
// own copy of the pictures, so a test can draw with pictures of its own.
struct GameState : Pictures {
  GameState(platform::Platform& platform, Pictures pictures)
      : Pictures(std::move(pictures)), Platform(platform) {}
  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  platform::Platform& Platform;

  std::string PlayerName = "Qen";
  std::string RecordName = PlayerName;
  platform::Canvas BackBuffer;
  std::uint8_t GameMode = ModeMenu;
  std::int32_t Speed = 0;
  std::uint8_t Paused = 0;

  // Picture tables filled at start-up.
  SpriteCell FrameOverlay, EnergyFrame, ArmedIcon, FaceIcon;
  MaskedRuns FrameOverlayRuns;  // what of FrameOverlay is not window
  Animation RideLift;
  Animation LivesIcons[5];

  // The level store.
  std::vector<StoredLevel> LevelStore;  // LevelCount levels
  std::int32_t LevelBonusCounts[MaxLevels] = {};
  std::int32_t LevelEnemyCounts[MaxLevels] = {};
  std::int32_t LevelCount = 0;

  // The current level.
  char TileLayer[GridSize][GridSize] = {};
  char CollisionLayer[GridSize][GridSize] = {};
  std::unique_ptr<Animation[]> CellAnims{new Animation[GridSize * GridSize]};  // row * 90 + column
  Animation LiftAnims[MaxLifts];
  Animation Bonuses[MaxBonuses];
  Enemy Enemies[MaxEnemies];
  std::int32_t BonusCount = 0, EnemyCount = 0;
  std::int32_t ViewX = 0, ViewY = 0;
  platform::Rect LastTileRect;  // the last static tile drawn; never reset

  // The hero and the game values.
  ::Player Player;
  std::int32_t Score = 0;
  std::int32_t Lives = 0;
  bool Armed = false;
  std::int32_t CurrentLevel = 0;
  std::int32_t PopupPoints = 0;
  bool PopupVisible = false;
  std::int32_t PopupRise = 0;

  // The record.
  std::int32_t RecordLevel = 0;
  std::int32_t RecordScore = 10;

  // The display's peeking face.
  std::int32_t FaceWait = 20;
  std::int32_t FaceStay = 2;

  // True while a key is held (the key state of this moment).
  bool KeyDown(int vk) { return Platform.KeyDown(vk); }
};
