// Replacing a file's content where only POSIX systems go: a FIFO in its place, permissions and
// symbolic links kept, and a write that fails halfway.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "tests/support/child_process.h"
#include "tests/support/saved_contents.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

namespace fs = std::filesystem;

TEST(ReplaceFileContentOnPosix, AFifoInItsPlaceFails) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("saved.txt").c_str(), 0644), 0);
    EXPECT_FALSE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_EQ(Entries(dir.folder()), std::vector<std::string>{"saved.txt"});
}

TEST(ReplaceFileContentOnPosix, KeepsPermissionsAndFollowsALink) {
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

TEST(ReplaceFileContentOnPosix, AFailedWriteLeavesTheOldFileAndNoTemporary) {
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

// A plain open follows a link whose target does not exist yet and creates that target.
TEST(ReplaceFileContentOnPosix, ADanglingLinkIsWrittenThroughToItsTarget) {
    TempDir dir;
    fs::create_symlink(dir.path("real.txt"), dir.path("saved.txt"));
    ASSERT_TRUE(ReplaceFileContent(dir.path("saved.txt"), kNewContent));
    EXPECT_TRUE(fs::is_symlink(dir.path("saved.txt")));
    EXPECT_EQ(TempDir::read(dir.path("real.txt")), kNewContent);
    EXPECT_EQ(Entries(dir.folder()), (std::vector<std::string>{"real.txt", "saved.txt"}));
}
