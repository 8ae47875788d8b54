// The file calls on POSIX systems: Linux and the browser.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/FileStorageSystem.h"

namespace fs = std::filesystem;

namespace platform {

std::FILE* OpenFile(const fs::path& path, bool write) { return std::fopen(path.c_str(), write ? "wb" : "rb"); }

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

// Covers only what has reached the kernel, so WriteNewFile calls fflush first to empty the stdio
// buffer.
bool FlushToDisk(std::FILE* file) { return ::fsync(::fileno(file)) == 0; }

// POSIX rename replaces an existing target in one step, but only within one file system.
bool PutInPlace(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

std::optional<Permissions> PermissionsOf(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  // The mask drops the file type: a mode of 0100644 becomes 0644.
  return status.st_mode & 07777;
}

bool SetPermissions(std::FILE* file, Permissions bits) { return ::fchmod(::fileno(file), mode_t(bits)) == 0; }

}  // namespace platform
