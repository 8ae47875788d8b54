#pragma once
// The game window: the game with its screens, and the shell around them (the
// timer's tick, start-up and the mouse). Tests build a fresh one for each case.
#include "platform/Platform.h"
#include "screens/GameScreens.h"

class TFGame : public GameScreens, public platform::GameWindowEvents {
 public:
  TFGame(platform::Platform& platform, Pictures pictures);

  // Components.
  platform::Rect GameBox;   // the play area's place on the screen
  platform::Size Im_Fon;    // the black backdrop: the whole screen

  void FormCreate();
  void Timer_GameTimer();
  // Mouse handlers of the game window.
  void GameBoxMouseMove(int x, int y) override;
  void Im_FonMouseMove(int x, int y) override;
  void GameBoxClick() override;

  // Start-up found both data files and started the tick. Until then the window
  // stays black and its mouse handlers do nothing: there is no game to act on.
  bool GameStarted = false;
};
