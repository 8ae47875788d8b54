#pragma once
// A whole game on the headless platform, in a scratch folder of its own.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/UTarvik.h"
#include "platform/headless/Headless.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "sound/Cues.h"

// A fresh empty folder that is the current directory while the object lives.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The names of everything in the folder, its subfolders' contents included, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

struct TestGame {
  explicit TestGame(const Pictures& pictures = EmbeddedPictures());

  platform::HeadlessPlatform Platform;
  std::unique_ptr<TFGame> Game;
  std::unique_ptr<TFOpcii> Options;
  std::unique_ptr<TFReklama> Farewell;
  std::unique_ptr<TFEto> About;

  // FormCreate and the other windows, as the entry function does it, reading
  // the data files of the current directory. Seeds the generator with `seed`
  // afterwards, so runs repeat.
  void Start(unsigned seed = 1);
  // One timer tick with exactly these keys held.
  void Tick(std::initializer_list<int> keys = {});
  void Ticks(int count, std::initializer_list<int> keys = {});
  TFGame& operator*() { return *Game; }
  TFGame* operator->() { return Game.get(); }
};

// A cue as the headless platform writes it down.
inline platform::HeadlessPlatform::SoundCall Played(Cue cue, CueMode mode) {
  return {SoundOf(cue), mode == CueMode::Sync};
}
