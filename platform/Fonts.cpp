// Placeholder until this part is written.
#include "platform/Fonts.h"

namespace platform {
TextSize MeasureText(const Font&, const std::string&) { return {}; }
TextImage RenderText(const Font&, const std::string&) { return {}; }
std::string FontFileFor(const Font&) { return {}; }
}
