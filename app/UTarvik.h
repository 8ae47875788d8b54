#pragma once
// The game window and all the state of a run. Every part of the game works on
// this one object: tests build a fresh one for each case.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/LevelFile.h"
#include "gfx/Animation.h"
#include "gfx/Pictures.h"
#include "gfx/SpriteCell.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "platform/Timer.h"
#include "play/Enemies.h"
#include "play/Player.h"
#include "play/View.h"
#include "screens/Outro.h"

class TFOpcii;
class TFReklama;
class TFEto;

enum GameModes : std::uint8_t { ModeMenu = 0, ModePlay = 1, ModeOutro = 2, ModeEndScreen = 3 };

constexpr int PlayWidth = 800, PlayHeight = 600;
constexpr int MaxLifts = 199;

// The picture holders are the window's components: TFGame carries its own copy
// of the pictures, so a test can draw with pictures of its own.
class TFGame : public Pictures, public platform::GameWindowEvents {
 public:
  TFGame(platform::Platform& platform, Pictures pictures);
  TFGame(const TFGame&) = delete;
  TFGame& operator=(const TFGame&) = delete;

  platform::Platform& Platform;
  // The other windows, set by the entry function once they exist.
  TFOpcii* FOpcii = nullptr;
  TFReklama* FReklama = nullptr;
  TFEto* FEto = nullptr;

  // Components.
  platform::Timer Timer_Game;
  platform::Rect GameBox;   // the play area's place on the screen
  platform::Size Im_Fon;    // the black backdrop: the whole screen

  void FormCreate();
  void Timer_GameTimer();
  // Mouse handlers of the game window.
  void GameBoxMouseMove(int x, int y) override;
  void Im_FonMouseMove(int x, int y) override;
  void GameBoxClick() override;

  // --- Shared state -------------------------------------------------------
  std::string PlayerName = "Qen";
  std::string RecordName = PlayerName;
  platform::Canvas BackBuffer;
  std::uint8_t GameMode = ModeMenu;
  std::int32_t Speed = 0;
  std::uint8_t Paused = 0;
  // Start-up found both data files and started the tick. Until then the window
  // stays black and its mouse handlers do nothing: there is no game to act on.
  bool GameStarted = false;

  // Picture tables filled at start-up.
  SpriteCell FrameOverlay, EnergyFrame, ArmedIcon, FaceIcon;
  MaskedRuns FrameOverlayRuns;  // what of FrameOverlay is not window
  Animation RideLift;
  Animation LivesIcons[5];
  SpriteCell StarFrames[14];
  OutroScene Outro;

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
  Animation Bonuses[200];
  Enemy Enemies[200];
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

  // The main menu.
  std::int32_t MenuOrigin = 34;
  std::int32_t MenuMargin = 10;
  std::uint8_t ItemHover[4] = {};
  std::uint8_t AnyHover = 0;
  std::uint8_t ClickArmed = 0;
  std::int32_t StarCounter = 0;
  std::int32_t StarX = 55;
  std::int32_t StarY = 55;
  std::uint8_t EnterGuard = 0;
  std::int32_t MouseX = 0, MouseY = 0;

  // The ending.
  std::int32_t SnoreTimer = 25;
  std::int32_t SnoreToggle = 1;
  std::int32_t TextPos = -55;
  std::int32_t TextDelay = 4;
  std::uint8_t TextDone = 0;
  std::int32_t BogeymanDelay = 3;
  std::int32_t BogeymanFrame = 0;

  // True while a key is held (the key state of this moment).
  bool KeyDown(int vk) { return Platform.KeyDown(vk); }
};

// The font of play texts: yellow, 12 points.
void SetPlayFont(platform::Canvas& canvas);
