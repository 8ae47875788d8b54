/*
 * Checks the conversions between UTF-8 and Windows-1251 in both directions, what becomes of
 * characters one side cannot hold, and how code points are counted.
 */
#include <gtest/gtest.h>

#include "ui/Text.h"

using namespace ui;

TEST(Cp1251, EveryAssignedByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    if (b == 0x98) continue;  // the one byte Windows-1251 leaves unassigned
    // The count-and-character constructor keeps a zero byte as a string of length one, so byte 0
    // takes part in the round trip too.
    const std::string one(1, char(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp1251, KnownLettersAndSigns) {
  struct Case {
    const char* Utf8;
    const char* Cp1251;
  } cases[] = {{"Qen", "Qen"},
               {"Уровень", "\xD3\xF0\xEE\xE2\xE5\xED\xFC"},
               {"Ёё", "\xA8\xB8"},
               {"№ 5", "\xB9 5"},
               {"АЯая", "\xC0\xDF\xE0\xFF"},
               {"€…«»", "\x88\x85\xAB\xBB"},
               {"Ґґ", "\xA5\xB4"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1251(c.Utf8), c.Cp1251) << c.Utf8;
    EXPECT_EQ(Cp1251ToUtf8(c.Cp1251), c.Utf8) << c.Utf8;
  }
}

TEST(Cp1251, CharactersItLacksBecomeQuestionMarks) {
  // The second literal is split because a hex escape takes in every hex digit after it: unsplit,
  // the b would join \x88 as one escape.
  EXPECT_EQ(Utf8ToCp1251("a€b"), "a\x88" "b");
  EXPECT_EQ(Utf8ToCp1251("Ωx"), "?x");        // Greek
  EXPECT_EQ(Utf8ToCp1251("日本"), "??");       // one '?' per character, not per byte
  EXPECT_EQ(Utf8ToCp1251("😀!"), "?!");       // four-byte sequence
  EXPECT_EQ(Utf8ToCp1251("\xFF" "a"), "?a");  // not UTF-8 at all
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "?");
}

TEST(Utf8, LengthCountsCodePoints) {
  EXPECT_EQ(Utf8Length(""), 0);
  EXPECT_EQ(Utf8Length("Qen"), 3);
  EXPECT_EQ(Utf8Length("Бобёр"), 5);
  EXPECT_EQ(Utf8Length("a😀b"), 3);
  EXPECT_EQ(Utf8Length("\xD0"), 1);  // a cut-off sequence still counts once
}
