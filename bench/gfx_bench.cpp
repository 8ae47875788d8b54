// The tiles of one play view: the 99 cells of the 11 x 9 window drawn through
// DrawTile onto the back buffer, against a memcpy of the same pixel volume
// timed in the same iterations (counter "vs_memcpy": view time / memcpy time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "app/UTarvik.h"
#include "gfx/TileAtlas.h"
#include "platform/Random.h"
#include "platform/headless/Headless.h"
#include "play/View.h"

namespace {

constexpr int ViewColumns = 11, ViewRows = 9;
constexpr int ViewX = 40, ViewY = 40;  // the window's centre cell
constexpr int Tile = 60;
constexpr std::size_t WindowBytes = std::size_t(ViewColumns) * ViewRows * Tile * Tile * 4;

// A cellar scene: mostly static tiles, each of the 13 animated kinds once, and
// a few unlisted characters that repeat the tile before them.
constexpr char Scene[ViewRows][ViewColumns + 1] = {
    "SSSSSSSSSSS", "S0B00L0i0oS", "S0000000E0S", "SSSaSSSdSSS", "S0X0N0Z000S",
    "S1234MmC0bS", "SSS?SSSS?SS", "S0A0F0q0w0S", "SSSSSSSSSSS",
};

struct ViewFixture {
  platform::HeadlessPlatform Platform;
  std::unique_ptr<TFGame> Game = std::make_unique<TFGame>(Platform, EmbeddedPictures());

  ViewFixture() {
    platform::SeedRandomWith(1);
    Game->BackBuffer.SetSize(PlayWidth, PlayHeight);
    for (int k = 0; k < ViewRows; ++k)
      for (int j = 0; j < ViewColumns; ++j) {
        const int column = ViewX - 5 + j, row = ViewY - 4 + k;
        const char c = Scene[k][j];
        Game->TileLayer[row][column] = c;
        if (int kind = AnimatedTileKind(c))
          InitAnimation(Game->CellAnims[row * GridSize + column], kind, Game->ImSprite, 0, 0);
      }
  }

  // Column by column, as the view pass draws.
  void DrawWindow() {
    TFGame& g = *Game;
    for (int j = -5; j <= 5; ++j)
      for (int k = -4; k <= 4; ++k)
        DrawTile(g, g.TileLayer[ViewY + k][ViewX + j], ViewX + j, ViewY + k, 370 + Tile * j,
                 269 + Tile * k);
  }
};

using Clock = std::chrono::steady_clock;

void BM_ViewTiles(benchmark::State& state) {
  ViewFixture view;
  std::vector<unsigned char> from(WindowBytes, 0x5A), to(WindowBytes);
  double viewSeconds = 0, memcpySeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    view.DrawWindow();
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    std::memcpy(to.data(), from.data(), WindowBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    const double drawn = std::chrono::duration<double>(t1 - t0).count();
    viewSeconds += drawn;
    memcpySeconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(drawn);
  }
  state.counters["vs_memcpy"] = viewSeconds / memcpySeconds;
  state.counters["memcpy_us"] = memcpySeconds * 1e6 / double(state.iterations());
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(WindowBytes));
}
BENCHMARK(BM_ViewTiles)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
