#include "fuzz/FuzzGame.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <system_error>

#include "app/UTarvik.h"
#include "platform/headless/Headless.h"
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
  // The windows the tick shows.
  TFOpcii Options;
  TFReklama Farewell{&NoPictures.Farewell};
  TFEto About{Platform};
  std::filesystem::path Folder;

  Instance() {
    // Fresh memory is dear on some machines (a page fault can cost tens of
    // microseconds): keep what an input frees for the next one.
    ::mallopt(M_MMAP_THRESHOLD, 32 << 20);
    ::mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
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
  ~Instance() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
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

// Written over the old bytes and cut to size, rather than emptied first: the
// file keeps its pages from input to input.
void WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  TheInstance();  // into the scratch folder first
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0644);
  Require(fd >= 0, "cannot open the input file");
  const bool written = ::pwrite(fd, data, size, 0) == ssize_t(size) && ::ftruncate(fd, off_t(size)) == 0;
  ::close(fd);
  Require(written, "cannot write the input file");
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
