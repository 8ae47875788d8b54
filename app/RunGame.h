#pragma once
// The game on a platform: the four windows, then the message loop.
#include <functional>

#include "gfx/Pictures.h"
#include "platform/Platform.h"

class TFGame;

// Makes the game and its windows on `platform` and runs the message loop
// until the game window closes. `ready` sees the game once its windows exist,
// before the first tick. Errors reach the caller.
void RunGame(platform::Platform& platform, const std::function<void(TFGame&)>& ready = {});
// The same with pictures decoded beforehand.
void RunGame(platform::Platform& platform, Pictures pictures, const std::function<void(TFGame&)>& ready = {});

// RunGame for the player: an error that ends the game, decoding its pictures
// included, is shown in a message box. Returns the exit status: 0, or 1 after
// such an error.
int PlayGame(platform::Platform& platform, const std::function<Pictures()>& pictures);
