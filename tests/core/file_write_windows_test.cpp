// Replacing a file's content where only Windows goes: a file another program holds open, hidden
// and read-only attributes, hard and symbolic links.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/file_read.h"
#include "core/file_write.h"
#include "tests/support/other_handle.h"
#include "tests/support/saved_contents.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

namespace fs = std::filesystem;

// A program that reads the file without letting it be deleted also keeps it from being
// replaced: the save fails, the old content stays, no temporary is left.
TEST(ReplaceFileContentOnWindows, SavingOverAFileAnotherProgramHoldsOpenFailsCleanly) {
    TempDir dir;
    const fs::path path = dir.write("saved.txt", kOldContent);
    OtherHandle reader(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_FALSE(ReplaceFileContent(path, kNewContent));
    reader.close();
    EXPECT_EQ(TempDir::read(path), kOldContent);
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}

struct AttributeCase {
    DWORD attributes;
    bool saved;
};

class ReplaceFileAttributes : public testing::TestWithParam<AttributeCase> {};

// A read-only file is read but never replaced; a hidden one is replaced and stays hidden.
TEST_P(ReplaceFileAttributes, ReadAlwaysSavedUnlessReadOnly) {
    const auto [attributes, saved] = GetParam();
    TempDir dir;
    const fs::path path = dir.write("saved.txt", kOldContent);
    ASSERT_TRUE(SetAttributes(path, attributes));
    EXPECT_EQ(ReadWholeFile(path, 1024), kOldContent);
    EXPECT_EQ(ReplaceFileContent(path, kNewContent), saved);
    EXPECT_EQ(TempDir::read(path), saved ? kNewContent : kOldContent);
    EXPECT_EQ(AttributesOf(path) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY), attributes);
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReplaceFileAttributes,
    testing::Values(AttributeCase{FILE_ATTRIBUTE_HIDDEN, true},
                    AttributeCase{FILE_ATTRIBUTE_READONLY, false},
                    AttributeCase{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false}));

// Renaming over a hard-linked file would cut the link: the file is written in place.
TEST(ReplaceFileContentOnWindows, AHardLinkedFileIsWrittenInPlace) {
    TempDir dir;
    const fs::path other = dir.write("backup.txt", kOldContent);
    std::error_code error;
    fs::create_hard_link(other, dir.path("saved.txt"), error);
    if (error) {
        GTEST_SKIP() << "no hard links here: " << error.message();
    }
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_EQ(TempDir::read(other), kNewContent);
    EXPECT_EQ(TempDir::read(dir.path("saved.txt")), kNewContent);
}

// Replacing a symbolic link would leave its target with the old content.
TEST(ReplaceFileContentOnWindows, ALinkKeepsLeadingToTheFileItReplaces) {
    TempDir dir;
    const fs::path real = dir.write("real.txt", kOldContent);
    std::error_code error;
    fs::create_symlink(real, dir.path("saved.txt"), error);
    if (error || !fs::is_symlink(dir.path("saved.txt"))) {
        GTEST_SKIP() << "no symbolic links here: " << error.message();
    }
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_TRUE(fs::is_symlink(dir.path("saved.txt")));
    EXPECT_EQ(TempDir::read(real), kNewContent);
    EXPECT_EQ(Entries(dir.folder()), (std::vector<std::string>{"real.txt", "saved.txt"}));
}
