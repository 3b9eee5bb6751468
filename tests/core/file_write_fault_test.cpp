// Replacing a file's content when the disk is full and when the program is killed halfway: the
// old content is never lost. Where a new file cannot take the old one's place, the file is written
// where it is, as a plain write does.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "core/file_write.h"
#include "tests/support/child_process.h"
#include "tests/support/saved_contents.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "saved.txt";

int Temporaries(const fs::path& folder) {
    int count = 0;
    for (const std::string& name : Entries(folder)) {
        count += name.rfind(std::string(kFileName) + ".tmp-", 0) == 0;
    }
    return count;
}

// A 64 KiB file system of its own, unmounted when the test ends.
class SmallDisk {
public:
    explicit SmallDisk(const fs::path& folder) : m_folder(folder) {
        fs::create_directory(folder);
        if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            m_refusal = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (m_refusal.empty()) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_refusal.empty(); }
    const std::string& refusal() const { return m_refusal; }

    // Writes until not one more byte fits.
    bool fill() const {
        const int fd = ::open((m_folder / "filler").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) {
            return false;
        }
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, "x", 1) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    fs::path m_folder;
    std::string m_refusal;
};

// 0 when the save reported its failure, as a child process exit code.
int SaveInChild(const fs::path& file, const std::string& content, rlim_t fileSizeLimit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{fileSizeLimit, fileSizeLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(ReplaceFileContent(file, content) ? 1 : 0);
    }
    return WaitForChild(child, kSmallJobDeadline).exitCode.value_or(-1);
}

}  // namespace

// On a full disk the new file cannot be written: the old one stays byte for byte, the user is
// told, and no temporary is left. Where mounting is refused, a file size limit stands in for the
// full disk.
TEST(SaveFault, AFullDiskKeepsTheOldFileAndReportsIt) {
    TempDir dir;
    const std::filesystem::path folder = dir.path("disk");
    const SmallDisk disk(folder);
    const fs::path file = folder / kFileName;
    if (disk.mounted()) {
        std::printf("Full disk: a 64 KiB tmpfs filled to the last byte\n");
        dir.write("disk/saved.txt", kOldContent);
        ASSERT_TRUE(disk.fill());
        EXPECT_FALSE(ReplaceFileContent(file, kNewContent));
        EXPECT_EQ(Entries(folder), (std::vector<std::string>{"filler", kFileName}));
    } else {
        std::printf(
            "Full disk: mounting a tmpfs was refused (%s); a 10-byte file size limit "
            "stands in for it\n",
            disk.refusal().c_str());
        dir.write("disk/saved.txt", kOldContent);
        EXPECT_EQ(SaveInChild(file, kNewContent, 10), 0);
        EXPECT_EQ(Entries(folder), std::vector<std::string>{kFileName});
    }
    EXPECT_EQ(TempDir::read(file), kOldContent);
}

// A child saves two contents in turn without end and is killed at random moments. After every kill
// the file holds one of the two whole contents and at most the one temporary of the save that was
// cut short is added; once those leftovers are old, the next successful save removes them.
TEST(SaveFault, KilledAtRandomMomentsTheFileIsAlwaysWhole) {
    constexpr int kKills = 300;
    TempDir dir;
    const fs::path& folder = dir.folder();
    const fs::path file = folder / kFileName;
    const std::string contents[] = {kOldContent, kNewContent};
    ASSERT_TRUE(ReplaceFileContent(file, contents[0]));

    std::mt19937 random(20090301);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int killedMidSave = 0;
    for (int round = 0; round < kKills; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            // The first save ends what an earlier kill left; only then may this one be killed.
            const char byte = 1;
            if (!ReplaceFileContent(file, contents[1]) || ::write(ready[1], &byte, 1) != 1) {
                ::_exit(1);
            }
            // Saves until killed; the file is judged, not the results.
            for (int i = 0;; ++i) {
                static_cast<void>(ReplaceFileContent(file, contents[i % 2]));
            }
        }
        ASSERT_GE(child, 0) << "fork failed";
        ::close(ready[1]);
        const bool firstSaved = ReadByteFromChild(ready[0], kSmallJobDeadline).has_value();
        ::close(ready[0]);
        if (firstSaved) {
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        }
        ::kill(child, SIGKILL);
        WaitForChild(child, kSmallJobDeadline);
        ASSERT_TRUE(firstSaved) << "round " << round << ": the first save failed or did not end";

        const std::string now = TempDir::read(file);
        ASSERT_TRUE(now == contents[0] || now == contents[1])
            << "after kill " << round << ": \"" << now << "\"";
        const int temporaries = Temporaries(folder);
        ASSERT_LE(temporaries - killedMidSave, 1) << "after kill " << round;
        killedMidSave = temporaries;
    }
    std::printf("%d kills, %d of them in the middle of a save\n", kKills, killedMidSave);
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const std::string& name : Entries(folder)) {
        fs::last_write_time(folder / name, hourAgo);
    }
    ASSERT_TRUE(ReplaceFileContent(file, contents[1]));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{kFileName});
    EXPECT_EQ(TempDir::read(file), contents[1]);
}

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;

struct Identity {
    ino_t inode;
    uid_t owner;
    gid_t group;
    nlink_t links;
    bool operator==(const Identity&) const = default;
};

Identity IdentityOf(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return {info.st_ino, info.st_uid, info.st_gid, info.st_nlink};
}

// The save as the other user, in a child process; 0 when it succeeded.
int SaveAsOtherUser(const fs::path& file, const std::string& content) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kOtherGroup) != 0 || ::setuid(kOtherUser) != 0) {
            ::_exit(3);
        }
        ::_exit(ReplaceFileContent(file, content) ? 0 : 1);
    }
    return WaitForChild(child, kSmallJobDeadline).exitCode.value_or(-1);
}

bool SetImmutable(const fs::path& folder, bool immutable, std::string& refusal) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (!done) {
        refusal = std::strerror(errno);
    }
    if (fd >= 0) {
        ::close(fd);
    }
    return done;
}

enum class Obstacle {
    ImmutableFolder,
    FolderNotWritableForTheUser,
    FileOfAnotherUser,
    SecondHardLink
};

struct InPlaceCase {
    const char* name;
    Obstacle obstacle;
};

void PrintTo(const InPlaceCase& c, std::ostream* out) {
    *out << c.name;
}

// A file in a folder of its own, holding its old content; the case puts its obstacle in the way of
// a new file taking the old one's place.
class SaveInPlace : public testing::TestWithParam<InPlaceCase> {
protected:
    void SetUp() override {
        m_folder = m_dir.path("app");
        m_file = m_dir.write("app/saved.txt", kOldContent);
    }
    void TearDown() override {
        std::string ignored;
        if (m_immutable) {
            SetImmutable(m_folder, false, ignored);
        }
        ::chmod(m_folder.c_str(), 0755);
    }

    TempDir m_dir;
    fs::path m_folder;
    fs::path m_file;
    bool m_immutable = false;
};

}  // namespace

// Each ends with the new content in the same file, reported as saved, its owner, group and links
// kept, and nothing else left in the folder.
TEST_P(SaveInPlace, WritesTheNewDateIntoTheSameFile) {
    const bool root = ::geteuid() == 0;
    bool asOtherUser = false;
    switch (GetParam().obstacle) {
        case Obstacle::ImmutableFolder: {
            std::string refusal;
            m_immutable = SetImmutable(m_folder, true, refusal);
            if (!m_immutable) {
                GTEST_SKIP() << "the immutable flag cannot be set here (it needs root and a file "
                                "system that has it): "
                             << refusal;
            }
            break;
        }
        case Obstacle::FolderNotWritableForTheUser:
            if (root) {
                // root writes any folder; the user who owns the file does not.
                ASSERT_EQ(::chown(m_file.c_str(), kOtherUser, kOtherGroup), 0);
                ASSERT_EQ(::chmod(m_dir.folder().c_str(), 0755), 0);
                asOtherUser = true;
            }
            ASSERT_EQ(::chmod(m_folder.c_str(), 0555), 0);
            break;
        case Obstacle::FileOfAnotherUser:
            if (!root) {
                GTEST_SKIP() << "only root can give a file to another user";
            }
            ASSERT_EQ(::chown(m_file.c_str(), kOtherUser, kOtherGroup), 0);
            break;
        case Obstacle::SecondHardLink:
            ASSERT_EQ(::link(m_file.c_str(), m_dir.path("app/link.txt").c_str()), 0);
            break;
    }
    const Identity before = IdentityOf(m_file);
    const std::vector<std::string> entries = Entries(m_folder);

    if (asOtherUser) {
        EXPECT_EQ(SaveAsOtherUser(m_file, kNewContent), 0);
    } else {
        EXPECT_TRUE(ReplaceFileContent(m_file, kNewContent));
    }

    EXPECT_EQ(TempDir::read(m_file), kNewContent);
    EXPECT_TRUE(IdentityOf(m_file) == before);
    EXPECT_EQ(Entries(m_folder), entries);
    if (GetParam().obstacle == Obstacle::SecondHardLink) {
        EXPECT_EQ(TempDir::read(m_dir.path("app/link.txt")), kNewContent);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NoNewFileCanTakeItsPlace, SaveInPlace,
    testing::Values(InPlaceCase{"ImmutableFolder", Obstacle::ImmutableFolder},
                    InPlaceCase{"FolderNotWritableForTheUser",
                                Obstacle::FolderNotWritableForTheUser},
                    InPlaceCase{"FileOfAnotherUser", Obstacle::FileOfAnotherUser},
                    InPlaceCase{"SecondHardLink", Obstacle::SecondHardLink}),
    [](const testing::TestParamInfo<InPlaceCase>& row) { return std::string{row.param.name}; });
