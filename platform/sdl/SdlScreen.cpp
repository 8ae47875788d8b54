#include "platform/sdl/SdlScreen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/FrameChanges.h"
#include "platform/Upscale.h"
#include "platform/sdl/SdlScreenSystem.h"

namespace platform {

namespace {

constexpr Size FrameSize{800, 600};
// What a window manager's title bar and borders usually take, with a margin.
constexpr Size WindowFrameAllowance{16, 64};

// A renderer that draws with the CPU: SDL's own, or OpenGL on a software rasteriser
// (a GPU machine can still get one, under a virtual X server for instance).
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return true;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int GlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(GlRenderer) : nullptr;
  if (!name) return false;
  std::string lower(reinterpret_cast<const char*>(name));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* soft : {"llvmpipe", "softpipe", "software", "swrast"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

SDL_Rect ToSdl(const Rect& r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

Rect Offset(Rect r, int dx, int dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

// A surface over a canvas's pixels, for SDL's own scaling.
SDL_Surface* SurfaceOf(const Canvas& canvas) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(canvas.Pixels()), canvas.Width(), canvas.Height(), 32,
                                            canvas.Width() * int(sizeof(Color)), SDL_PIXELFORMAT_RGB888);
}

// A rectangle n times its size.
Rect Times(const Rect& r, int n) { return {r.Left * n, r.Top * n, r.Right * n, r.Bottom * n}; }

}  // namespace

SdlScreen::SdlScreen(const DisplaySettings& settings) : settings_(ForThisSystem(settings)) {
  SDL_DisplayMode mode;
  const Size desktop = SDL_GetDesktopDisplayMode(0, &mode) == 0 ? Size{mode.w, mode.h} : FrameSize;
  // A window starts just big enough for the frame at its scale: no backdrop.
  logical_ = settings_.Window ? FrameSize : LogicalScreen(desktop, ChooseScale(settings_, desktop, FrameSize).Scale);
}

SdlScreen::~SdlScreen() {
  for (Layer& layer : layers_)
    if (layer.Texture) SDL_DestroyTexture(layer.Texture);
  if (composed_) SDL_DestroyTexture(composed_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlScreen::Open(const Rect& gameBox) {
  if (!window_) Open();
  gameBox_ = gameBox;
  Relayout();
}

void SdlScreen::Open() {
  // Out of full screen the window is just big enough for the frame at its
  // scale, chosen for the usable area less room for the window's title bar and
  // frame: their size is known only once the window manager has framed it.
  SDL_Rect usable{0, 0, FrameSize.Width, FrameSize.Height};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Size room = settings_.Window ? Size{usable.w - WindowFrameAllowance.Width, usable.h - WindowFrameAllowance.Height}
                                     : Size{usable.w, usable.h};
  const double scale = ChooseScale(settings_, room, FrameSize).Scale;
  windowSize_ = {int(FrameSize.Width * scale), int(FrameSize.Height * scale)};
  const Uint32 flags = SystemWindowFlags();
  if (settings_.Window) {
    window_ = SDL_CreateWindow(ApplicationTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowSize_.Width,
                               windowSize_.Height, flags);
    windowSize_ = {};  // SDL keeps the window's own size from now on
  } else {
    SDL_Rect screen{0, 0, FrameSize.Width, FrameSize.Height};
    SDL_GetDisplayBounds(0, &screen);
    window_ = SDL_CreateWindow(ApplicationTitle, screen.x, screen.y, screen.w, screen.h,
                               flags | SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  if (!window_) throw std::runtime_error(std::string("cannot open the game window: ") + SDL_GetError());
  try {
    ChooseRendererOrSurface();
  } catch (const std::runtime_error&) {
    SDL_DestroyWindow(window_);  // a window that cannot be drawn in is no window: the next Open tries anew
    window_ = nullptr;
    throw;
  }
  Relayout();
}

void SdlScreen::ChooseRendererOrSurface() {
  if (MachineHasGpu()) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ && DrawsInSoftware(renderer_)) {
      SDL_DestroyRenderer(renderer_);
      renderer_ = nullptr;
    }
    if (renderer_) return;
  }
  // Our own blit needs the window's pixels; where the video driver has none to
  // give (Wayland), a renderer of any kind it is.
  if (SDL_GetWindowSurface(window_)) return;
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw std::runtime_error(std::string("cannot draw in the game window: ") + SDL_GetError());
}

void SdlScreen::Relayout() {
  if (!window_) return;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &output_.Width, &output_.Height);
  } else {
    // The window's pixels are made anew after a change of size.
    surface_ = SDL_GetWindowSurface(window_);
    output_ = surface_ ? Size{surface_->w, surface_->h} : Size{};
  }
  viewport_ = CentreBox(gameBox_, ChooseScale(settings_, output_, FrameSize), output_);
  composedArea_ = viewport_.Whole() ? Rect{} : viewport_.VisibleLogical(output_);
  if (renderer_) {
    PrepareComposedTexture();
    for (Layer& layer : layers_)
      if (layer.Texture) SDL_SetTextureScaleMode(layer.Texture, LayerScaleMode());
  } else {
    PrepareComposedCanvas();
  }
  redrawAll_ = true;
}

// A scale that is no whole number shows the screen put together first: on the
// GPU blown up by the prescale into a texture that is then shrunk smoothly.
void SdlScreen::PrepareComposedTexture() {
  if (composed_) SDL_DestroyTexture(composed_);
  composed_ = nullptr;
  if (IsEmpty(composedArea_)) return;
  const Rect size = Times(composedArea_, viewport_.Prescale);
  composed_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, size.Width(), size.Height());
  // Without one (too big, or no render targets) the layers are smoothed one by one.
  if (composed_) SDL_SetTextureScaleMode(composed_, SDL_ScaleModeLinear);
}

SDL_ScaleMode SdlScreen::LayerScaleMode() const {
  return viewport_.Whole() || composed_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

// The same put together by our own blit: the screen in logical pixels, and for
// every output pixel which of them it shows and blends.
void SdlScreen::PrepareComposedCanvas() {
  composedPicture_ = Canvas();
  if (IsEmpty(composedArea_)) return;
  composedOut_ = Intersect(viewport_.ToOutput(composedArea_), {0, 0, output_.Width, output_.Height});
  const double left = viewport_.OffsetX + composedArea_.Left * viewport_.Scale - composedOut_.Left;
  const double top = viewport_.OffsetY + composedArea_.Top * viewport_.Scale - composedOut_.Top;
  columns_ = MakeResampleAxis(left, viewport_.Scale, viewport_.Prescale, composedOut_.Width(), composedArea_.Width());
  rows_ = MakeResampleAxis(top, viewport_.Scale, viewport_.Prescale, composedOut_.Height(), composedArea_.Height());
}

void SdlScreen::ToggleFullscreen() {
  if (!window_) return;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window_, 0);
    // A window made for the full screen has never had a size of its own.
    if (windowSize_.Width > 0) {
      SDL_SetWindowSize(window_, windowSize_.Width, windowSize_.Height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      windowSize_ = {};
    }
  } else {
    EnterFullscreen();
  }
  Relayout();
  Update();
}

void SdlScreen::EnterFullscreen() {
  const Size before = RealWindowSize(window_);
  SDL_Rect screen{0, 0, 0, 0};
  SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen);
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (before == Size{screen.w, screen.h}) return;
  // The window manager decides; a window that keeps its size was refused.
  constexpr int WaitMs = 250, StepMs = 10;
  for (int waited = 0; RealWindowSize(window_) == before; waited += StepMs) {
    if (waited >= WaitMs) {
      // Stay the window it is, and have SDL know its size again.
      SDL_SetWindowFullscreen(window_, 0);
      SDL_SetWindowSize(window_, before.Width, before.Height);
      return;
    }
    SDL_Delay(StepMs);
  }
}

void SdlScreen::ToLogical(int x, int y, int* lx, int* ly) const {
  // Positions come in the window's units; on a HiDPI screen its pixels are more.
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > 0 && h > 0 && output_.Width > 0) {
    x = int(std::int64_t(x) * output_.Width / w);
    y = int(std::int64_t(y) * output_.Height / h);
  }
  viewport_.ToLogical(x, y, lx, ly);
}

void SdlScreen::ShowLayer(std::size_t index, const Canvas& picture, int left, int top) {
  if (index > layers_.size()) return;
  if (index == layers_.size()) layers_.emplace_back();
  Layer& layer = layers_[index];
  const Rect place{left, top, left + picture.Width(), top + picture.Height()};
  if (place != layer.Place) {
    damage_.push_back(layer.Place);
    layer.Place = place;
    layer.Kept = Canvas();  // all of it is new
  }
  // Only what was drawn since the picture was last shown can have changed;
  // another picture than last time may differ anywhere.
  Rect drawn = picture.TakeDrawnArea();
  if (&picture != layer.Source) drawn = {0, 0, picture.Width(), picture.Height()};
  layer.Source = &picture;
  const std::vector<Rect> changes = TakeChanges(picture, layer.Kept, drawn);
  for (const Rect& change : changes) damage_.push_back(Offset(change, left, top));
  if (renderer_ && !changes.empty()) UploadToTexture(layer, changes);
}

void SdlScreen::DropTopLayer() {
  if (layers_.empty()) return;
  damage_.push_back(layers_.back().Place);
  if (layers_.back().Texture) SDL_DestroyTexture(layers_.back().Texture);
  layers_.pop_back();
}

void SdlScreen::UploadToTexture(Layer& layer, const std::vector<Rect>& changes) {
  int w = 0, h = 0;
  if (layer.Texture) SDL_QueryTexture(layer.Texture, nullptr, nullptr, &w, &h);
  if (!layer.Texture || w != layer.Kept.Width() || h != layer.Kept.Height()) {
    if (layer.Texture) SDL_DestroyTexture(layer.Texture);
    layer.Texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      layer.Kept.Width(), layer.Kept.Height());
    if (!layer.Texture) return;
    SDL_SetTextureScaleMode(layer.Texture, LayerScaleMode());
    const SDL_Rect all{0, 0, layer.Kept.Width(), layer.Kept.Height()};
    SDL_UpdateTexture(layer.Texture, &all, layer.Kept.Pixels(), layer.Kept.Width() * int(sizeof(Color)));
    return;
  }
  for (const Rect& change : changes) {
    const SDL_Rect part = ToSdl(change);
    SDL_UpdateTexture(layer.Texture, &part, layer.Kept.Pixels() + std::size_t(change.Top) * layer.Kept.Width() + change.Left,
                      layer.Kept.Width() * int(sizeof(Color)));
  }
}

void SdlScreen::Update() {
  if (!window_ || (!redrawAll_ && damage_.empty())) return;
  if (renderer_)
    UpdateByRenderer();
  else if (viewport_.Whole())
    UpdateSurface();
  else
    UpdateComposedSurface();
  damage_.clear();
  redrawAll_ = false;
}

void SdlScreen::UpdateByRenderer() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (composed_ && SDL_SetRenderTarget(renderer_, composed_) == 0) {
    SDL_RenderClear(renderer_);
    for (const Layer& layer : layers_) {
      if (!layer.Texture) continue;
      const SDL_Rect place = ToSdl(Times(Offset(layer.Place, -composedArea_.Left, -composedArea_.Top), viewport_.Prescale));
      SDL_RenderCopy(renderer_, layer.Texture, nullptr, &place);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    const SDL_Rect place = ToSdl(viewport_.ToOutput(composedArea_));
    SDL_RenderCopy(renderer_, composed_, nullptr, &place);
    SDL_RenderPresent(renderer_);
    return;
  }
  SDL_RenderClear(renderer_);
  for (const Layer& layer : layers_) {
    if (!layer.Texture) continue;
    const SDL_Rect place = ToSdl(viewport_.ToOutput(layer.Place));
    SDL_RenderCopy(renderer_, layer.Texture, nullptr, &place);
  }
  SDL_RenderPresent(renderer_);
}

void SdlScreen::UpdateSurface() {
  if (!surface_) return;
  const Rect visible = viewport_.VisibleLogical(output_);
  if (redrawAll_) {
    SDL_FillRect(surface_, nullptr, 0);
    for (const Layer& layer : layers_) DrawOnSurface(layer, Intersect(layer.Place, visible));
    SDL_UpdateWindowSurface(window_);
    return;
  }
  std::vector<SDL_Rect> updated;
  for (const Rect& damaged : damage_) {
    const Rect part = Intersect(damaged, visible);
    if (IsEmpty(part)) continue;
    const SDL_Rect out = ToSdl(viewport_.ToOutput(part));
    // Only what no picture covers is backdrop.
    if (layers_.empty() || Intersect(part, layers_[0].Place) != part) SDL_FillRect(surface_, &out, 0);
    for (const Layer& layer : layers_) DrawOnSurface(layer, Intersect(part, layer.Place));
    updated.push_back(out);
  }
  if (!updated.empty()) SDL_UpdateWindowSurfaceRects(window_, updated.data(), int(updated.size()));
}

// Draws `part` (logical, inside the layer and the visible screen) of a layer, at a whole scale.
void SdlScreen::DrawOnSurface(const Layer& layer, const Rect& part) {
  if (IsEmpty(part)) return;
  const Rect source = Offset(part, -layer.Place.Left, -layer.Place.Top);
  SDL_Rect out = ToSdl(viewport_.ToOutput(part));
  if (surface_->format->format == SDL_PIXELFORMAT_RGB888) {
    SDL_LockSurface(surface_);
    auto* at = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface_->pixels) +
                                                std::ptrdiff_t(out.y) * surface_->pitch) + out.x;
    Upscale(layer.Kept, source, int(viewport_.Scale), at, surface_->pitch);
    SDL_UnlockSurface(surface_);
    return;
  }
  // A window whose pixels are not ours: SDL scales and converts.
  SDL_Surface* from = SurfaceOf(layer.Kept);
  if (!from) return;
  SDL_Rect in = ToSdl(source);
  SDL_BlitScaled(from, &in, surface_, &out);
  SDL_FreeSurface(from);
}

// At a scale that is no whole number an output pixel may blend logical pixels
// of two layers, or of a layer and the backdrop: the screen is put together in
// logical pixels first, and the output pixels around what changed are made from it.
void SdlScreen::UpdateComposedSurface() {
  if (!surface_ || IsEmpty(composedOut_)) return;
  if (redrawAll_) {
    composedPicture_.SetSize(composedArea_.Width(), composedArea_.Height());
    Compose(composedArea_);
    SDL_FillRect(surface_, nullptr, 0);
    ResampleOnSurface({0, 0, composedOut_.Width(), composedOut_.Height()});
    SDL_UpdateWindowSurface(window_);
    return;
  }
  for (const Rect& damaged : damage_) {
    const Rect part = Intersect(damaged, composedArea_);
    if (!IsEmpty(part)) Compose(part);
  }
  std::vector<SDL_Rect> updated;
  for (const Rect& damaged : damage_) {
    const Rect part = Intersect(damaged, composedArea_);
    if (IsEmpty(part)) continue;
    // The output pixels that may take a changed pixel: one logical pixel more
    // on every side, for the blends along the edges.
    const Rect around = viewport_.ToOutput({part.Left - 1, part.Top - 1, part.Right + 1, part.Bottom + 1});
    const Rect out = Intersect(around, composedOut_);
    if (IsEmpty(out)) continue;
    ResampleOnSurface(Offset(out, -composedOut_.Left, -composedOut_.Top));
    updated.push_back(ToSdl(out));
  }
  if (!updated.empty()) SDL_UpdateWindowSurfaceRects(window_, updated.data(), int(updated.size()));
}

// Puts `part` (logical, inside the composed area) of the screen together.
void SdlScreen::Compose(const Rect& part) {
  const Rect at = Offset(part, -composedArea_.Left, -composedArea_.Top);
  // Only what no picture covers is backdrop.
  if (layers_.empty() || Intersect(part, layers_[0].Place) != part) {
    composedPicture_.SetBrushColor(clBlack);
    composedPicture_.FillRect(at);
  }
  for (const Layer& layer : layers_) {
    const Rect shown = Intersect(part, layer.Place);
    if (IsEmpty(shown)) continue;
    composedPicture_.CopyRect(Offset(shown, -composedArea_.Left, -composedArea_.Top), layer.Kept,
                              Offset(shown, -layer.Place.Left, -layer.Place.Top));
  }
}

// Writes the output pixels `area` (inside the composed output, relative to it).
void SdlScreen::ResampleOnSurface(const Rect& area) {
  const SDL_Rect out = ToSdl(Offset(area, composedOut_.Left, composedOut_.Top));
  if (surface_->format->format == SDL_PIXELFORMAT_RGB888) {
    SDL_LockSurface(surface_);
    auto* at = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface_->pixels) +
                                                std::ptrdiff_t(out.y) * surface_->pitch) + out.x;
    Resample(composedPicture_, columns_, rows_, area, at, surface_->pitch);
    SDL_UnlockSurface(surface_);
    return;
  }
  // A window whose pixels are not ours: made in ours, then converted by SDL.
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGB888);
  if (!made) return;
  Resample(composedPicture_, columns_, rows_, area, static_cast<std::uint32_t*>(made->pixels), made->pitch);
  SDL_Rect to = out;
  SDL_BlitSurface(made, nullptr, surface_, &to);
  SDL_FreeSurface(made);
}

}  // namespace platform
