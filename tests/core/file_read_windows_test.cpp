// Reading files the way only Windows allows: Cyrillic folders written with backslashes, files
// another program holds open, hidden and read-only files, the null device.

#include <gtest/gtest.h>

#include "core/file_read.h"
#include "tests/support/other_handle.h"
#include "tests/support/read_limit.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

TEST(ReadWholeFileOnWindows, CyrillicFoldersWithBackslashes) {
    TempDir dir;
    const std::filesystem::path path =
        dir.write("Мои документы\\Лумерата\\Data\\Text\\mom7.txt", "7\r\n");
    const std::filesystem::path asWritten =
        dir.folder() / PathFromUtf8("Мои документы\\Лумерата\\Data\\Text\\mom7.txt");
    EXPECT_TRUE(FileExists(asWritten));
    EXPECT_EQ(ReadWholeFile(asWritten, kTestReadLimit), "7\r\n");
    EXPECT_EQ(ReadWholeFile(path, kTestReadLimit), "7\r\n");
    EXPECT_FALSE(FileExists(dir.path("Мои документы\\Лумерата")));
}

// Others may read while the program reads, but no one may be writing.
TEST(ReadWholeFileOnWindows, AFileAnotherProgramWritesIsNotRead) {
    TempDir dir;
    const std::filesystem::path path = dir.write("mom7.txt", "text");
    {
        OtherHandle writer(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(writer.isOpen());
        EXPECT_FALSE(ReadWholeFile(path, kTestReadLimit));
    }
    OtherHandle reader(path, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(ReadWholeFile(path, kTestReadLimit), "text");
}

TEST(ReadWholeFileOnWindows, HiddenAndReadOnlyFilesAreRead) {
    TempDir dir;
    const std::pair<const char*, DWORD> files[] = {
        {"hidden", FILE_ATTRIBUTE_HIDDEN},
        {"read-only", FILE_ATTRIBUTE_READONLY},
        {"both", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY}};
    for (const auto& [name, attributes] : files) {
        const std::filesystem::path path = dir.write(name, "content");
        ASSERT_TRUE(SetAttributes(path, attributes));
        EXPECT_TRUE(FileExists(path)) << name;
        EXPECT_EQ(ReadWholeFile(path, kTestReadLimit), "content") << name;
    }
}

// The null device answers to its name in every folder.
TEST(ReadWholeFileOnWindows, TheNullDeviceIsNotRead) {
    TempDir dir;
    EXPECT_FALSE(ReadWholeFile("NUL", kTestReadLimit));
    EXPECT_FALSE(ReadWholeFile(dir.path("NUL"), kTestReadLimit));
}
