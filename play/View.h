#pragma once
// The play screen: the 11 x 9 window of the level around the hero, the platform
// under a riding hero, and the display over it all.
class TFGame;

void DrawView(TFGame& game);
void DrawRidingLift(TFGame& game);
void DrawHud(TFGame& game);
