#include "platform/sdl/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

namespace {

// Letters every family we pick must show: the game's texts are Russian.
constexpr char32_t CyrillicProbe[] = {U'А', U'Я', U'а', U'я', U'Ё', U'ё', U'У', U'ь'};

// The font files of a family, as Debian installs them and as the ports ship
// them in the game's font folder.
struct FamilyFiles {
  const char* Name;
  const char* DebianFolder;                       // under /usr/share/fonts/truetype
  std::initializer_list<const char*> Regular, Bold;  // the first one found counts
};
const FamilyFiles Files[] = {
    {"Comic Sans MS", "msttcorefonts", {"Comic_Sans_MS.ttf", "comic.ttf"}, {"Comic_Sans_MS_Bold.ttf", "comicbd.ttf"}},
    {"Comfortaa", "comfortaa", {"Comfortaa-Regular.ttf"}, {"Comfortaa-Bold.ttf"}},
    {"DejaVu Sans", "dejavu", {"DejaVuSans.ttf"}, {"DejaVuSans-Bold.ttf"}},
    {"DejaVu Sans Mono", "dejavu", {"DejaVuSansMono.ttf"}, {"DejaVuSansMono-Bold.ttf"}},
};
constexpr const char* SystemFontFolder = "/usr/share/fonts/truetype/";

std::string gameFontFolder = "Fonts";

// A family to try, and the size it is opened at relative to the size asked.
// The game's captions were laid out for the asked family's widths; a stand-in
// that runs wider is opened smaller, so that a caption still fits its control
// ("сумашедшая" in its 125-pixel radio button is the tightest).
struct Family {
  const char* Name;
  double Scale = 1.0;
};

// What to try for a family the game asks for, in order.
struct Substitute {
  const char* Asked;
  std::initializer_list<Family> Families;
};
const Substitute Substitutes[] = {
    {"Comic Sans MS", {{"Comic Sans MS"}, {"Comfortaa", 0.875}, {"DejaVu Sans", 0.875}}},
    {"MS Sans Serif", {{"DejaVu Sans"}}},
    {"Courier", {{"DejaVu Sans Mono"}}},
    {"Courier New", {{"DejaVu Sans Mono"}}},
};
constexpr Family LastResort{"DejaVu Sans"};

struct FaceFile {
  std::string Path;
  bool IsBold = false;  // the face itself is bold; otherwise bold is synthesised
  double Scale = 1.0;
};

// Also false when the file is not there.
bool CoversCyrillic(const std::string& path) {
  if (!(TTF_WasInit() || TTF_Init() == 0)) return false;
  TTF_Font* probe = TTF_OpenFont(path.c_str(), 12);
  if (!probe) return false;
  bool all = true;
  for (char32_t c : CyrillicProbe) all = all && TTF_GlyphIsProvided32(probe, c);
  TTF_CloseFont(probe);
  return all;
}

// The face file of exactly this family (no look-alike), or nothing: the game's
// font folder first, then the system's.
std::optional<FaceFile> FindFamily(const char* family, bool bold) {
  for (const FamilyFiles& files : Files) {
    if (std::string(files.Name) != family) continue;
    const std::string folders[] = {gameFontFolder, std::string(SystemFontFolder) + files.DebianFolder};
    const auto first = [](const std::string& folder, std::initializer_list<const char*> names) -> std::string {
      for (const char* name : names)
        if (const std::string path = folder + "/" + name; CoversCyrillic(path)) return path;
      return {};
    };
    // A bold face when there is one, otherwise the regular one made bold.
    for (const std::string& folder : folders) {
      if (folder.empty()) continue;
      if (const std::string path = bold ? first(folder, files.Bold) : ""; !path.empty()) return FaceFile{path, true};
      if (const std::string path = first(folder, files.Regular); !path.empty()) return FaceFile{path, false};
    }
  }
  return std::nullopt;
}

// What the font folder decides; a new folder starts them afresh.
std::map<std::pair<std::string, bool>, FaceFile> resolved;

FaceFile ResolveFace(const std::string& name, bool bold) {
  auto key = std::make_pair(name, bold);
  if (auto it = resolved.find(key); it != resolved.end()) return it->second;

  std::vector<Family> tries{{name.c_str()}};
  for (const Substitute& s : Substitutes)
    if (name == s.Asked) tries.assign(s.Families.begin(), s.Families.end());
  tries.push_back(LastResort);

  FaceFile face;
  for (const Family& family : tries)
    if (auto found = FindFamily(family.Name, bold)) {
      face = *found;
      face.Scale = family.Scale;
      break;
    }
  return resolved[key] = face;
}

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// The font files, read once: FreeType reads glyphs from its source as it needs
// them, and from memory that costs no system call. Made before any font is
// opened, the bytes outlive the open fonts at exit.
std::map<std::string, std::vector<char>> fontFiles;

const std::vector<char>& FontFileBytes(const std::string& path) {
  if (auto it = fontFiles.find(path); it != fontFiles.end()) return it->second;
  std::vector<char>& bytes = fontFiles[path];
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    const Sint64 size = SDL_RWsize(file);
    if (size > 0) {
      bytes.resize(std::size_t(size));
      if (SDL_RWread(file, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(file);
  }
  return bytes;
}

std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TTF_Font, FontCloser>> openFonts;

// The opened font for a face, size and style; nullptr when no font is usable.
TTF_Font* OpenFont(const Font& font) {
  static bool ready = TTF_WasInit() || TTF_Init() == 0;
  if (!ready) return nullptr;
  auto key = std::make_tuple(font.Name, font.Height, font.Bold);
  if (auto it = openFonts.find(key); it != openFonts.end()) return it->second.get();

  FaceFile face = ResolveFace(font.Name, font.Bold);
  TTF_Font* ttf = nullptr;
  if (!face.Path.empty() && font.Height > 0) {
    const std::vector<char>& bytes = FontFileBytes(face.Path);
    // At 72 dpi a point is a pixel, so the size in points is the character height.
    const int size = std::max(1, int(font.Height * face.Scale + 0.5));
    if (!bytes.empty()) ttf = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, size);
  }
  if (ttf && font.Bold && !face.IsBold) TTF_SetFontStyle(ttf, TTF_STYLE_BOLD);
  if (ttf) TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
  openFonts[key].reset(ttf);
  return ttf;
}

// Rendering and measuring are the slow parts of drawing text, and the game draws
// and measures the same few captions every frame: keep the recent ones.
constexpr std::size_t TextCacheLimit = 256;
using TextKey = std::tuple<std::string, int, bool, std::string>;
std::map<TextKey, TextSize> measured;
std::map<TextKey, TextImage> rendered;

}  // namespace

class SdlText : public TextRenderer {
 public:
  TextSize Measure(const Font& font, const std::string& utf8) override;
  const TextImage& Render(const Font& font, const std::string& utf8) override;
};

TextSize SdlText::Measure(const Font& font, const std::string& utf8) {
  auto key = std::make_tuple(font.Name, font.Height, font.Bold, utf8);
  if (auto it = measured.find(key); it != measured.end()) return it->second;

  TTF_Font* ttf = OpenFont(font);
  if (!ttf) return {};
  int w = 0, h = TTF_FontHeight(ttf);
  if (!utf8.empty() && TTF_SizeUTF8(ttf, utf8.c_str(), &w, &h) != 0) {
    w = 0;
    h = TTF_FontHeight(ttf);
  }
  if (measured.size() >= TextCacheLimit) measured.clear();
  return measured[key] = TextSize{w, h};
}

const TextImage& SdlText::Render(const Font& font, const std::string& utf8) {
  auto key = std::make_tuple(font.Name, font.Height, font.Bold, utf8);
  if (auto it = rendered.find(key); it != rendered.end()) return it->second;

  TextImage image;
  if (TTF_Font* ttf = OpenFont(font)) {
    image.Height = TTF_FontHeight(ttf);
    if (!utf8.empty()) {
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(ttf, utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (rendered) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (argb) {
          image.Width = argb->w;
          image.Height = argb->h;
          image.Coverage.resize(std::size_t(argb->w) * argb->h);
          SDL_LockSurface(argb);
          for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + std::size_t(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) image.Coverage[std::size_t(y) * argb->w + x] = std::uint8_t(row[x] >> 24);
          }
          SDL_UnlockSurface(argb);
          SDL_FreeSurface(argb);
        }
      }
    }
  }
  if (rendered.size() >= TextCacheLimit) rendered.clear();
  return rendered[key] = std::move(image);
}

TextRenderer& SdlTextRenderer() {
  static SdlText renderer;
  return renderer;
}

void SetGameFontFolder(const std::string& folder) {
  gameFontFolder = folder;
  resolved.clear();
  openFonts.clear();
  measured.clear();
  rendered.clear();
}

std::string FontFileFor(const Font& font) { return ResolveFace(font.Name, font.Bold).Path; }

}  // namespace platform
