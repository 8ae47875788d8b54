#include "tools/launcher/PlayerFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace launcher {

namespace {

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// Copies through a temporary file and renames it into place, so a copy cut off
// halfway never replaces a good file, and a folder without write permission
// fails here even when the file itself could be overwritten.
bool CopyFresh(const fs::path& from, const fs::path& to, std::error_code& ec) {
  const fs::path part = to.parent_path() / ("." + to.filename().string() + ".new");
  fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(part, to, ec);
  if (ec) fs::remove(part);
  return !ec;
}

std::string Because(const fs::path& path, const std::error_code& ec) {
  return path.string() + ": " + ec.message();
}

}  // namespace

fs::path PlayerFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
    return fs::path(data) / "tarvik";
  const fs::path home = HomeFolder();
  return home.empty() ? fs::path() : home / ".local" / "share" / "tarvik";
}

bool PrepareFolder(const fs::path& shipped, const fs::path& folder, std::string* error) {
  std::error_code ec;
  const std::string cannot = "Cannot set up the game folder " + folder.string() + " for the levels and the record.\n";
  if (!fs::is_regular_file(shipped / "Levels.dat") || !fs::is_regular_file(shipped / "Rec.dat") ||
      !fs::is_directory(shipped / "Sound")) {
    *error = "The installation is incomplete: " + shipped.string() + " lacks Levels.dat, Rec.dat or Sound/.";
    return false;
  }
  if (fs::create_directories(folder / "Sound", ec); ec) {
    *error = cannot + Because(folder / "Sound", ec);
    return false;
  }
  for (const fs::directory_entry& sound : fs::directory_iterator(shipped / "Sound", ec)) {
    if (!CopyFresh(sound.path(), folder / "Sound" / sound.path().filename(), ec)) {
      *error = cannot + Because(folder / "Sound", ec);
      return false;
    }
  }
  if (ec || !CopyFresh(shipped / "Levels.dat", folder / "Levels.dat", ec)) {
    *error = cannot + Because(folder, ec);
    return false;
  }
  const fs::path record = folder / "Rec.dat";
  if (!fs::exists(record, ec) && !CopyFresh(shipped / "Rec.dat", record, ec)) {
    *error = cannot + Because(record, ec);
    return false;
  }
  // The game saves a beaten record here; it must be able to.
  if (access(record.c_str(), R_OK | W_OK) != 0) {
    *error = cannot + Because(record, std::error_code(errno, std::generic_category()));
    return false;
  }
  return true;
}

}  // namespace launcher
