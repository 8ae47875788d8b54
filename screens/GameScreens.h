#pragma once
// The game with its screens: the play state, what the menu and the ending keep
// from tick to tick, and what the menu reaches of the window around them (its
// timer, and the dialogs it shows). The game window is this with its shell.
#include <cstdint>

#include "gfx/SpriteCell.h"
#include "platform/Timer.h"
#include "play/GameState.h"
#include "screens/Outro.h"

class TFOpcii;
class TFReklama;
class TFEto;

struct GameScreens : GameState {
  using GameState::GameState;

  // The other windows, set by the entry function once they exist.
  TFOpcii* FOpcii = nullptr;
  TFReklama* FReklama = nullptr;
  TFEto* FEto = nullptr;
  platform::Timer Timer_Game;

  SpriteCell StarFrames[14];
  OutroScene Outro;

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
};
