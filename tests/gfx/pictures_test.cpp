/*
 * Checks the pictures built into the game and the rule that masked drawing depends on. One table
 * of names and sizes is run against the set of each catalogue language, with the first language as
 * the reference for pixel comparisons. For the mask rule, MaskedRegions lists image and mask
 * rectangles of one set, and ConventionBreaks counts the offending pixels in each. The synthetic
 * sheet goes through the same two helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "gfx/Pictures.h"
#include "lang/Catalogue.h"
#include "lang/Language.h"
#include "tests/support/SyntheticSheet.h"

using platform::Canvas;
using platform::Color;

namespace {

struct Picture {
  const char* Name;
  // A pointer to member, so one row can read the same picture from any language's set.
  const Canvas Pictures::*Holder;
  int Width, Height;
};

const Picture AllPictures[] = {
    {"ImRamka", &Pictures::ImRamka, 1600, 600},   {"ImMenu", &Pictures::ImMenu, 800, 600},
    {"ImSprite", &Pictures::ImSprite, 960, 1320}, {"ImButtons", &Pictures::ImButtons, 289, 221},
    {"ImZv", &Pictures::ImZv, 350, 50},           {"Im_But", &Pictures::Im_But, 284, 204},
    {"Im_Pogr", &Pictures::Im_Pogr, 256, 138},    {"Im_Roja", &Pictures::Im_Roja, 150, 88},
    {"Im_Bober", &Pictures::Im_Bober, 300, 165},  {"Im_Luna", &Pictures::Im_Luna, 75, 165},
    {"Im_Z1", &Pictures::Im_Z1, 90, 165},         {"Im_Z2", &Pictures::Im_Z2, 90, 165},
    {"Im_Buka", &Pictures::Im_Buka, 1155, 210},   {"Im_End", &Pictures::Im_End, 495, 60},
    {"Im_Text", &Pictures::Im_Text, 400, 700},    {"Farewell", &Pictures::Farewell, 586, 360},
};

// An image rectangle and its mask on one picture.
struct MaskedRegion {
  std::string What;
  // Points into the Pictures given to MaskedRegions, which must outlive the list.
  const Canvas* Source;
  int ImageX, ImageY, MaskX, MaskY, Width, Height;
};

std::vector<MaskedRegion> MaskedRegions(const Pictures& p) {
  // In these four the mask is the right half of the picture, so MaskX is half the full width: 1600
  // / 2 = 800 for ImRamka.
  std::vector<MaskedRegion> regions = {
      {"ImRamka", &p.ImRamka, 0, 0, 800, 0, 800, 600},
      {"Im_But", &p.Im_But, 0, 0, 142, 0, 142, 204},
      {"Im_Pogr", &p.Im_Pogr, 0, 0, 128, 0, 128, 138},
      {"Im_Roja", &p.Im_Roja, 0, 0, 75, 0, 75, 88},
  };
  // Fourteen stars of 25 pixels fill the width of 350, with the masks in the lower row: star 3 has
  // its image at (75, 0) and its mask at (75, 25).
  for (int i = 0; i < 14; ++i)
    regions.push_back({"ImZv star " + std::to_string(i), &p.ImZv, 25 * i, 0, 25 * i, 25, 25, 25});
  // Cells for which MaskCellOf gives nothing are left out, as they have no mask to check.
  for (int row = 0; row < synthetic::Rows; ++row)
    for (int column = 0; column < synthetic::Columns; ++column)
      if (auto mask = synthetic::MaskCellOf(column, row))
        regions.push_back({"ImSprite cell " + std::to_string(column) + "," + std::to_string(row),
                           &p.ImSprite, column * 60, row * 60, mask->X, mask->Y, 60, 60});
  return regions;
}

struct Breaks {
  int MaskNotBlackOrWhite = 0, ImageLitUnderWhite = 0;
};

Breaks ConventionBreaks(const MaskedRegion& r) {
  Breaks b;
  for (int y = 0; y < r.Height; ++y)
    for (int x = 0; x < r.Width; ++x) {
      const Color mask = r.Source->Pixel(r.MaskX + x, r.MaskY + y);
      const Color image = r.Source->Pixel(r.ImageX + x, r.ImageY + y);
      // The mask is ANDed onto the target, so any other colour would let some background bits
      // through to mix with the image.
      if (mask != platform::clBlack && mask != platform::clWhite) ++b.MaskNotBlackOrWhite;
      // White keeps the background and the image is then ORed over it, so a lit pixel here would
      // tint what should stay unchanged.
      if (mask == platform::clWhite && image != platform::clBlack) ++b.ImageLitUnderWhite;
    }
  return b;
}

}  // namespace

// Every language with a catalogue has its pictures, each of its size; the
// pictures without words are the same in every language, those with words differ.
TEST(Pictures, EveryPictureHasItsSizeInEveryLanguage) {
  const Pictures& reference = EmbeddedPictures(lang::Catalogues[0].Code);
  const std::vector<std::string> worded = {"ImMenu", "ImButtons", "Im_End", "Im_Text", "Farewell"};
  for (int c = 0; c < lang::CatalogueCount; ++c) {
    const std::string code = lang::Catalogues[c].Code;
    // Fatal, because EmbeddedPictures throws for a code it does not know.
    ASSERT_TRUE(HasPictures(code)) << code;
    const Pictures& p = EmbeddedPictures(code);
    for (const Picture& picture : AllPictures) {
      const Canvas& mine = p.*picture.Holder;
      EXPECT_EQ(mine.Width(), picture.Width) << code << " " << picture.Name;
      EXPECT_EQ(mine.Height(), picture.Height) << code << " " << picture.Name;
      const bool same = std::equal(mine.Pixels(), mine.Pixels() + mine.Width() * mine.Height(),
                                   (reference.*picture.Holder).Pixels());
      const bool hasWords = std::find(worded.begin(), worded.end(), picture.Name) != worded.end();
      // The first language is compared with itself, so even its worded pictures are the same. In
      // later languages a worded picture equal to the reference fails, just as a wordless one that
      // differs does.
      EXPECT_EQ(same, c == 0 || !hasWords) << code << " " << picture.Name;
    }
  }
  EXPECT_FALSE(HasPictures("xx"));
  EXPECT_FALSE(HasPictures(""));
  EXPECT_THROW(EmbeddedPictures("xx"), std::runtime_error);
}

TEST(Pictures, TheCurrentLanguagesSet) {
  lang::Scoped english("en");
  // Addresses are compared, so the call without a code must return the very same set, not an equal
  // copy.
  EXPECT_EQ(&EmbeddedPictures(), &EmbeddedPictures("en"));
  lang::Scoped russian("ru");
  EXPECT_EQ(&EmbeddedPictures(), &EmbeddedPictures("ru"));
}

// Masked drawing relies on it: a mask is only black and white, and the image
// is black wherever its mask is white.
TEST(Pictures, MasksFollowTheConvention) {
  for (const MaskedRegion& r : MaskedRegions(EmbeddedPictures())) {
    const Breaks b = ConventionBreaks(r);
    EXPECT_EQ(b.MaskNotBlackOrWhite, 0) << r.What;
    EXPECT_EQ(b.ImageLitUnderWhite, 0) << r.What;
  }
}

// The synthetic sheet keeps the same convention, so drawing tests on it mean
// what they say.
TEST(Pictures, SyntheticSheetFollowsTheConvention) {
  // Kept in a named variable because the regions point into it and the filter below compares
  // addresses with its ImSprite.
  const Pictures p = synthetic::WithSyntheticSheet();
  for (const MaskedRegion& r : MaskedRegions(p)) {
    if (r.Source != &p.ImSprite) continue;
    const Breaks b = ConventionBreaks(r);
    EXPECT_EQ(b.MaskNotBlackOrWhite, 0) << r.What;
    EXPECT_EQ(b.ImageLitUnderWhite, 0) << r.What;
  }
}
