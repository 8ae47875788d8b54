#pragma once
// What the game's files ask of the system they live on. Each system has a
// file of its own: FileStorageLinux.cpp, FileStorageWeb.cpp and
// FileStorageWindows.cpp; FileStoragePosix.cpp holds the file calls Linux and
// the browser share.
#include <cstdio>
#include <filesystem>
#include <optional>

#include "platform/FileStorage.h"

namespace platform {

std::FILE* OpenFile(const std::filesystem::path& path, bool write);
unsigned long ProcessId();
// Flushes what the file holds to the disk.
bool FlushToDisk(std::FILE* file);
// Renames `from` over `to`, which may exist.
bool PutInPlace(const std::filesystem::path& from, const std::filesystem::path& to);
// A file's permission bits, where a saved file keeps its old ones; nothing
// where the folder's rights decide.
using Permissions = unsigned;
std::optional<Permissions> PermissionsOf(const std::filesystem::path& path);
bool SetPermissions(std::FILE* file, Permissions bits);

// An installed program's data folder and player's folder.
void FindInstalledFolders(const Surroundings& around, GameFolders& folders);
// After a save: where the player's folder lives in memory, keeps it.
void KeepPlayerFiles();

}  // namespace platform
