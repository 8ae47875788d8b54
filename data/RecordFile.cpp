#include "data/RecordFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/UTarvik.h"
#include "data/LittleEndian.h"
#include "platform/Text.h"

namespace {

const char* const RecordFileName = "Rec.dat";
// The new record is written here first and then renamed over the old file.
const char* const NewRecordFileName = "Rec.dat.new";
const char* const CannotOpenMessage = "Файл(Rec.dat) не удается открыть... :(";
const char* const CannotCreateMessage = "Не удается создать файл(Rec.dat)... :(";
constexpr int MaxNameBytes = RecordNameBuffer - 1;  // the buffer keeps room for the zero byte

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads `size` bytes at `offset`; false when the file does not hold them all.
bool ReadAt(std::FILE* file, long offset, unsigned char* bytes, std::size_t size) {
  return std::fseek(file, offset, SEEK_SET) == 0 && std::fread(bytes, 1, size, file) == size;
}

bool ReadLe32At(std::FILE* file, long offset, std::int32_t& value) {
  unsigned char bytes[4];
  if (!ReadAt(file, offset, bytes, sizeof bytes)) return false;
  value = ReadLe32(bytes);
  return true;
}

long FileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

// The name as the buffer holds it: at most 19 bytes, up to the first zero.
std::string NameInBuffer(const unsigned char* bytes, std::size_t size) {
  const std::size_t kept = std::min<std::size_t>(size, MaxNameBytes);
  const auto* end = std::find(bytes, bytes + kept, 0);
  return std::string(bytes, end);
}

// Writes the whole record into a new file; false on any failure, the closing
// included, and then the new file is gone again.
bool WriteRecordFile(const char* path, const std::string& name, std::int32_t level, std::int32_t score) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const std::int32_t n = std::int32_t(name.size()) + 1;
  unsigned char bytes[4 + RecordNameBuffer + 8] = {};
  WriteLe32(bytes, n);
  std::memcpy(bytes + 4, name.data(), name.size());
  WriteLe32(bytes + 4 + n, level);
  WriteLe32(bytes + 8 + n, score);
  const std::size_t size = 12 + std::size_t(n);
  bool written = std::fwrite(bytes, 1, size, file) == size;
  written = std::fflush(file) == 0 && written;
  written = ::fsync(::fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written) std::remove(path);
  return written;
}

}  // namespace

bool LoadRecord(TFGame& game) {
  File file(std::fopen(RecordFileName, "rb"));
  if (!file) {
    game.Platform.ShowMessage(CannotOpenMessage);
    return false;
  }

  // A damaged file never reaches past the name buffer; whatever field the
  // file does not hold whole keeps its start value.
  const long size = FileSize(file.get());
  std::int32_t n = 0;
  if (!ReadLe32At(file.get(), 0, n)) return true;
  const long nameSize = std::max<std::int32_t>(n, 0);
  if (4 + nameSize > size) return true;

  unsigned char name[RecordNameBuffer] = {};
  const std::size_t nameRead = std::min<std::size_t>(std::size_t(nameSize), RecordNameBuffer);
  if (!ReadAt(file.get(), 4, name, nameRead)) return true;
  game.RecordName = platform::Cp1251ToUtf8(NameInBuffer(name, nameRead));

  std::int32_t value = 0;
  if (ReadLe32At(file.get(), 4 + nameSize, value)) game.RecordLevel = value;
  if (ReadLe32At(file.get(), 8 + nameSize, value)) game.RecordScore = value;
  return true;
}

void SaveRecord(TFGame& game) {
  std::string name = platform::Utf8ToCp1251(game.RecordName);
  name = name.substr(0, std::min(name.find('\0'), std::size_t(MaxNameBytes)));

  // The old record stays until the new one is wholly on disk.
  if (WriteRecordFile(NewRecordFileName, name, game.RecordLevel, game.RecordScore)) {
    if (std::rename(NewRecordFileName, RecordFileName) == 0) return;
    std::remove(NewRecordFileName);
  }
  game.Platform.ShowMessage(CannotCreateMessage);
}

void CheckRecord(TFGame& game, std::uint8_t mode) {
  if (game.Score > game.RecordScore) {
    game.RecordScore = game.Score;
    game.RecordName = game.PlayerName;
    game.RecordLevel = game.CurrentLevel;
    SaveRecord(game);
  }
  game.GameMode = mode;
}
