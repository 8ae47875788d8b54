/*
 * Plays the ending tick by tick, redrawing the whole back buffer each time. OutroTick scrolls the
 * text until TextPos passes its last row, then TextDone hands over to StepBogeyman, whose true
 * result sets ModeEndScreen. EndScreenTick holds the final picture until Escape sets ModeMenu. The
 * counters live in GameScreens; SetUpOutroScene must have filled the cells before the first tick.
 */
#include "screens/Outro.h"

#include "platform/Keys.h"
#include "screens/GameScreens.h"
#include "sound/Cues.h"

using namespace platform;

namespace {

constexpr int BogeymanWidth = 165, BogeymanHeight = 210, BogeymanFrameCount = 7;
constexpr int BogeymanX = 300, BogeymanY = 385;
constexpr int BogeymanDelayTicks = 3;

constexpr int SnoreDelayTicks = 25;

// The closing text scrolls through a 400 x 215 window at the bottom.
constexpr int TextWidth = 400, TextWindowHeight = 215;
constexpr int TextX = 200, TextY = 385;
constexpr int TextFirstPos = -55, TextLastPos = 630;
constexpr int TextDelayTicks = 4;

void ClearScreen(GameScreens& game) {
  game.BackBuffer.SetBrushColor(clBlack);
  game.BackBuffer.FillRect({0, 0, PlayWidth, PlayHeight});
}

void DrawTextWindow(GameScreens& game) {
  // The source row moves while the window stays put: at -55 the copy starts 55 rows above the
  // picture, and each step lifts the text one pixel.
  const int top = game.TextPos;
  game.BackBuffer.CopyRect({TextX, TextY, TextX + TextWidth, TextY + TextWindowHeight}, game.Im_Text,
                           {0, top, TextWidth, top + TextWindowHeight});
}

}  // namespace

void SetUpOutroScene(OutroScene& scene, const Canvas& bober, const Canvas& luna, const Canvas& z1,
                     const Canvas& z2, const Canvas& buka, const Canvas& end) {
  SetSpriteCell(scene.BeaverCell, bober, 0, 0, 0, 0, 300, 165);
  SetSpriteCell(scene.MoonCell, luna, 0, 0, 0, 0, 75, 165);
  SetSpriteCell(scene.SnoreCells[0], z1, 0, 0, 0, 0, 90, 165);
  SetSpriteCell(scene.SnoreCells[1], z2, 0, 0, 0, 0, 90, 165);
  for (int i = 0; i < BogeymanFrameCount; ++i)
    SetSpriteCell(scene.BogeymanFrames[i], buka, BogeymanWidth * i, 0, 0, 0, BogeymanWidth,
                  BogeymanHeight);
  SetSpriteCell(scene.EndCaption, end, 0, 0, 0, 0, 495, 60);
}

void DrawOutroScene(GameScreens& game) {
  OutroScene& scene = game.Outro;
  DrawOpaque(scene.SnoreCells[game.SnoreToggle], game.BackBuffer, 250, 44);
  DrawOpaque(scene.MoonCell, game.BackBuffer, 500, 44);
  DrawOpaque(scene.BeaverCell, game.BackBuffer, 150, 215);
  // Tested after the decrement, so a reload of 25 gives 26 ticks per picture: 24 down to 0, then
  // -1 swaps them.
  if (--game.SnoreTimer < 0) {
    game.SnoreTimer = SnoreDelayTicks;
    game.SnoreToggle = game.SnoreToggle == 0 ? 1 : 0;
  }
}

// True once the last frame has had its full time. A delay of 3 shows each frame for 4 ticks (2, 1,
// 0, -1), so seven frames take 28.
bool StepBogeyman(GameScreens& game) {
  DrawOpaque(game.Outro.BogeymanFrames[game.BogeymanFrame], game.BackBuffer, BogeymanX, BogeymanY);
  if (--game.BogeymanDelay >= 0) return false;
  game.BogeymanDelay = BogeymanDelayTicks;
  if (game.BogeymanFrame > BogeymanFrameCount - 2) return true;
  ++game.BogeymanFrame;
  return false;
}

void OutroTick(GameScreens& game) {
  ClearScreen(game);
  DrawOutroScene(game);

  if (game.TextPos > TextLastPos) {
    game.TextPos = TextFirstPos;
    game.TextDone = 1;
  } else {
    DrawTextWindow(game);
  }

  if (--game.TextDelay < 0 && game.TextDone == 0) {
    ++game.TextPos;
    game.TextDelay = TextDelayTicks;
  }

  // Everything back at its start, so a later ending plays like this one.
  if (game.TextDone == 1 && StepBogeyman(game)) {
    // TextPos went back when the scroll ended and StepBogeyman has just reloaded BogeymanDelay, so
    // neither is set here.
    game.TextDone = 0;
    game.BogeymanFrame = 0;
    game.TextDelay = TextDelayTicks;
    game.GameMode = ModeEndScreen;
  }
}

void EndScreenTick(GameScreens& game) {
  ClearScreen(game);
  DrawOutroScene(game);
  // BogeymanFrame is back at 0 by now, so the last frame is picked by number.
  DrawOpaque(game.Outro.BogeymanFrames[BogeymanFrameCount - 1], game.BackBuffer, BogeymanX, BogeymanY);
  DrawOpaque(game.Outro.EndCaption, game.BackBuffer, 155, 0);
  if (game.KeyDown(VK_ESCAPE)) {
    PlayCue(game.Platform, Cue::Exit, CueMode::Sync);
    game.GameMode = ModeMenu;
  }
}
