#pragma once
// The main menu.
struct GameScreens;
struct GameState;

void MenuTick(GameScreens& game);
void NewGame(GameState& game);
// After the options dialog: the speed from the radio buttons, and the name only
// when the menu showed the dialog (from play the name field is greyed).
void ReadOptions(GameScreens& game);
// A click on the play area while the menu shows: the item under the pointer acts.
void MenuClick(GameScreens& game);
