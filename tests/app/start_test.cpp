#include <gtest/gtest.h>

#include "tests/support/TestGame.h"

// Where the play area lands for a given screen: integer halves, and it stays
// centred (cut on both sides) on a small screen.
TEST(StartUp, PlayAreaIsCentredOnTheScreen) {
  struct Case {
    int w, h, left, top;
  } cases[] = {{1024, 768, 112, 84}, {1025, 768, 112, 84}, {640, 480, -80, -60}};
  for (const Case& c : cases) {
    ScratchDir dir;
    TestGame t;
    t.Platform.Screen = {c.w, c.h};
    t.Start();
    EXPECT_EQ(t->GameBox, (platform::Rect{c.left, c.top, c.left + 800, c.top + 600})) << c.w << "x" << c.h;
  }
}
