#pragma once
// A message for the player before the game window exists (the player's folder cannot be used).
#include <string>

namespace platform {

// Writes `text` to stderr and, when a desktop is there, shows it in an error box
// captioned with the application title; returns once the box is closed.
void ShowStartupMessage(const std::string& text);

}  // namespace platform
