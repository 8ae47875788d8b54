// Test programs that draw text draw it with the game's real fonts, as the game
// does once its SDL platform is up.
#include <gtest/gtest.h>

#include "platform/TextRenderer.h"
#include "platform/sdl/Fonts.h"

namespace {

class RealFonts : public ::testing::Environment {
 public:
  void SetUp() override { platform::UseTextRenderer(&platform::SdlTextRenderer()); }
};

const auto* const installed = ::testing::AddGlobalTestEnvironment(new RealFonts);

}  // namespace
