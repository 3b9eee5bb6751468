// Replacing a file's content: whatever stands at the path and whatever fails, the file holds its
// old content or its new one, and no temporary of the save is left behind.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/child_process.h"
#endif

#include "core/file_write.h"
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

TEST(ReplaceFileContent, AFolderOrAPipeInItsPlaceFails) {
    std::vector<std::function<bool(const fs::path&)>> makers = {
        [](const fs::path& path) { return fs::create_directory(path); }};
#ifndef _WIN32
    makers.push_back([](const fs::path& path) { return ::mkfifo(path.c_str(), 0644) == 0; });
#endif
    for (const auto& make : makers) {
        TempDir dir;
        ASSERT_TRUE(make(dir.path("saved.txt")));
        EXPECT_FALSE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
        EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
    }
}

#ifndef _WIN32
TEST(ReplaceFileContent, KeepsPermissionsAndFollowsALink) {
    TempDir dir;
    const fs::path real = dir.write("real.txt", kOldContent);
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, dir.path("saved.txt"));
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_TRUE(fs::is_symlink(dir.path("saved.txt")));
    EXPECT_EQ(TempDir::read(real), kNewContent);
    struct stat info {};
    ::stat(real.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(ReplaceFileContent, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const fs::path path = dir.write("saved.txt", kOldContent);
    // A child with a 10-byte file size limit: the write fails with EFBIG halfway.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = ReplaceFileContent(path, kNewContent);
        ::_exit(saved ? 1 : 0);
    }
    EXPECT_EQ(WaitForChild(child, kSmallJobDeadline).exitCode, 0);
    EXPECT_EQ(TempDir::read(path), kOldContent);
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}
#endif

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

#ifndef _WIN32
// A plain open follows a link whose target does not exist yet and creates that target.
TEST(ReplaceFileContent, ADanglingLinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_symlink(dir.path("real.txt"), dir.path("saved.txt"));
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_TRUE(fs::is_symlink(dir.path("saved.txt")));
    EXPECT_EQ(TempDir::read(dir.path("real.txt")), kNewContent);
    EXPECT_EQ(Entries(dir.folder()), (std::vector<std::string>{"real.txt", "saved.txt"}));
}
#endif
