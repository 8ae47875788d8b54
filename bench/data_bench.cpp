// Loading a full level file (110 levels, about 22 MB) and building a level.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "data/LevelFile.h"
#include "platform/headless/Headless.h"
#include "play/GameFiles.h"
#include "play/LevelSetUp.h"

namespace fs = std::filesystem;

namespace {

// The file a real game would ship: every level busy with tiles, lifts,
// pickups and creatures, written in the file's own format.
std::string BusyLevelFile() {
  // The fixed seed yields the same file on every run, so timings compare like with like.
  std::mt19937 random(7);
  const char tiles[] = "SSSS0000sGEBLCZXNMmioad123FqrTUVY";
  auto le32 = [](std::string& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char(std::uint32_t(v) >> (8 * i)));
  };
  std::string out;
  out.reserve(8 + std::size_t(MaxLevels) * LevelRecordSize);
  le32(out, 0);
  le32(out, MaxLevels);
  for (int k = 0; k < MaxLevels; ++k) {
    // Level header: an unused value, then the pickup and creature counts. The cells are drawn at
    // random, 8100 / 54 = 150 of each on average, so a level's real numbers only come near these.
    le32(out, 0);
    le32(out, 150);
    le32(out, 150);
    for (int cell = 0; cell < GridSize * GridSize; ++cell) {
      out.push_back(tiles[random() % (sizeof tiles - 1)]);
      const bool creature = random() % 54 == 0, pickup = random() % 54 == 0;
      le32(out, creature ? 1 + random() % 5 : 0);
      le32(out, random() % 2);
      le32(out, creature ? 2 : 0);
      le32(out, pickup ? 1 + random() % 4 : 0);
      // Inverted flag: 0 marks a lift, about 162 cells a level.
      le32(out, random() % 50 == 0 ? 0 : 1);
      // Cells run column by column, so the start cell 4000 is x = 44, y = 40 (44 * 90 + 40).
      le32(out, cell == 4000 ? 0 : 1);
    }
  }
  return out;
}

// Previous is initialised before the constructor body changes the working directory, so it holds
// the folder to go back to.
struct Fixture {
  fs::path Folder;
  fs::path Previous = fs::current_path();
  platform::HeadlessPlatform Platform;
  Pictures NoPictures;
  std::unique_ptr<TFGame> Game = std::make_unique<TFGame>(Platform, NoPictures);

  Fixture() {
    // mkdtemp overwrites the six X characters in place, hence a writable string.
    std::string folder = (fs::temp_directory_path() / "tarvik-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot make a scratch folder");
    Folder = folder;
    fs::current_path(Folder);
    const std::string bytes = BusyLevelFile();
    // The temporary stream closes at the end of this statement, so the bytes are flushed before a
    // benchmark reads them.
    std::ofstream(Folder / "Levels.dat", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  ~Fixture() {
    fs::current_path(Previous);
    fs::remove_all(Folder);
  }
};

// Built on the first call and shared by both benchmarks, outside their timed loops.
Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

void BM_LoadLevels(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) {
    if (!LoadLevels(*f.Game)) state.SkipWithError("Levels.dat refused");
    benchmark::DoNotOptimize(f.Game->LevelStore.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(f.Folder / "Levels.dat")));
}
BENCHMARK(BM_LoadLevels)->Unit(benchmark::kMillisecond);

void BM_SetUpLevel(benchmark::State& state) {
  Fixture& f = TheFixture();
  // The levels may already be loaded by the other benchmark; under a filter that leaves it out,
  // they are loaded here, untimed.
  if (f.Game->LevelCount == 0 && !LoadLevels(*f.Game)) state.SkipWithError("Levels.dat refused");
  int level = 0;
  for (auto _ : state) {
    f.Game->CurrentLevel = level;
    SetUpLevel(*f.Game, std::uint8_t(state.range(0)));
    benchmark::DoNotOptimize(f.Game->CollisionLayer);
    // Wraps from 109 to 0, spreading the time over differing levels.
    level = (level + 1) % MaxLevels;
  }
}
BENCHMARK(BM_SetUpLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
