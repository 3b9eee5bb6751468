// Replacing a file's content: whatever stands at the path and whatever fails, the file holds its
// old content or its new one, and no temporary of the save is left behind.

#include "core/file_write.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/saved_contents.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

namespace fs = std::filesystem;

TEST(ReplaceFileContent, AReadOnlyFileIsKeptAndTheFailureReported) {
    TempDir dir;
    const fs::path path = dir.write("saved.txt", kOldContent);
    // Root could write it on POSIX; the save must refuse all the same.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(ReplaceFileContent(path, kNewContent));
    EXPECT_EQ(TempDir::read(path), kOldContent);
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}

TEST(ReplaceFileContent, AFolderInItsPlaceFails) {
    TempDir dir;
    ASSERT_TRUE(fs::create_directory(dir.path("saved.txt")));
    EXPECT_FALSE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}

// Only temporaries of our own name that a save left long ago go; a fresh one may belong to a
// second copy of the program saving at this moment.
TEST(ReplaceFileContent, RemovesOnlyOldTemporariesOfItsOwn) {
    TempDir dir;
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // XYZ789 is not one of ours: our suffixes are lower case (and on Windows, where names ignore
    // case, an ABC123 would be the same file as abc123).
    for (const char* old : {"saved.txt.tmp-abc123", "saved.txt.tmp-abc1234", "saved.txt.tmp-XYZ789",
                            "saved.txt.other"}) {
        fs::last_write_time(dir.write(old, "half"), hourAgo);
    }
    dir.write("saved.txt.tmp-def456", "fresh");
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_EQ(Entries(dir.folder()),
              (std::vector<std::string>{"saved.txt", "saved.txt.other", "saved.txt.tmp-XYZ789",
                                        "saved.txt.tmp-abc1234", "saved.txt.tmp-def456"}));
    EXPECT_EQ(TempDir::read(dir.path("saved.txt.tmp-def456")), "fresh");
}
