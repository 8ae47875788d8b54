// Placeholder until this part is written.
#include "screens/Menu.h"
#include "app/UTarvik.h"

void MenuTick(TFGame&) {}
void NewGame(TFGame&) {}
void TFGame::GameBoxMouseMove(int x, int y) { MouseX = x; MouseY = y; }
void TFGame::Im_FonMouseMove(int, int) { MouseX = -1; MouseY = -1; }
void TFGame::GameBoxClick() {}
