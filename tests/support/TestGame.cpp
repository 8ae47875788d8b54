/*
 * Runs a real game without a window, in a temporary folder. ScratchDir makes the folder current so
 * that relative file names land in it, and restores the old one at the end. The data files must be
 * written before TestGame::Start, which creates the game's state, links its other windows and
 * opens the main one; after that Tick drives the game by calling its timer handler directly.
 */
#include "tests/support/TestGame.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/Random.h"

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : previous_(fs::current_path()) {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::temp_directory_path() / ("tarvik-test-" + std::to_string(rd()));
    // False means the name is already taken, so another random one is tried.
    if (fs::create_directory(candidate)) {
      path_ = candidate;
      fs::current_path(path_);
      return;
    }
  }
  throw std::runtime_error("cannot make a scratch folder");
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // Leaves the folder before deleting it, since some systems refuse to remove the current
  // directory. The error codes keep the destructor from throwing.
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  fs::create_directories((path_ / name).parent_path());
  std::ofstream out(path_ / name, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream bytes;
  // A file that cannot be opened reads as an empty string; Exists tells the two apart.
  bytes << in.rdbuf();
  return bytes.str();
}

bool ScratchDir::Exists(const std::string& name) const { return fs::exists(path_ / name); }

std::vector<std::string> ScratchDir::Names() const {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_))
    names.push_back(entry.path().lexically_relative(path_).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// Platform is declared before Game, so it is already built when the game takes it.
TestGame::TestGame(const Pictures& pictures)
    : Game(std::make_unique<TFGame>(Platform, pictures)) {
  Platform.SetTimer(&Game->Timer_Game);
}

void TestGame::Start(unsigned seed) {
  Game->FormCreate();
  Options = std::make_unique<TFOpcii>();
  Farewell = std::make_unique<TFReklama>(&Game->Farewell);
  About = std::make_unique<TFEto>(Platform);
  // The game gets plain pointers; TestGame keeps ownership of the windows.
  Game->FOpcii = Options.get();
  Game->FReklama = Farewell.get();
  Game->FEto = About.get();
  Platform.OpenGameWindow(*Game, Game->GameBox);
  platform::SeedRandomWith(seed);
}

void TestGame::Tick(std::initializer_list<int> keys) {
  // Replaces the whole key set, so keys of the previous tick are released unless given again.
  Platform.Keys = keys;
  Game->Timer_GameTimer();
}

void TestGame::Ticks(int count, std::initializer_list<int> keys) {
  for (int i = 0; i < count; ++i) Tick(keys);
}
