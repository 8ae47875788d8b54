/*
 * Forwards text calls to one shared renderer, held by a non-owning pointer, or answers with empty
 * results when none is installed.
 */
#include "platform/TextRenderer.h"

#include <utility>

namespace platform {

namespace {
TextRenderer* installed = nullptr;
}  // namespace

TextRenderer* UseTextRenderer(TextRenderer* renderer) { return std::exchange(installed, renderer); }

TextSize MeasureText(const Font& font, const std::string& utf8) {
  return installed ? installed->Measure(font, utf8) : TextSize{};
}

const TextImage& RenderText(const Font& font, const std::string& utf8) {
  // Static, because the caller gets a reference that must outlive this call.
  static const TextImage nothing;
  return installed ? installed->Render(font, utf8) : nothing;
}

}  // namespace platform
