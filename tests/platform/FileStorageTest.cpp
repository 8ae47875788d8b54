// Where the game's files live and how they are saved: the rule that picks the
// folders, the player's folder on the first start and after an upgrade, and
// saves that never leave a half-written file, through links and side by side.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/FileStorage.h"
#include "tests/support/TestGame.h"

namespace fs = std::filesystem;
using platform::FolderFault;
using platform::GameFolders;

namespace {

const std::string Shipped = "the starting record";
const std::string Players = "the player's own record";

bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Bytes that differ from place to place, zeros among them: a piece read twice,
// skipped or put in the wrong place shows.
std::string Varied(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t state = 12345;
  for (char& b : bytes) {
    state = state * 1103515245u + 12345u;
    b = char(state >> 24);
  }
  return bytes;
}

}  // namespace

TEST(GameFoldersRule, PicksTheFoldersFromWhatItFinds) {
  ScratchDir dir;
  dir.Write("game/Levels.dat", "levels");
  fs::create_directories(dir.Path() / "game/folder/Levels.dat");
  fs::create_directories(dir.Path() / "elsewhere");
  fs::create_symlink("nowhere", dir.Path() / "dangling-levels");
  fs::create_directories(dir.Path() / "game-with-a-link");
  fs::create_symlink("../nowhere", dir.Path() / "game-with-a-link/Levels.dat");
  const fs::path program = "/opt/tarvik/bin";
  const fs::path installed = "/opt/tarvik/share/tarvik";
  const struct {
    const char* What;
    fs::path Current, XdgDataHome, Home;
    fs::path Data, Player;  // the current folder when empty and InGameFolder
    bool InGameFolder;
  } cases[] = {
      {"a game folder", "game", "/xdg", "/home/p", "", "", true},
      // Whatever holds the name: the game then says it cannot open it.
      {"a folder named Levels.dat", "game/folder", "/xdg", "/home/p", "", "", true},
      {"a link that leads nowhere", "game-with-a-link", "/xdg", "/home/p", "", "", true},
      {"installed, XDG_DATA_HOME set", "elsewhere", "/xdg", "/home/p", installed, "/xdg/tarvik", false},
      {"installed, XDG_DATA_HOME unset", "elsewhere", "", "/home/p", installed, "/home/p/.local/share/tarvik", false},
      {"installed, XDG_DATA_HOME relative", "elsewhere", "data", "/home/p", installed,
       "/home/p/.local/share/tarvik", false},
      {"installed, no home at all", "elsewhere", "", "", installed, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    platform::Surroundings around;
    around.Current = dir.Path() / c.Current;
    around.ProgramFolder = program;
    around.XdgDataHome = c.XdgDataHome;
    around.Home = c.Home;
    const GameFolders folders = platform::FindGameFolders(around);
    EXPECT_EQ(folders.InGameFolder, c.InGameFolder);
    EXPECT_EQ(folders.Data, c.InGameFolder ? around.Current : c.Data);
    EXPECT_EQ(folders.Player, c.InGameFolder ? around.Current : c.Player);
  }
}

// The program's own folder is where it lies, so the installed data is found
// from wherever the program is started.
TEST(GameFoldersRule, ThisProgramLiesWhereItsFileIs) {
  const platform::Surroundings around = platform::ThisProcess();
  EXPECT_EQ(around.ProgramFolder, fs::canonical("/proc/self/exe").parent_path());
  EXPECT_EQ(around.Current, fs::current_path());
}

TEST(PlayerFolder, IsMadeAndKeepsTheRecordItHas) {
  const struct {
    const char* What;
    std::optional<std::string> ShippedRecord;
    void (*Before)(const fs::path& player);  // the player's folder before the start
    FolderFault Fault;
    std::optional<std::string> Record;  // Rec.dat after the start, through links
    bool RecordIsALink;
  } cases[] = {
      {"first start: the shipped record", Shipped, [](const fs::path&) {}, FolderFault::None, Shipped, false},
      {"first start, folder already there", Shipped, [](const fs::path& p) { fs::create_directories(p); },
       FolderFault::None, Shipped, false},
      {"upgrade: the player's record stays", Shipped,
       [](const fs::path& p) {
         fs::create_directories(p);
         Put(p / "Rec.dat", Players);
       },
       FolderFault::None, Players, false},
      {"a link to a record kept elsewhere stays", Shipped,
       [](const fs::path& p) {
         fs::create_directories(p);
         Put(p.parent_path() / "synced.dat", Players);
         fs::create_symlink("../synced.dat", p / "Rec.dat");
       },
       FolderFault::None, Players, true},
      // The disk it leads to may come back: the game says it cannot open the record.
      {"a link that leads nowhere stays", Shipped,
       [](const fs::path& p) {
         fs::create_directories(p);
         fs::create_symlink("/nowhere/Rec.dat", p / "Rec.dat");
       },
       FolderFault::None, std::nullopt, true},
      {"nothing shipped: nothing to copy", std::nullopt, [](const fs::path&) {}, FolderFault::None, std::nullopt,
       false},
      {"a file where the folder should be", Shipped,
       [](const fs::path& p) { Put(p, "not a folder"); }, FolderFault::CannotMake, std::nullopt,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    if (c.ShippedRecord) dir.Write("share/tarvik/Rec.dat", *c.ShippedRecord);
    const GameFolders folders{dir.Path() / "share/tarvik", dir.Path() / "home/tarvik", false};
    fs::create_directories(folders.Player.parent_path());
    c.Before(folders.Player);

    EXPECT_EQ(platform::PreparePlayerFolder(folders, "Rec.dat"), c.Fault);
    const fs::path record = folders.Player / "Rec.dat";
    EXPECT_EQ(platform::ReadWholeFile(record, 1000), c.Record);
    EXPECT_EQ(IsLink(record), c.RecordIsALink);
    if (c.ShippedRecord) {
      EXPECT_EQ(dir.Read("share/tarvik/Rec.dat"), *c.ShippedRecord);
    }
    EXPECT_FALSE(fs::exists(platform::TemporaryPathFor(record)));
  }
}

TEST(PlayerFolder, OneThatCannotBeWrittenIsRefused) {
  const struct {
    const char* What;
    GameFolders Folders;
    bool AsUserOnly;  // root writes in a read-only folder
    FolderFault Fault;
  } cases[] = {
      {"no home", {"/usr/share/tarvik", "", false}, false, FolderFault::NoHome},
      {"a folder nobody writes in, root neither", {"/usr/share/tarvik", "/proc/self", false}, false,
       FolderFault::CannotWrite},
      {"a read-only folder", {"/usr/share/tarvik", "read-only", false}, true, FolderFault::CannotWrite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    if (c.AsUserOnly && ::geteuid() == 0) continue;
    ScratchDir dir;
    GameFolders folders = c.Folders;
    if (folders.Player == "read-only") {
      folders.Player = dir.Path() / "read-only";
      fs::create_directories(folders.Player);
      Put(folders.Player / "Rec.dat", Players);
      fs::permissions(folders.Player, fs::perms(0555));
    }
    EXPECT_EQ(platform::PreparePlayerFolder(folders, "Rec.dat"), c.Fault);
    if (folders.Player == dir.Path() / "read-only") fs::permissions(folders.Player, fs::perms(0755));
  }
}

// A game folder is the player's as it is: nothing is made or copied there.
TEST(PlayerFolder, AGameFolderIsLeftAsItIs) {
  ScratchDir dir;
  dir.Write("Levels.dat", "levels");
  const GameFolders folders = platform::FindGameFolders(platform::ThisProcess());
  ASSERT_TRUE(folders.InGameFolder);
  EXPECT_EQ(platform::PreparePlayerFolder(folders, "Rec.dat"), FolderFault::None);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Levels.dat"});
}

// A link that leads nowhere (a record on a disk that is not mounted) is not
// replaced by a fresh file: the save fails and the link is as it was.
TEST(AtomicSave, ALinkThatLeadsNowhereIsAFailureAndStays) {
  const struct {
    const char* What;
    fs::path Target;
  } cases[] = {
      {"missing file in a folder that is there", "synced/Rec.dat"},
      {"missing folder", "/media/stick/Rec.dat"},
      {"a link to itself", "Rec.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    fs::create_directories(dir.Path() / "synced");
    fs::create_symlink(c.Target, dir.Path() / "Rec.dat");
    const std::vector<std::string> before = dir.Names();
    EXPECT_FALSE(platform::SaveFileAtomically(dir.Path() / "Rec.dat", Players));
    EXPECT_EQ(fs::read_symlink(dir.Path() / "Rec.dat"), c.Target);
    EXPECT_EQ(dir.Names(), before);
  }
}

// Two games saving into one folder at once (two starts, or a record beaten
// in both) each write a file of their own beside the record: every save
// succeeds, and what stays is one whole record.
TEST(AtomicSave, TwoProcessesSavingAtOnceBothSucceed) {
  ScratchDir dir;
  const fs::path record = dir.Path() / "Rec.dat";
  constexpr int Saves = 300;
  const std::string records[2] = {std::string(5000, 'a'), std::string(7000, 'b')};
  pid_t children[2];
  for (int k = 0; k < 2; ++k) {
    children[k] = ::fork();
    ASSERT_GE(children[k], 0);
    if (children[k] == 0) {
      int failures = 0;
      for (int i = 0; i < Saves; ++i) failures += platform::SaveFileAtomically(record, records[k]) ? 0 : 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed in process " << child;
  }
  const std::string left = dir.Read("Rec.dat");
  EXPECT_TRUE(left == records[0] || left == records[1]) << left.size() << " bytes";
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"Rec.dat"});
}

// A whole file, or its first maxBytes, byte for byte: sizes around the read's
// chunk and around the limit, and a pipe, whose size is not known beforehand.
TEST(WholeFileRead, TakesTheFileOrItsBeginning) {
  constexpr std::size_t Chunk = 1 << 16, Unlimited = std::size_t(1) << 40;
  const struct {
    const char* What;
    std::size_t Size, MaxBytes;
    bool Pipe;
  } cases[] = {
      {"empty", 0, 1000, false},
      {"small", 100, 1000, false},
      {"one chunk", Chunk, Unlimited, false},
      {"a byte over a chunk", Chunk + 1, Unlimited, false},
      {"many chunks", 5 * Chunk + 123, Unlimited, false},
      {"exactly the limit", 1000, 1000, false},
      {"a byte over the limit", 1001, 1000, false},
      {"far over the limit", 3 * Chunk, Chunk + 7, false},
      {"no bytes wanted", 100, 0, false},
      {"a pipe, empty", 0, Unlimited, true},
      {"a pipe of many chunks", 5 * Chunk + 123, Unlimited, true},
      {"a pipe over the limit", 3 * Chunk, Chunk + 7, true},
  };
  // A reader that stops early leaves the rest of a pipe unwritten: the writer
  // sees a broken pipe, not the signal that would end the test.
  const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    ScratchDir dir;
    const fs::path file = dir.Path() / "Levels.dat";
    const std::string bytes = Varied(c.Size);
    std::thread writer;
    if (c.Pipe) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
      // Opening a pipe waits for the other end.
      writer = std::thread([&] {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out) return;
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        std::fclose(out);
      });
    } else {
      Put(file, bytes);
    }
    const std::optional<std::string> read = platform::ReadWholeFile(file, c.MaxBytes);
    if (writer.joinable()) writer.join();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->size(), std::min(c.Size, c.MaxBytes));
    EXPECT_TRUE(*read == bytes.substr(0, c.MaxBytes)) << "the bytes read differ from the file's";
  }
  std::signal(SIGPIPE, oldPipe);
}

TEST(WholeFileRead, NothingFromAFolderOrAMissingFile) {
  ScratchDir dir;
  fs::create_directory(dir.Path() / "folder");
  EXPECT_EQ(platform::ReadWholeFile(dir.Path() / "folder", 1000), std::nullopt);
  EXPECT_EQ(platform::ReadWholeFile(dir.Path() / "missing", 1000), std::nullopt);
}
