#pragma once
// Windows virtual-key codes and SDL scancodes. Keys are matched by their place
// on the keyboard, so the game's letter keys work under any keyboard layout.
#include <vector>

namespace platform {

// The scancodes (SDL_Scancode values) that count as the key `vk`; both Enter
// keys count as VK_RETURN, both Shift keys as VK_SHIFT, both Ctrl keys as VK_CONTROL.
std::vector<int> ScancodesForVk(int vk);
// The virtual-key code of a scancode; 0 for a key the game has no code for.
int VkForScancode(int scancode);

}  // namespace platform
