#include "fuzz/FuzzGame.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/UTarvik.h"
#include "gfx/Pictures.h"
#include "platform/Storage.h"
#include "platform/headless/Headless.h"
#include "screens/UEto.h"
#include "screens/UFReklama.h"
#include "screens/UOpcii.h"

namespace fuzz {

namespace {

// A game folder in memory: one name space for the data and the player's files,
// as in a game folder on disk.
class MemoryFiles final : public platform::Storage {
 public:
  std::optional<std::string> ReadData(const std::string& name, std::size_t maxBytes) override {
    const auto found = files_.find(name);
    if (found == files_.end()) return std::nullopt;
    return found->second.substr(0, maxBytes);
  }
  std::filesystem::path DataPath(const std::string& name) const override { return name; }
  std::optional<std::string> ReadPlayerFile(const std::string& name, std::size_t maxBytes) override {
    return ReadData(name, maxBytes);
  }
  bool SavePlayerFile(const std::string& name, const std::string& bytes) override {
    files_[name] = bytes;
    return true;
  }
  void Write(const std::string& name, std::string bytes) { files_[name] = std::move(bytes); }

 private:
  std::map<std::string, std::string> files_;
};

// The headless platform, keeping of each frame shown only its size: a copy
// of its 800 x 600 pixels would cost as much as the drawing of it.
class FramePlatform final : public platform::HeadlessPlatform {
 public:
  void Present(const platform::Canvas& frame) override {
    ++Presents;
    LastFrameSize = {frame.Width(), frame.Height()};
  }
  platform::Size LastFrameSize;
};

struct Instance {
  FramePlatform Platform;
  MemoryFiles Files;
  const Pictures& GamePictures = EmbeddedPictures();
  std::unique_ptr<TFGame> Game;
  // The windows the tick shows.
  TFOpcii Options;
  TFReklama Farewell{&GamePictures.Farewell};
  TFEto About{Platform};

  Instance() {
    // Fresh memory is dear on some machines (a page fault can cost tens of
    // microseconds): keep what an input frees for the next one.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    Platform.SetStorage(&Files);
    Game = std::make_unique<TFGame>(Platform, GamePictures);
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

platform::HeadlessPlatform& Platform() { return TheInstance().Platform; }

platform::Size LastFrameSize() { return TheInstance().Platform.LastFrameSize; }

platform::Storage& Files() { return TheInstance().Files; }

void WriteFile(const std::string& name, std::string bytes) { TheInstance().Files.Write(name, std::move(bytes)); }

void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  WriteFile(name, std::string(reinterpret_cast<const char*>(data), size));
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
