/*
 * Translates both ways between virtual-key codes and SDL scancodes. Letters, digits and F1 to F12
 * are worked out as an offset from the start of their run, and other keys are looked up in Pairs.
 * One code can stand for several scancodes, so that direction returns a list, while a scancode
 * gives a single code.
 */
#include "platform/sdl/SdlKeys.h"

#include <SDL.h>


#include "platform/Keys.h"

namespace platform {

namespace {

struct KeyPair {
  int Vk;
  SDL_Scancode Scancode;
};

// Keys whose codes do not come in runs (letters, digits and F-keys do).
constexpr KeyPair Pairs[] = {
    {VK_BACK, SDL_SCANCODE_BACKSPACE},   {VK_TAB, SDL_SCANCODE_TAB},
    {VK_RETURN, SDL_SCANCODE_RETURN},    {VK_RETURN, SDL_SCANCODE_KP_ENTER},
    {VK_SHIFT, SDL_SCANCODE_LSHIFT},     {VK_SHIFT, SDL_SCANCODE_RSHIFT},
    {VK_CONTROL, SDL_SCANCODE_LCTRL},    {VK_CONTROL, SDL_SCANCODE_RCTRL},
    {18, SDL_SCANCODE_LALT},             {18, SDL_SCANCODE_RALT},  // VK_MENU
    {19, SDL_SCANCODE_PAUSE},            {VK_ESCAPE, SDL_SCANCODE_ESCAPE},
    {VK_SPACE, SDL_SCANCODE_SPACE},      {33, SDL_SCANCODE_PAGEUP},
    {34, SDL_SCANCODE_PAGEDOWN},         {VK_END, SDL_SCANCODE_END},
    {VK_HOME, SDL_SCANCODE_HOME},        {VK_LEFT, SDL_SCANCODE_LEFT},
    {VK_UP, SDL_SCANCODE_UP},            {VK_RIGHT, SDL_SCANCODE_RIGHT},
    {VK_DOWN, SDL_SCANCODE_DOWN},        {45, SDL_SCANCODE_INSERT},
    {VK_DELETE, SDL_SCANCODE_DELETE},
};

constexpr int VkA = 'A', VkZ = 'Z', Vk0 = '0', Vk1 = '1', Vk9 = '9';
constexpr int VkF12 = VK_F1 + 11;

}  // namespace

std::vector<int> ScancodesForVk(int vk) {
  if (vk >= VkA && vk <= VkZ) return {SDL_SCANCODE_A + (vk - VkA)};
  if (vk >= Vk1 && vk <= Vk9) return {SDL_SCANCODE_1 + (vk - Vk1)};
  // Zero stands apart because SDL puts it after 9, while its character code comes before '1'.
  if (vk == Vk0) return {SDL_SCANCODE_0};
  if (vk >= VK_F1 && vk <= VkF12) return {SDL_SCANCODE_F1 + (vk - VK_F1)};
  // VK_SHIFT collects the left and right scancodes; an unknown code leaves the list empty.
  std::vector<int> codes;
  for (const KeyPair& p : Pairs)
    if (p.Vk == vk) codes.push_back(p.Scancode);
  return codes;
}

int VkForScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return VkA + (scancode - SDL_SCANCODE_A);
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return Vk1 + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return Vk0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return VK_F1 + (scancode - SDL_SCANCODE_F1);
  // No scancode appears twice in Pairs, so the first match is the only one.
  for (const KeyPair& p : Pairs)
    if (p.Scancode == scancode) return p.Vk;
  return 0;
}

}  // namespace platform
