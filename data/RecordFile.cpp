#include "data/RecordFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/UTarvik.h"
#include "data/File.h"
#include "data/LittleEndian.h"
#include "ui/Text.h"

namespace fs = std::filesystem;

namespace {

const char* const RecordFileName = "Rec.dat";
// The new record is written beside the old file under this suffix, then renamed over it.
const char* const NewFileSuffix = ".new";
const char* const CannotOpenMessage = "Файл(Rec.dat) не удается открыть... :(";
const char* const CannotCreateMessage = "Не удается создать файл(Rec.dat)... :(";
constexpr int MaxNameBytes = RecordNameBuffer - 1;  // the buffer keeps room for the zero byte

// Reads at most `size` bytes at `offset` and returns how many the file holds
// there; -1 when the file cannot be read at all (a folder of that name, say).
long ReadAt(std::FILE* file, long offset, unsigned char* bytes, std::size_t size) {
  if (std::fseek(file, offset, SEEK_SET) != 0) return -1;
  const std::size_t read = std::fread(bytes, 1, size, file);
  return std::ferror(file) ? -1 : long(read);
}

// The fields a record file holds; a field it does not hold stays empty.
struct RecordFields {
  std::optional<std::string> Name;  // Windows-1251
  std::optional<std::int32_t> Level, Score;
};

// Reads one 32-bit field when the file holds all of it; false on a read error.
bool ReadField(std::FILE* file, long offset, std::optional<std::int32_t>& field) {
  unsigned char bytes[4];
  const long read = ReadAt(file, offset, bytes, sizeof bytes);
  if (read == long(sizeof bytes)) field = ReadLe32(bytes);
  return read >= 0;
}

// The name as the buffer holds it: at most 19 bytes, up to the first zero.
std::string NameInBuffer(const unsigned char* bytes, std::size_t size) {
  const std::size_t kept = std::min<std::size_t>(size, MaxNameBytes);
  const auto* end = std::find(bytes, bytes + kept, 0);
  return std::string(bytes, end);
}

// A damaged file never reaches past the name buffer: the name is what the
// file holds of its N bytes, and the level and score are read only where the
// file holds them. False when the file cannot be read.
bool ReadRecordFields(std::FILE* file, RecordFields& fields) {
  std::optional<std::int32_t> n;
  if (!ReadField(file, 0, n)) return false;
  if (!n) return true;
  const long nameSize = std::max<std::int32_t>(*n, 0);

  unsigned char name[RecordNameBuffer] = {};
  const long nameRead = ReadAt(file, 4, name, std::min<std::size_t>(std::size_t(nameSize), RecordNameBuffer));
  if (nameRead < 0) return false;
  fields.Name = NameInBuffer(name, std::size_t(nameRead));
  return ReadField(file, 4 + nameSize, fields.Level) && ReadField(file, 8 + nameSize, fields.Score);
}

// The file a save replaces: "Rec.dat" itself, or the file a link of that name
// leads to, so that a player's link to a record kept elsewhere stays a link.
// Empty when the link cannot be followed.
std::string SavedRecordPath() {
  std::error_code error;
  if (!fs::is_symlink(RecordFileName, error)) return RecordFileName;
  const fs::path target = fs::weakly_canonical(RecordFileName, error);
  return error ? std::string() : target.string();
}

// The permission bits of the file a save replaces, which the new file keeps.
std::optional<mode_t> PermissionsOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return status.st_mode & 07777;
}

// Writes the whole record into a new file with the given permission bits;
// false on any failure, the closing included, and then the new file is gone again.
bool WriteRecordFile(const std::string& path, std::optional<mode_t> permissions, const std::string& name,
                     std::int32_t level, std::int32_t score) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const std::int32_t n = std::int32_t(name.size()) + 1;
  unsigned char bytes[4 + RecordNameBuffer + 8] = {};
  WriteLe32(bytes, n);
  std::memcpy(bytes + 4, name.data(), name.size());
  WriteLe32(bytes + 4 + n, level);
  WriteLe32(bytes + 8 + n, score);
  const std::size_t size = 12 + std::size_t(n);
  bool written = !permissions || ::fchmod(::fileno(file), *permissions) == 0;
  written = std::fwrite(bytes, 1, size, file) == size && written;
  written = std::fflush(file) == 0 && written;
  written = ::fsync(::fileno(file)) == 0 && written;
  written = std::fclose(file) == 0 && written;
  if (!written) std::remove(path.c_str());
  return written;
}

}  // namespace

bool LoadRecord(TFGame& game) {
  File file(std::fopen(RecordFileName, "rb"));
  RecordFields fields;
  if (!file || !ReadRecordFields(file.get(), fields)) {
    game.Platform.ShowMessage(CannotOpenMessage);
    return false;
  }
  if (fields.Name) game.RecordName = platform::Cp1251ToUtf8(*fields.Name);
  if (fields.Level) game.RecordLevel = *fields.Level;
  if (fields.Score) game.RecordScore = *fields.Score;
  return true;
}

void SaveRecord(TFGame& game) {
  std::string name = platform::Utf8ToCp1251(game.RecordName);
  name = name.substr(0, std::min(name.find('\0'), std::size_t(MaxNameBytes)));

  // The old record stays until the new one is wholly on disk beside it.
  const std::string path = SavedRecordPath();
  const std::string newPath = path + NewFileSuffix;
  if (!path.empty() && WriteRecordFile(newPath, PermissionsOf(path), name, game.RecordLevel, game.RecordScore)) {
    if (std::rename(newPath.c_str(), path.c_str()) == 0) return;
    std::remove(newPath.c_str());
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
