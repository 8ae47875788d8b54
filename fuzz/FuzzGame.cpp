#include "fuzz/FuzzGame.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/UTarvik.h"
#include "platform/Headless.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"

namespace fuzz {

namespace {

struct Instance {
  platform::HeadlessPlatform Platform;
  // Empty pictures: drawing has nothing to copy, the rules run all the same.
  Pictures NoPictures;
  std::unique_ptr<TFGame> Game;
  std::optional<TFGame> Fresh;
  TFOpcii Options;
  TFReklama Farewell{&NoPictures.Farewell};
  TFEto About{Platform};
  std::filesystem::path Folder;

  Instance() {
    std::string folder = (std::filesystem::temp_directory_path() / "tarvik-fuzz-XXXXXX").string();
    Require(::mkdtemp(folder.data()) != nullptr, "cannot make a scratch folder");
    Folder = folder;
    std::filesystem::current_path(Folder);
    Game = std::make_unique<TFGame>(Platform, NoPictures);
    Game->FOpcii = &Options;
    Game->FReklama = &Farewell;
    Game->FEto = &About;
    Platform.SetTimer(&Game->Timer_Game);
  }

  // Only the newest input's record: the logs would grow without end.
  void ClearLogs() {
    Platform.Messages.clear();
    Platform.Sounds.clear();
    Platform.Modals.clear();
  }
  ~Instance() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }
};

Instance& TheInstance() {
  static Instance instance;
  return instance;
}

}  // namespace

TFGame& Game() {
  Instance& instance = TheInstance();
  instance.ClearLogs();
  return *instance.Game;
}

TFGame& FreshGame() {
  Instance& instance = TheInstance();
  instance.ClearLogs();
  instance.Fresh.reset();
  TFGame& game = instance.Fresh.emplace(instance.Platform, instance.NoPictures);
  game.FOpcii = &instance.Options;
  game.FReklama = &instance.Farewell;
  game.FEto = &instance.About;
  instance.Platform.SetTimer(&game.Timer_Game);
  return game;
}

platform::HeadlessPlatform& Platform() { return TheInstance().Platform; }

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  TheInstance();  // into the scratch folder first
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  Require(bool(out.flush()), "cannot write the input file");
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
