// A week's picture and text far larger than the program takes, made sparse so that they take no
// disk: each load fails on the file's size before a byte of it is read, so the memory it takes
// stays far below the file's size.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/week_content.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_dir.h"
#include "tests/support/u16_text.h"

using namespace lumerata;

namespace {

constexpr std::uintmax_t kHugeFileBytes = 3ull << 30;

std::filesystem::path WriteHuge(const TempDir& dir, std::string_view name, std::string_view start) {
    const std::filesystem::path path = dir.write(name, start);
    std::filesystem::resize_file(path, kHugeFileBytes);
    return path;
}

}  // namespace

// The measure itself, on a case whose answer is known: a child that touches 128 MiB, give or
// take the few pages of the child's own that are never touched.
TEST(BigFile, PeakMemoryOfAChildIsMeasured) {
    const long long idle = PeakMemoryOf([] { return true; });
    ASSERT_GT(idle, 0);
    const long long block = 128 * kMiB;
    const long long touched = PeakMemoryOf([block] {
        std::vector<char> bytes(static_cast<std::size_t>(block));
        std::memset(bytes.data(), 1, bytes.size());
        return bytes[bytes.size() / 2] == 1;
    });
    EXPECT_GT(touched, idle + block - kMiB);
    EXPECT_LT(touched, idle + block + kMemoryAllowance);
}

struct HugeWeekFile {
    const char* name;
    // Writes the file into the folder and loads it: true when the load failed, as it must.
    std::function<bool(const TempDir&)> isRefused;
};

void PrintTo(const HugeWeekFile& row, std::ostream* out) {
    *out << row.name;
}

class HugeWeekFiles : public testing::TestWithParam<HugeWeekFile> {};

TEST_P(HugeWeekFiles, AreRefusedUnread) {
    TempDir dir;
    const long long idle = PeakMemoryOf([] { return true; });
    const long long peak = PeakMemoryOf([&] { return GetParam().isRefused(dir); });
    ASSERT_GT(peak, 0) << "the load did not fail, or ran out of memory";
    EXPECT_LT(peak, idle + kMemoryAllowance) << "file of " << kHugeFileBytes << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Sparse, HugeWeekFiles,
                         testing::Values(HugeWeekFile{"picture",
                                                      [](const TempDir& dir) {
                                                          const auto path = WriteHuge(
                                                              dir, "1.jpg",
                                                              TempDir::read(LUMERATA_FIXTURES
                                                                            "/baseline.jpg"));
                                                          return !LoadWeekPicture(path, {});
                                                      }},
                                         HugeWeekFile{"text", [](const TempDir& dir) {
                                                          return !testsupport::LoadToU16(
                                                              WriteHuge(dir, "mom1.txt", "Мама"));
                                                      }}));
