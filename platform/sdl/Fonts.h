#pragma once
// Text rendering with real fonts, read from font files at fixed places: the
// game's own font folder first, then Debian's font folders. The game asks for
// the families it was drawn with; when one is not there, a family that covers
// Cyrillic stands in for it.
#include <string>

#include "platform/Canvas.h"
#include "platform/TextRenderer.h"

namespace platform {

// The renderer on SDL_ttf; SdlPlatform installs it.
TextRenderer& SdlTextRenderer();

// The folder searched before the system's font folders (ports ship their font
// files there). Set it before the first text is measured. Default: "Fonts" in
// the current directory.
void SetGameFontFolder(const std::string& folder);

// The font file that serves a family name (after fallbacks), for diagnostics and tests.
std::string FontFileFor(const Font& font);

}  // namespace platform
