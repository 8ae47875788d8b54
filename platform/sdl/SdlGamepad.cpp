/*
 * Turns SDL controller input into virtual-key codes along two paths. Handle takes events: it keeps
 * the map of open pads in step with plugging and unplugging, and turns a button press or a stick's
 * lean into one key for a dialog. Holds polls the open pads instead, for callers that want to know
 * whether a key is down now. Both rest on pads_, so a pad counts only once Handle has seen its
 * plug-in event.
 */
#include "platform/sdl/SdlGamepad.h"

#include "platform/Keys.h"

namespace platform {

namespace {

// -1, 0 or +1: which way an axis leans past the dead zone.
int Lean(int value) { return value <= -Gamepads::DeadZone ? -1 : value >= Gamepads::DeadZone ? 1 : 0; }

bool Pressed(SDL_GameController* pad, SDL_GameControllerButton button) {
  return SDL_GameControllerGetButton(pad, button) != 0;
}

int Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  return Lean(SDL_GameControllerGetAxis(pad, axis));
}

bool PadHolds(SDL_GameController* pad, int vk) {
  switch (vk) {
    case VK_LEFT:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT) || Axis(pad, SDL_CONTROLLER_AXIS_LEFTX) < 0;
    case VK_RIGHT:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || Axis(pad, SDL_CONTROLLER_AXIS_LEFTX) > 0;
    case VK_UP:
      // SDL's vertical axis grows downward, so a negative lean is up.
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_UP) || Axis(pad, SDL_CONTROLLER_AXIS_LEFTY) < 0;
    case VK_DOWN:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN) || Axis(pad, SDL_CONTROLLER_AXIS_LEFTY) > 0;
    case VK_RETURN:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_A);
    case VK_ESCAPE:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_B) || Pressed(pad, SDL_CONTROLLER_BUTTON_BACK);
    case VK_P:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_START);
    case VK_F10:
      return Pressed(pad, SDL_CONTROLLER_BUTTON_Y);
    default:
      return false;
  }
}

DialogKey DialogKeyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return {VK_TAB, true};
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return {VK_TAB, false};
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return {VK_LEFT, false};
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return {VK_RIGHT, false};
    case SDL_CONTROLLER_BUTTON_A:
      return {VK_SPACE, false};
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_BACK:
      return {VK_ESCAPE, false};
    default:
      return {};
  }
}

}  // namespace

Gamepads::~Gamepads() {
  // Closing needs SDL still running, so this object must go before SDL_Quit.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad.Controller);
}

DialogKey Gamepads::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // `which` is a device index here; the pad is known by its instance id from now on.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (!controller) break;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (pads_.count(id)) {
        SDL_GameControllerClose(controller);  // already open: SDL counts the opens
      } else {
        pads_[id].Controller = controller;
      }
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      // Here `which` is already the instance id, the map's key, unlike in the plug-in event; an id
      // that was never opened is ignored.
      if (auto it = pads_.find(event.cdevice.which); it != pads_.end()) {
        SDL_GameControllerClose(it->second.Controller);
        pads_.erase(it);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      return DialogKeyForButton(event.cbutton.button);
    case SDL_CONTROLLERAXISMOTION:
      if (auto it = pads_.find(event.caxis.which); it != pads_.end())
        return StickMoved(it->second, SDL_GameControllerAxis(event.caxis.axis), event.caxis.value);
      break;
    default:
      break;
  }
  return {};
}

// The stick acts on a dialog like the D-pad, once each time it leans out of the
// dead zone, so a leaning stick moves the focus one step, not one per motion event.
DialogKey Gamepads::StickMoved(Pad& pad, SDL_GameControllerAxis axis, int value) {
  // Each direction of the left stick keeps its own last lean; other axes, such as triggers, send
  // no key.
  int* seen = axis == SDL_CONTROLLER_AXIS_LEFTX ? &pad.StickX : axis == SDL_CONTROLLER_AXIS_LEFTY ? &pad.StickY : nullptr;
  if (!seen) return {};
  const int lean = Lean(value);
  // Vertical values 5000, 13000, 20000, 3000, -15000 lean 0, 1, 1, 0, -1 and give nothing, Tab,
  // nothing, nothing, Shift+Tab.
  if (lean == *seen) return {};
  *seen = lean;
  // The return to the centre is stored but sends nothing; without storing it, a second lean the
  // same way would go unnoticed.
  if (lean == 0) return {};
  if (axis == SDL_CONTROLLER_AXIS_LEFTX)
    return DialogKeyForButton(lean < 0 ? SDL_CONTROLLER_BUTTON_DPAD_LEFT : SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  return DialogKeyForButton(lean < 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
}

// Asks SDL for the current state, not StickX and StickY, so the caller must keep SDL's events
// pumped. With no pad open the answer is false.
bool Gamepads::Holds(int vk) const {
  for (const auto& [id, pad] : pads_)
    if (PadHolds(pad.Controller, vk)) return true;
  return false;
}

}  // namespace platform
