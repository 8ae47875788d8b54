#include "app/UTarvik.h"

#include <utility>

#include "lang/Language.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "play/GameFiles.h"
#include "play/LevelSetUp.h"
#include "play/Rules.h"
#include "play/View.h"
#include "screens/Menu.h"
#include "screens/Outro.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "sound/Cues.h"

using namespace platform;
using namespace ui;

TFGame::TFGame(platform::Platform& platform, Pictures pictures) : GameScreens(platform, std::move(pictures)) {
  Timer_Game.Interval = TickMs;
  Timer_Game.Enabled = false;
  Timer_Game.OnTimer = [this] { Timer_GameTimer(); };
}

void TFGame::FormCreate() {
  // 1. Seed first: steps 8 and 9 already draw random numbers.
  SeedRandom();

  // 2.–3. The window covers the screen; the play area sits in its middle.
  const Size screen = Platform.ScreenSize();
  GameBox = {screen.Width / 2 - 400, screen.Height / 2 - 300, 0, 0};
  GameBox.Right = GameBox.Left + PlayWidth;
  GameBox.Bottom = GameBox.Top + PlayHeight;

  // 4. The back buffer, black.
  BackBuffer.SetSize(PlayWidth, PlayHeight);
  BackBuffer.SetBrushColor(clBlack);
  BackBuffer.FillRect({0, 0, PlayWidth, PlayHeight});

  // 5. The black backdrop over the whole screen.
  Im_Fon = screen;

  // 6. The play font.
  SetPlayFont(BackBuffer);

  // 7. The display's cells.
  SetSpriteCell(FrameOverlay, ImRamka, 0, 0, 800, 0, 800, 600);
  SetSpriteCell(EnergyFrame, Im_But, 0, 0, 142, 0, 142, 204);
  SetSpriteCell(ArmedIcon, Im_Pogr, 0, 0, 128, 0, 128, 138);
  SetSpriteCell(FaceIcon, Im_Roja, 0, 0, 75, 0, 75, 88);

  // 8. The platform drawn under a riding hero runs at a fixed pace.
  InitAnimation(RideLift, 20, ImSprite, 0, 0);
  RideLift.FrameDelay = 3;
  RideLift.Countdown = 3;

  // 9. The spare-life icons, each at its own rate.
  for (Animation& icon : LivesIcons) InitAnimation(icon, 23, ImSprite, 0, 0);
  for (int i = 0; i < 5; ++i) {
    LivesIcons[i].ScreenX = 575 - 60 * i;
    LivesIcons[i].ScreenY = 540;
    LivesIcons[i].FrameDelay = 6 - i;
  }

  // 10. The menu star.
  for (int j = 0; j < 14; ++j) SetSpriteCell(StarFrames[j], ImZv, 25 * j, 0, 25 * j, 25, 25, 25);

  // 11. The ending's scene.
  SetUpOutroScene(Outro, Im_Bober, Im_Luna, Im_Z1, Im_Z2, Im_Buka, Im_End);

  // 12.–13. The data files; without them the game stays black and still.
  if (!LoadLevels(*this)) return;
  if (!LoadRecord(*this)) return;

  // 14. Start the tick.
  GameStarted = true;
  Timer_Game.Enabled = true;
}

void TFGame::Timer_GameTimer() {
  // 1. Escape in the menu leaves the program. The tick goes on afterwards and
  //    presents one more menu frame.
  if (KeyDown(VK_ESCAPE) && GameMode == ModeMenu) {
    Timer_Game.Enabled = false;
    PlayCue(Platform, Cue::Exit, CueMode::Async);
    Platform.ShowModal(*FReklama);
    Platform.CloseGameWindow();
  }

  // 2. Escape in play leaves the game.
  if (KeyDown(VK_ESCAPE) && GameMode == ModePlay && Paused == 0) {
    PlayCue(Platform, Cue::Exit, CueMode::Sync);
    CheckRecord(*this, ModeMenu);
  }

  // 3. Pause.
  if (KeyDown(VK_P) && GameMode == ModePlay) {
    Paused = !Paused;
    PlayCue(Platform, Cue::Pause, CueMode::Sync);
  }

  // 4. Options during play: the name cannot be changed here.
  if (KeyDown(VK_F10) && GameMode == ModePlay) {
    Timer_Game.Enabled = false;
    FOpcii->E_Name.Enabled = false;
    Platform.ShowModal(*FOpcii);
    ReadOptions(*this);
    FOpcii->E_Name.Enabled = true;
    Timer_Game.Enabled = true;
  }

  // 5. Skip a level.
  if (KeyDown(VK_F1) && KeyDown(VK_F3) && GameMode == ModePlay) {
    PlayCue(Platform, Cue::Ham, CueMode::Sync);
    ++CurrentLevel;
    if (CurrentLevel < LevelCount)
      SetUpLevel(*this, 0);
    else
      GameMode = ModeOutro;
  }

  // 6. Moves: keys in the order Right, Left, Up, Down; a refusal ends the look.
  if (Paused == 0 && GameMode == ModePlay && Player.State == Stand) {
    static constexpr struct {
      int Key;
      Direction Dir;
    } arrows[] = {{VK_RIGHT, Direction::Right},
                  {VK_LEFT, Direction::Left},
                  {VK_UP, Direction::Up},
                  {VK_DOWN, Direction::Down}};
    for (const auto& arrow : arrows) {
      if (!KeyDown(arrow.Key)) continue;
      if (!StartMove(*this, arrow.Dir)) break;
    }
  }

  // 7. Clear the play screen.
  if (Paused == 0 && GameMode == ModePlay) {
    BackBuffer.SetBrushColor(clBlack);
    BackBuffer.FillRect({0, 0, PlayWidth, PlayHeight});
  }

  // 8. The screen step; each test reads GameMode anew, so a screen entered
  //    here runs in this same tick.
  if (GameMode == ModeMenu) MenuTick(*this);
  if (GameMode == ModePlay && Paused == 0) PlayTick(*this);
  if (GameMode == ModeOutro) OutroTick(*this);
  if (GameMode == ModeEndScreen) EndScreenTick(*this);

  // 9. The pause caption, over whatever the frame holds.
  if (Paused == 1) BackBuffer.TextOut(350, 340, lang::Tr(lang::Msg::PauseCaption));

  // 10. Present.
  Platform.Present(BackBuffer);
}

void TFGame::GameBoxMouseMove(int x, int y) {
  if (!GameStarted) return;
  MouseX = x;
  MouseY = y;
}

// Off the play area no item can be under the pointer.
void TFGame::Im_FonMouseMove(int, int) {
  if (!GameStarted) return;
  MouseX = -1;
  MouseY = -1;
}

void TFGame::GameBoxClick() {
  if (!GameStarted || GameMode != ModeMenu) return;
  MenuClick(*this);
}
