// A small window that proves a port's libraries: SDL2 opens it and reads the
// keys, SDL2_ttf with FreeType draws Russian text into it. Each key pressed
// is printed ("key Right") and named on the second line; Escape ends it.
// The frame is drawn on the window's own surface, so every platform shows
// the same pixels.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

constexpr int Width = 480;
constexpr int Height = 96;
const char* const Title = "Тарвик: бобрёнок в тёмном погребе";

// The state kept between frames. It starts dirty so that the first frame draws before any event
// arrives.
struct Probe {
  SDL_Window* window = nullptr;
  TTF_Font* font = nullptr;
  std::string lastKey;
  bool dirty = true;
  bool done = false;
};

void drawLine(SDL_Surface* target, TTF_Font* font, const std::string& text, int y) {
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{20, 20, 60, 255});
  if (line == nullptr) {
    std::fprintf(stderr, "probe: cannot draw text: %s\n", TTF_GetError());
    return;
  }
  // The blit takes only the position from this rectangle; the size comes from the source surface.
  SDL_Rect at{12, y, line->w, line->h};
  SDL_BlitSurface(line, nullptr, target, &at);
  SDL_FreeSurface(line);
}

void draw(Probe& probe) {
  // Fetched anew for each draw because a resize invalidates the old surface. The window owns it,
  // so it is not freed here. On failure dirty stays set and the next frame tries again.
  SDL_Surface* surface = SDL_GetWindowSurface(probe.window);
  if (surface == nullptr) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 250, 244, 228));
  drawLine(surface, probe.font, Title, 12);
  drawLine(surface, probe.font,
           probe.lastKey.empty() ? std::string("Нажмите клавишу") : "Клавиша: " + probe.lastKey, 52);
  SDL_UpdateWindowSurface(probe.window);
  if (probe.dirty) std::printf("drawn %s\n", probe.lastKey.empty() ? "-" : probe.lastKey.c_str());
  // Output to a pipe is buffered, so without the flush a reader would get the "key" and "drawn"
  // lines late.
  std::fflush(stdout);
  probe.dirty = false;
}

void frame(Probe& probe) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) probe.done = true;
    if (event.type == SDL_WINDOWEVENT) probe.dirty = true;
    // Repeats are skipped, so a held key is reported once.
    if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
      probe.lastKey = SDL_GetKeyName(event.key.keysym.sym);
      std::printf("key %s\n", probe.lastKey.c_str());
      if (event.key.keysym.sym == SDLK_ESCAPE) probe.done = true;
      probe.dirty = true;
    }
  }
  // Drawn after the queue is empty: two keys in one frame print two "key" lines but give one
  // picture, naming the second. Escape is drawn too before the loop ends.
  if (probe.dirty) draw(probe);
}

#ifdef __EMSCRIPTEN__
void webFrame(void* probe) {
  frame(*static_cast<Probe*>(probe));
  if (static_cast<Probe*>(probe)->done) {
    std::printf("bye\n");
    std::fflush(stdout);
    emscripten_cancel_main_loop();
  }
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const char* fontPath = argc > 1 ? argv[1] : "DejaVuSans.ttf";
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "probe: cannot start: %s\n", SDL_GetError());
    return 1;
  }
  // Static because the browser loop keeps a pointer to it after main's own frame is left.
  static Probe probe;
  probe.font = TTF_OpenFont(fontPath, 22);
  if (probe.font == nullptr) {
    std::fprintf(stderr, "probe: cannot open %s: %s\n", fontPath, TTF_GetError());
    return 1;
  }
  // Every letter must come from the font, not as a missing-glyph box.
  for (const char32_t letter : std::u32string(U"ТарвикбоёнтмпгехНжлшКЩЮЯ")) {
    // SDL_ttf draws a missing glyph without reporting an error, so the font is asked directly. A
    // missing "Т" would be reported as U+0422.
    if (!TTF_GlyphIsProvided32(probe.font, letter)) {
      std::fprintf(stderr, "probe: %s has no glyph U+%04X\n", fontPath, unsigned(letter));
      return 1;
    }
  }
  probe.window = SDL_CreateWindow("Tarvik probe", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  Width, Height, 0);
  if (probe.window == nullptr) {
    std::fprintf(stderr, "probe: no window: %s\n", SDL_GetError());
    return 1;
  }
  // The version numbers are those of the headers compiled against; the driver name is found at run
  // time.
  std::printf("video %s, SDL %d.%d.%d, SDL_ttf %d.%d.%d\n", SDL_GetCurrentVideoDriver(),
              SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL, SDL_TTF_MAJOR_VERSION,
              SDL_TTF_MINOR_VERSION, SDL_TTF_PATCHLEVEL);
#ifdef __EMSCRIPTEN__
  // A rate of 0 follows the browser's own frame timing, and the final 1 means the call does not
  // return, so webFrame does the ending.
  emscripten_set_main_loop_arg(webFrame, &probe, 0, 1);
#else
  while (!probe.done) {
    frame(probe);
    // The pause keeps the polling loop from taking a whole processor core.
    SDL_Delay(10);
  }
  std::printf("bye\n");
  // The font must be closed while SDL_ttf is still running, so TTF_Quit comes later.
  TTF_CloseFont(probe.font);
  SDL_DestroyWindow(probe.window);
  TTF_Quit();
  SDL_Quit();
#endif
  return 0;
}
