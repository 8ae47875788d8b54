// One play tick on a busy level: every cell of the 11 x 9 window animated, ten
// lift platforms, and creatures and pickups all in view. The counter
// memcpy_ratio compares the tick with a plain copy of one 800 x 600 frame,
// timed in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>
#include <vector>

#include "app/UTarvik.h"
#include "platform/headless/Headless.h"
#include "platform/sdl/Fonts.h"
#include "play/LevelSetUp.h"
#include "play/Rules.h"

namespace {
constexpr int HeroX = 45, HeroY = 45;
constexpr char AnimatedTiles[] = "BLCZXNMmioad";
constexpr int Lifts = 10;

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples) {
  const auto middle = samples.begin() + samples.size() / 2;
  std::nth_element(samples.begin(), middle, samples.end());
  return *middle;
}

// The median time of copying one frame, in nanoseconds.
double FrameCopyNs() {
  std::vector<std::uint32_t> from(PlayWidth * PlayHeight, 0x123456), to(PlayWidth * PlayHeight);
  std::vector<double> samples;
  for (int i = 0; i < 201; ++i) {
    const auto start = Clock::now();
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    samples.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  return Median(std::move(samples));
}

// Animated tiles in every window cell but the hero's, rock under him, and ten
// platforms on the window's top and bottom rows.
StoredLevel BusyLevel() {
  StoredLevel level;
  for (auto& row : level.Cells)
    for (LevelCell& cell : row) cell.Tile = 'S';
  int n = 0;
  for (int x = HeroX - 5; x <= HeroX + 5; ++x)
    for (int y = HeroY - 4; y <= HeroY + 4; ++y)
      level.Cells[y][x].Tile = AnimatedTiles[n++ % (sizeof AnimatedTiles - 1)];
  level.Cells[HeroY][HeroX] = {'0', 0, 0, 0, 0, 0, 1};
  level.Cells[HeroY + 1][HeroX].Tile = 'S';
  for (int i = 0; i < Lifts; ++i) level.Cells[HeroY + (i % 2 ? 4 : -4)][HeroX - 5 + i].LiftFlag = 1;
  return level;
}

// Window cells off the hero's row: creatures there walk the rows above and
// below him and never touch him, and pickups there are never taken.
std::vector<std::pair<int, int>> CellsOffTheHeroRow() {
  std::vector<std::pair<int, int>> cells;
  for (int x = HeroX - 5; x <= HeroX + 5; ++x)
    for (int y = HeroY - 4; y <= HeroY + 4; ++y)
      if (y != HeroY) cells.emplace_back(x, y);
  return cells;
}

void PlayTickOnABusyLevel(benchmark::State& state) {
  const int creatures = int(state.range(0)), pickups = int(state.range(1));
  platform::HeadlessPlatform headless;
  platform::UseTextRenderer(&platform::SdlTextRenderer());  // the HUD's text as the game draws it
  auto game = std::make_unique<TFGame>(headless, EmbeddedPictures());
  game->FormCreate();  // the picture tables; no data files here, so no timer either
  game->LevelStore.assign(1, BusyLevel());
  game->LevelCount = 1;
  game->CurrentLevel = 0;
  SetUpLevel(*game, 0);
  game->Player.Energy = FullEnergy;
  game->GameMode = ModePlay;

  // Creatures and pickups set up in code, so that several can share a cell.
  const auto cells = CellsOffTheHeroRow();
  for (int i = 0; i < creatures; ++i) {
    const auto [x, y] = cells[i % cells.size()];
    InitEnemy(game->Enemies[i], 1 + i % 6, game->ImSprite, x, y, 1 + i % 3, std::uint8_t(i % 2),
              game->Speed);
  }
  for (int i = 0; i < pickups; ++i) {
    const auto [x, y] = cells[(i * 7 + 3) % cells.size()];
    InitAnimation(game->Bonuses[i], 21 + i % 4, game->ImSprite, x, y);
  }
  game->EnemyCount = creatures;
  game->BonusCount = pickups;

  // Medians on both sides: the machine is shared, and a tick that was
  // pre-empted says nothing about the tick.
  const double copyNs = FrameCopyNs();
  std::vector<double> tickNs;
  for (auto _ : state) {
    const auto start = Clock::now();
    PlayTick(*game);
    benchmark::ClobberMemory();
    tickNs.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
  }
  if (game->GameMode != ModePlay || game->Lives != 0) state.SkipWithError("the hero was hurt");
  const double medianTickNs = Median(std::move(tickNs));
  state.counters["tick_median_us"] = medianTickNs / 1000;
  state.counters["memcpy_us"] = copyNs / 1000;
  state.counters["memcpy_ratio"] = medianTickNs / copyNs;
}

void FrameMemcpy(benchmark::State& state) {
  std::vector<std::uint32_t> from(PlayWidth * PlayHeight, 0x123456), to(PlayWidth * PlayHeight);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
}  // namespace

BENCHMARK(PlayTickOnABusyLevel)->Args({50, 50})->Args({200, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameMemcpy)->Unit(benchmark::kMicrosecond);
