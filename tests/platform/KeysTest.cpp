/*
 * Checks the key table in both directions: ScancodesForVk may give several SDL scancodes for one
 * key code, and VkForScancode must lead each of them back to it. Codes outside the table give an
 * empty list one way and 0 the other.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Keys.h"
#include "platform/sdl/SdlKeys.h"

using namespace platform;

TEST(KeyMapping, TheGamesKeysSitWhereTheirNamesSay) {
  struct Case {
    int Vk;
    std::vector<int> Scancodes;
  } cases[] = {
      {VK_RETURN, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}},
      {VK_ESCAPE, {SDL_SCANCODE_ESCAPE}},
      {VK_LEFT, {SDL_SCANCODE_LEFT}},   {VK_UP, {SDL_SCANCODE_UP}},
      {VK_RIGHT, {SDL_SCANCODE_RIGHT}}, {VK_DOWN, {SDL_SCANCODE_DOWN}},
      {VK_P, {SDL_SCANCODE_P}},         {VK_V, {SDL_SCANCODE_V}},
      {'A', {SDL_SCANCODE_A}},          {'Z', {SDL_SCANCODE_Z}},
      {'0', {SDL_SCANCODE_0}},          {'1', {SDL_SCANCODE_1}},
      {VK_F1, {SDL_SCANCODE_F1}},       {VK_F3, {SDL_SCANCODE_F3}},
      {VK_F10, {SDL_SCANCODE_F10}},
      {VK_SHIFT, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}},
      {VK_CONTROL, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL}},
      {VK_BACK, {SDL_SCANCODE_BACKSPACE}}, {VK_DELETE, {SDL_SCANCODE_DELETE}},
      {VK_HOME, {SDL_SCANCODE_HOME}},   {VK_END, {SDL_SCANCODE_END}},
      {VK_TAB, {SDL_SCANCODE_TAB}},     {VK_SPACE, {SDL_SCANCODE_SPACE}},
  };
  for (const Case& c : cases) {
    std::vector<int> got = ScancodesForVk(c.Vk);
    // Sorted on both sides, so the order of, say, left and right Shift is free, while a missing,
    // extra or doubled scancode still fails.
    std::sort(got.begin(), got.end());
    std::vector<int> want = c.Scancodes;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "vk " << c.Vk;
    // The way back: Return and keypad Enter must both give VK_RETURN.
    for (int scancode : c.Scancodes) EXPECT_EQ(VkForScancode(scancode), c.Vk) << "scancode " << scancode;
  }
}

TEST(KeyMapping, UnknownKeysMapToNothing) {
  EXPECT_TRUE(ScancodesForVk(0).empty());
  EXPECT_TRUE(ScancodesForVk(255).empty());
  EXPECT_EQ(VkForScancode(SDL_SCANCODE_UNKNOWN), 0);
  // A real key, unlike SDL_SCANCODE_UNKNOWN, but one without a code here.
  EXPECT_EQ(VkForScancode(SDL_SCANCODE_KP_5), 0);
}
