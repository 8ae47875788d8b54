// The entry function: the four windows, then the message loop.
#include <cstdio>
#include <exception>
#include <string>

#include "app/UTarvik.h"
#include "platform/SdlPlatform.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"

int main() {
  std::string error;
  auto platform = platform::CreateSdlPlatform(&error);
  if (!platform) {
    std::fprintf(stderr, "%s: %s\n", platform::ApplicationTitle, error.c_str());
    return 1;
  }
  try {
    const Pictures& pictures = EmbeddedPictures();
    TFGame game(*platform, pictures);
    platform->SetTimer(&game.Timer_Game);
    game.FormCreate();
    TFOpcii options;
    TFReklama farewell(&pictures.Farewell);
    TFEto about(*platform);
    game.FOpcii = &options;
    game.FReklama = &farewell;
    game.FEto = &about;
    platform->OpenGameWindow(game, game.GameBox);
    platform->RunMessageLoop();
  } catch (const std::exception& e) {
    platform->ShowMessage(e.what());
  } catch (...) {
    platform->ShowMessage("");
  }
  return 0;
}
