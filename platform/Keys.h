#pragma once
// Virtual-key codes the game polls.
namespace platform {
constexpr int VK_RETURN = 13;
constexpr int VK_ESCAPE = 27;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_P = 80;
constexpr int VK_F1 = 112;
constexpr int VK_F3 = 114;
constexpr int VK_F10 = 121;
// Keys the dialogs' controls handle.
constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_SPACE = 32;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_DELETE = 46;
constexpr int VK_V = 86;       // with Ctrl: paste
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
}  // namespace platform
