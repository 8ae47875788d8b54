#pragma once
// The ending: the beaver asleep, the scrolling closing text, the bogeyman, and
// the end screen.
#include "gfx/SpriteCell.h"

struct GameScreens;

struct OutroScene {
  SpriteCell BeaverCell;
  SpriteCell MoonCell;
  SpriteCell SnoreCells[2];
  SpriteCell BogeymanFrames[7];
  SpriteCell EndCaption;
};

void SetUpOutroScene(OutroScene& scene, const platform::Canvas& bober, const platform::Canvas& luna,
                     const platform::Canvas& z1, const platform::Canvas& z2,
                     const platform::Canvas& buka, const platform::Canvas& end);
void DrawOutroScene(GameScreens& game);
bool StepBogeyman(GameScreens& game);
void OutroTick(GameScreens& game);
void EndScreenTick(GameScreens& game);
