#pragma once
// The main menu.
class TFGame;

void MenuTick(TFGame& game);
void NewGame(TFGame& game);
