// prog.conf where only Windows goes: Cyrillic folders written with backslashes, a file another
// program writes, and a program started by a relative name. How the file is replaced is
// tests/core/file_write_windows_test.cpp's.

#include <gtest/gtest.h>

#include <filesystem>

#include "config/config_file.h"
#include "tests/support/dates.h"
#include "tests/support/other_handle.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;
using namespace lumerata::config;

namespace fs = std::filesystem;

namespace {

const std::string kMarch2009 = ConfigFileContent(Midnight(2009, 3, 1));

}  // namespace

TEST(ConfigOnWindows, CyrillicFoldersWithBackslashes) {
    TempDir dir;
    const fs::path folder = dir.folder() / PathFromUtf8("Мои документы\\Лумерата");
    fs::create_directories(folder);
    ASSERT_TRUE(SaveConfig(folder, Midnight(2009, 3, 1)));
    EXPECT_EQ(TempDir::read(folder / "prog.conf"), kMarch2009);
    EXPECT_EQ(LoadConfig(folder, kTestYear), StoredDate{Midnight(2009, 3, 1)});
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"prog.conf"});
}

TEST(ConfigOnWindows, AFileAnotherProgramWritesIsReportedNotRead) {
    TempDir dir;
    const std::filesystem::path path = dir.write("prog.conf", kMarch2009);
    OtherHandle writer(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.isOpen());
    EXPECT_EQ(LoadConfig(dir.folder(), kTestYear),
              (StoredDate{std::nullopt, LoadError::CannotOpen}));
    writer.close();
    EXPECT_EQ(LoadConfig(dir.folder(), kTestYear), StoredDate{Midnight(2009, 3, 1)});
}

// Started as "Лумерата\lumerata.exe" from the folder above it, the program finds prog.conf
// beside itself, relative to the current folder.
TEST(ConfigOnWindows, ARelativeExecutablePath) {
    TempDir dir;
    fs::create_directory(dir.path("Лумерата"));
    const fs::path previous = fs::current_path();
    fs::current_path(dir.folder());
    const fs::path appFolder = PathFromUtf8("Лумерата\\lumerata.exe").parent_path();
    EXPECT_TRUE(SaveConfig(appFolder, Midnight(2009, 3, 1)));
    EXPECT_EQ(LoadConfig(appFolder, kTestYear), StoredDate{Midnight(2009, 3, 1)});
    fs::current_path(previous);
    EXPECT_EQ(TempDir::read(dir.path("Лумерата\\prog.conf")), kMarch2009);
}
