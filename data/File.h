#pragma once
// A C stdio file that closes itself: the data files are read and written with
// the buffered file functions.
#include <cstdio>
#include <memory>

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
