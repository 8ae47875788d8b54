// What a frame costs: sprite cells, the full-screen copy and the way to the
// screen, each against a plain memcpy of the same bytes measured in this run.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gfx/SpriteCell.h"
#include "platform/Canvas.h"
#include "platform/Display.h"
#include "platform/FrameChanges.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/Upscale.h"

using namespace platform;

// The thread's CPU time: the machine is shared, and time spent waiting for a
// core is no cost of ours.
struct Clock {
  using time_point = std::chrono::nanoseconds;
  static time_point now() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  }
};

namespace {

// Nanoseconds of one memcpy of `bytes`, `copies` times in a row.
double MemcpyNs(std::size_t bytes, int copies) {
  std::vector<unsigned char> from(bytes, 7), to(bytes);
  long long rounds = 0;
  const auto start = Clock::now();
  auto now = start;
  while (now - start < std::chrono::milliseconds(50)) {
    for (int i = 0; i < 64; ++i) {
      for (int c = 0; c < copies; ++c) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::ClobberMemory();
      }
    }
    rounds += 64;
    now = Clock::now();
  }
  return std::chrono::duration<double, std::nano>(now - start).count() / double(rounds);
}

// Runs `op` in the benchmark loop and reports its time against the memcpy.
template <class Op>
void Measure(benchmark::State& state, std::size_t bytes, int copies, Op op) {
  const double memcpyNs = MemcpyNs(bytes, copies);
  const auto start = Clock::now();
  for (auto _ : state) {
    op();
    benchmark::ClobberMemory();
  }
  const double opNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / double(state.iterations());
  state.counters["memcpy_ns"] = memcpyNs;
  state.counters["x_memcpy"] = opNs / memcpyNs;
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes) * copies);
}

// A sprite sheet the size of the game's, with varied pixels and masks.
struct Sheet {
  Canvas Picture{960, 1320};
  SpriteCell Cell;
  Sheet() {
    for (int y = 0; y < Picture.Height(); ++y)
      for (int x = 0; x < Picture.Width(); ++x) Picture.SetPixel(x, y, ((x / 7 + y / 5) % 3 == 0) ? clWhite : Rgb(x, y, x ^ y));
    SetSpriteCell(Cell, Picture, 120, 240, 180, 240, 60, 60);
  }
};

constexpr std::size_t CellBytes = 60 * 60 * sizeof(Color);
constexpr std::size_t FrameBytes = 800 * 600 * sizeof(Color);

void BM_OpaqueCell60(benchmark::State& state) {
  Sheet sheet;
  Canvas target(800, 600);
  Measure(state, CellBytes, 1, [&] { DrawOpaque(sheet.Cell, target, 371, 213); });
}

void BM_MaskedCell60(benchmark::State& state) {
  Sheet sheet;
  Canvas target(800, 600);
  // Two passes over the cell's bytes (AND the mask, OR the image): two memcpys.
  Measure(state, CellBytes, 2, [&] { DrawMasked(sheet.Cell, target, 371, 213); });
}

void BM_FullFrameCopy(benchmark::State& state) {
  Canvas from(800, 600, Rgb(1, 2, 3)), target(800, 600);
  Measure(state, FrameBytes, 1, [&] { target.CopyRect({0, 0, 800, 600}, from, {0, 0, 800, 600}); });
}

// The SDL backend on its dummy drivers with the game window open, or nothing
// (and the benchmark skipped) where SDL cannot start.
std::unique_ptr<Platform> DummyScreen(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string error;
  auto platform = CreateSdlPlatform(&error);
  if (!platform) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  static struct : GameWindowEvents {
    void GameBoxMouseMove(int, int) override {}
    void Im_FonMouseMove(int, int) override {}
    void GameBoxClick() override {}
  } events;
  const Size screen = platform->ScreenSize();
  platform->OpenGameWindow(events, {screen.Width / 2 - 400, screen.Height / 2 - 300, screen.Width / 2 + 400,
                                    screen.Height / 2 + 300});
  return platform;
}

// The way to the screen through the SDL backend: the upload into the streaming
// texture and the copy into the (dummy, software-rendered) window.
void BM_Present(benchmark::State& state) {
  auto platform = DummyScreen(state);
  if (!platform) return;
  // Every frame differs from the last, as in a running game (a still one is skipped).
  Canvas frames[2] = {Canvas(800, 600, Rgb(10, 20, 30)), Canvas(800, 600, Rgb(10, 20, 30))};
  frames[1].SetPixel(799, 599, clWhite);
  int next = 0;
  Measure(state, FrameBytes, 1, [&] { platform->Present(frames[next ^= 1]); });
}

// What the drawn-area bookkeeping saves on the way to the screen, for a frame
// on which little was drawn since it was last shown: one 60 x 60 sprite moved
// (0), or the pause caption drawn again over the same pixels (1). Arguments
// 2 and 3 are the same frames marked as drawn all over, which is what every
// masked draw reported before, and what a frame cleared and drawn anew (play,
// the menu, the ending) reports in any case.
void BM_PresentLittleDrawn(benchmark::State& state) {
  auto platform = DummyScreen(state);
  if (!platform) return;
  const bool sprite = state.range(0) % 2 == 0, wholeFrame = state.range(0) >= 2;
  Sheet sheet;
  Canvas frame(800, 600, Rgb(10, 20, 30));
  platform->Present(frame);
  int x = 0;
  Measure(state, CellBytes, 1, [&] {
    if (sprite) {
      x = (x + 7) % 700;
      DrawMasked(sheet.Cell, frame, x, 300);
    } else {
      frame.SetBrushColor(Rgb(10, 20, 30));
      frame.FillRect({350, 340, 450, 360});
    }
    if (wholeFrame) frame.PixelsToDraw({0, 0, 800, 600});
    platform->Present(frame);
  });
  state.SetLabel(std::string(sprite ? "a sprite" : "the caption") + (wholeFrame ? ", whole frame marked" : ""));
}

// The present path where the renderer would be software, at x1, x2 and x3: a
// frame that changed everywhere (a scrolling view) is compared with the one on
// the screen and blown up into the window's pixels, against one memcpy of the
// bytes that reach the window.
void BM_PresentScaled(benchmark::State& state) {
  const int n = int(state.range(0));
  Canvas frames[2] = {Canvas(800, 600), Canvas(800, 600)};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      frames[0].SetPixel(x, y, Rgb(x, y, x ^ y));
      frames[1].SetPixel(x, y, Rgb(y, x, x + y));
    }
  Canvas shown;
  const int pitch = 800 * n * int(sizeof(Color));
  std::vector<std::uint32_t> window(std::size_t(800 * n) * 600 * n);
  int next = 0;
  Measure(state, window.size() * sizeof(Color), 1, [&] {
    const Canvas& frame = frames[next ^= 1];
    for (const Rect& change : TakeChanges(frame, shown, {0, 0, 800, 600}))
      Upscale(shown, change, n, window.data() + std::size_t(change.Top) * n * 800 * n + change.Left * n, pitch);
  });
}

// The same at a scale that is no whole number, crisp: the frame that changed
// everywhere, shrunk from its blow-up into a window of `height` rows (1080,
// 768, 1024 wide 1280: x1.8, x1.28, x1.6), against one memcpy of its bytes.
void BM_PresentSharp(benchmark::State& state) {
  const Size screen{int(state.range(0)), int(state.range(1))};
  const double scale = std::min(screen.Width / 800.0, screen.Height / 600.0);
  const int prescale = SharpPrescale(scale);
  const int w = int(800 * scale), h = int(600 * scale);
  const ResampleAxis columns = MakeResampleAxis(0, scale, prescale, w, 800);
  const ResampleAxis rows = MakeResampleAxis(0, scale, prescale, h, 600);
  Canvas frames[2] = {Canvas(800, 600), Canvas(800, 600)};
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      frames[0].SetPixel(x, y, Rgb(x, y, x ^ y));
      frames[1].SetPixel(x, y, Rgb(y, x, x + y));
    }
  Canvas shown;
  std::vector<std::uint32_t> window(std::size_t(w) * h);
  int next = 0;
  Measure(state, window.size() * sizeof(Color), 1, [&] {
    const Canvas& frame = frames[next ^= 1];
    for (const Rect& change : TakeChanges(frame, shown, {0, 0, 800, 600})) {
      const Rect out{int(change.Left * scale), int(change.Top * scale), std::min(w, int(change.Right * scale) + 1),
                     std::min(h, int(change.Bottom * scale) + 1)};
      Resample(shown, columns, rows, out, window.data() + std::size_t(out.Top) * w + out.Left, w * int(sizeof(Color)));
    }
  });
  state.SetLabel("x" + std::to_string(scale).substr(0, 4) + " from x" + std::to_string(prescale));
}

}  // namespace

BENCHMARK(BM_OpaqueCell60);
BENCHMARK(BM_MaskedCell60);
BENCHMARK(BM_FullFrameCopy);
BENCHMARK(BM_Present)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentLittleDrawn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentScaled)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentSharp)->Args({1920, 1080})->Args({1366, 768})->Args({1280, 1024})->Unit(benchmark::kMicrosecond);
