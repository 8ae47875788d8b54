#pragma once
// The main menu.
class TFGame;

void MenuTick(TFGame& game);
void NewGame(TFGame& game);
// After the options dialog: the speed from the radio buttons, and the name only
// when the menu showed the dialog (from play the name field is greyed).
void ReadOptions(TFGame& game);
