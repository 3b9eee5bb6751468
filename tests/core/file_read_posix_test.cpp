// Reading files where only POSIX systems go: FIFOs, sockets and devices at a file's path.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "core/file_read.h"
#include "tests/support/read_limit.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

namespace {

// A listening UNIX socket bound at the path: opening it as a file fails at once.
int BindSocket(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

}  // namespace

TEST(ReadWholeFileOnPosix, AFifoASocketOrADeviceIsNotRead) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0644), 0);
    const int socket = BindSocket(dir.path("socket"));
    // A blocking open of the FIFO would wait forever for a writer.
    EXPECT_FALSE(ReadWholeFile(dir.path("fifo"), kTestReadLimit));
    EXPECT_FALSE(ReadWholeFile(dir.path("socket"), kTestReadLimit));
    EXPECT_FALSE(ReadWholeFile("/dev/zero", kTestReadLimit));
    ::close(socket);
}

TEST(FileExistsOnPosix, AFifoExists) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("fifo").c_str(), 0644), 0);
    EXPECT_TRUE(FileExists(dir.path("fifo")));
}
