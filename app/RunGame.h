#pragma once
// The game on a platform: the four windows, then the message loop.
#include <functional>

#include "gfx/Pictures.h"
#include "platform/Platform.h"

class TFGame;

// Makes the game and its windows on `platform` and runs the message loop
// until the game window closes. `ready` sees the game once its windows exist,
// before the first tick. Errors reach the caller. Tools may draw with other
// pictures than the game's own.
void RunGame(platform::Platform& platform, const std::function<void(TFGame&)>& ready = {},
             Pictures pictures = DecodePictures());

// RunGame for the player: an error that ends the game is shown in a message
// box. Returns the exit status: 0, or 1 after such an error.
int PlayGame(platform::Platform& platform);
