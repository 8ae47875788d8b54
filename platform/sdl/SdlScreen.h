#pragma once
// The game window and what it shows: the play frame and the modal windows over
// it, in logical pixels, scaled to the window. Where the machine has a GPU the
// renderer puts the picture together; where the renderer would be software, our
// own blit writes straight into the window's pixels. Either way only what changed
// goes to the screen, and nothing does when nothing changed. A scale that is no
// whole number blows the pixels up by a whole number and shrinks them smoothly,
// so that they stay crisp.
#include <SDL.h>

#include <vector>

#include "platform/Display.h"
#include "platform/Upscale.h"

namespace platform {

class SdlScreen {
 public:
  // Lays out the logical screen from the desktop's size; the window comes later.
  explicit SdlScreen(const DisplaySettings& settings);
  ~SdlScreen();
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  // The screen the game lays itself out on, in logical pixels.
  Size LogicalSize() const { return logical_; }
  // Opens the window before the play area's place is known (Update shows it
  // black); throws when it cannot, with no window left.
  void Open();
  // Puts the play area at `gameBox`, opening the window first when it is not
  // open yet; throws when it cannot.
  void Open(const Rect& gameBox);
  SDL_Window* Window() const { return window_; }

  // The pictures shown, bottom to top: layer 0 is the play frame at the game
  // box, the layers above it the modal windows. Takes what changed; Update shows it.
  void ShowLayer(std::size_t index, const Canvas& picture, int left, int top);
  void DropTopLayer();
  void Update();
  // The window changed its size or was uncovered: everything is drawn anew.
  void Relayout();
  void ToggleFullscreen();
  // The logical pixel under a position in the window.
  void ToLogical(int x, int y, int* lx, int* ly) const;

 private:
  struct Layer {
    Canvas Kept;  // its pixels as the screen shows them
    Rect Place;   // logical
    const Canvas* Source = nullptr;  // the picture shown last
    SDL_Texture* Texture = nullptr;
  };
  void ChooseRendererOrSurface();
  void EnterFullscreen();
  void UploadToTexture(Layer& layer, const std::vector<Rect>& changes);
  void UpdateByRenderer();
  void UpdateSurface();
  void DrawOnSurface(const Layer& layer, const Rect& part);
  void PrepareComposedTexture();
  SDL_ScaleMode LayerScaleMode() const;
  void PrepareComposedCanvas();
  void UpdateComposedSurface();
  void Compose(const Rect& part);
  void ResampleOnSurface(const Rect& area);

  DisplaySettings settings_;
  Size logical_;
  Rect gameBox_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  Size windowSize_;  // the window's size out of full screen, until it first leaves it
  Size output_;
  Viewport viewport_;
  std::vector<Layer> layers_;
  std::vector<Rect> damage_;  // logical
  bool redrawAll_ = true;
  // At a scale that is no whole number: the logical pixels put together (empty
  // at a whole scale), and where they land.
  Rect composedArea_;                 // logical
  SDL_Texture* composed_ = nullptr;   // with a renderer, blown up by the prescale
  Canvas composedPicture_;            // without one
  Rect composedOut_;                  // output pixels
  ResampleAxis columns_, rows_;
};

}  // namespace platform
