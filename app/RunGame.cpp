/*
 * Builds the game and its windows as locals of RunGame, links them by pointers and stays in the
 * message loop, so those pointers hold for as long as the loop runs. PlayGame wraps this and turns
 * exceptions into a message and status 1.
 */
#include "app/RunGame.h"

#include <exception>
#include <utility>

#include "app/UTarvik.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"

void RunGame(platform::Platform& platform, const std::function<void(TFGame&)>& ready) {
  RunGame(platform, DecodePictures(), ready);
}

void RunGame(platform::Platform& platform, Pictures pictures, const std::function<void(TFGame&)>& ready) {
  // Moved into the game: one copy of the pictures, not two.
  TFGame game(platform, std::move(pictures));
  platform.SetTimer(&game.Timer_Game);
  game.FormCreate();
  TFOpcii options;
  TFReklama farewell(&game.Farewell);
  TFEto about(platform);
  game.FOpcii = &options;
  game.FReklama = &farewell;
  game.FEto = &about;
  // Must follow FormCreate, which works out GameBox.
  platform.OpenGameWindow(game, game.GameBox);
  // An empty std::function would throw if called.
  if (ready) ready(game);
  platform.RunMessageLoop();
}

int PlayGame(platform::Platform& platform, const std::function<Pictures()>& pictures) {
  try {
    // Decoding happens inside the try, so its errors are shown too.
    RunGame(platform, pictures());
    return 0;
  } catch (const std::exception& e) {
    platform.ShowMessage(e.what());
  } catch (...) {
    platform.ShowMessage("");
  }
  return 1;
}
