// prog.conf where only POSIX systems go: a FIFO in its place.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "config/config_file.h"
#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;
using namespace lumerata::config;

TEST(LoadConfigOnPosix, AFileThatCannotBeOpenedIsReportedNeverWaitedFor) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("prog.conf").c_str(), 0644), 0);
    EXPECT_EQ(LoadConfig(dir.folder(), kTestYear),
              (StoredDate{std::nullopt, LoadError::CannotOpen}));
}
