#pragma once
// Game controllers, seen by the game as the keys it already reads. SDL's game
// controller layer gives every known pad the same buttons (its mapping
// database, plus SDL_GAMECONTROLLERCONFIG for unusual pads).
//
// In play and in the menu, pad state joins the keyboard's key state:
//   D-pad, left stick -> arrow keys      A -> Enter
//   B, Back -> Escape                    Start -> P        Y -> F10
// In a dialog a button press becomes one key for the focused control:
//   up / down -> the focus moves back / on (Shift+Tab / Tab)
//   left / right -> Left / Right (a radio group's choice, the caret)
//   A -> Space (presses a button, checks a radio button)   B, Back -> Escape
#include <SDL.h>

#include <map>

namespace platform {

// A key the pad sends to a dialog: 0 for none.
struct DialogKey {
  int Vk = 0;
  bool Shift = false;
};

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens pads as they are plugged in and closes them as they go; pads present
  // at start arrive as plug-in events too. Pad input events for a dialog come
  // back as the key it should get.
  DialogKey Handle(const SDL_Event& event);
  // Whether any open pad holds a control that stands for the key `vk`.
  bool Holds(int vk) const;
  int Count() const { return int(pads_.size()); }

  // How far the stick must lean (of 32767) before it counts as an arrow.
  static constexpr int DeadZone = 12000;

 private:
  struct Pad {
    SDL_GameController* Controller = nullptr;
    int StickX = 0, StickY = 0;  // the stick's direction as a dialog saw it: -1, 0, +1
  };
  DialogKey StickMoved(Pad& pad, SDL_GameControllerAxis axis, int value);
  std::map<SDL_JoystickID, Pad> pads_;
};

}  // namespace platform
