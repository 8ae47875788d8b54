// The game's files on Windows, where a rename does not replace a file by
// itself and paths are wide. Cross-built with the Windows game and run under
// Wine by tests/windows/wine_checks.sh.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/FileStorage.h"

namespace fs = std::filesystem;
using platform::FindGameFolders;
using platform::FolderFault;
using platform::PreparePlayerFolder;
using platform::SaveFileAtomically;

namespace {

// A fresh folder under the temporary folder, named in Cyrillic as a player's may be.
struct Scratch {
  fs::path Path;
  Scratch() {
    Path = fs::temp_directory_path() / fs::path(u8"тарвик-проверка") / std::to_string(GetCurrentProcessId());
    fs::remove_all(Path);
    fs::create_directories(Path);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
};

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int FilesIn(const fs::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

}  // namespace

TEST(WindowsSave, ReplacesTheRecordThatIsThere) {
  Scratch dir;
  const fs::path record = dir.Path / "Rec.dat";
  Write(record, "old record");
  ASSERT_TRUE(SaveFileAtomically(record, "new record"));
  EXPECT_EQ(Read(record), "new record");
  ASSERT_TRUE(SaveFileAtomically(record, "newer"));
  EXPECT_EQ(Read(record), "newer");
  EXPECT_EQ(FilesIn(dir.Path), 1) << "a temporary file was left behind";
}

TEST(WindowsSave, AFailedSaveLeavesWhatWasThere) {
  Scratch dir;
  // A folder where the record should be: the replace cannot go through.
  const fs::path record = dir.Path / "Rec.dat";
  fs::create_directories(record / "inside");
  EXPECT_FALSE(SaveFileAtomically(record, "new record"));
  EXPECT_TRUE(fs::is_directory(record / "inside"));
  EXPECT_EQ(FilesIn(dir.Path), 1) << "a temporary file was left behind";
  // A folder that is not there.
  EXPECT_FALSE(SaveFileAtomically(dir.Path / "missing" / "Rec.dat", "new record"));
  EXPECT_FALSE(fs::exists(dir.Path / "missing"));
}

TEST(WindowsFolders, AnInstalledGameReadsBesideItselfAndKeepsTheRecordInAppData) {
  Scratch dir;
  const fs::path program = dir.Path / "Program Files" / "Tarvik", appData = dir.Path / "AppData";
  fs::create_directories(program);
  fs::create_directories(dir.Path / "elsewhere");
  Write(program / "Levels.dat", "levels");
  Write(program / "Rec.dat", "shipped record");

  platform::Surroundings around;
  around.Current = dir.Path / "elsewhere";
  around.ProgramFolder = program;
  around.AppData = appData;
  const platform::GameFolders folders = FindGameFolders(around);
  EXPECT_FALSE(folders.InGameFolder);
  EXPECT_EQ(folders.Data, program);
  EXPECT_EQ(folders.Player, appData / "Tarvik");

  // The first start seeds the record; an upgrade's new shipped record leaves it.
  ASSERT_EQ(PreparePlayerFolder(folders, "Rec.dat"), FolderFault::None);
  EXPECT_EQ(Read(appData / "Tarvik" / "Rec.dat"), "shipped record");
  ASSERT_TRUE(SaveFileAtomically(appData / "Tarvik" / "Rec.dat", "beaten"));
  Write(program / "Rec.dat", "upgraded shipped record");
  ASSERT_EQ(PreparePlayerFolder(folders, "Rec.dat"), FolderFault::None);
  EXPECT_EQ(Read(appData / "Tarvik" / "Rec.dat"), "beaten");

  // Started in its own folder it is a game folder, as an unzipped one is.
  around.Current = program;
  EXPECT_TRUE(FindGameFolders(around).InGameFolder);
}
