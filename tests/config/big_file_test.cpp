// prog.conf with a line far longer than anything the program writes, written out byte for byte
// so that every byte of it is read: the file gives what the same short line gives, and the reading
// holds none of the long line in memory.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/config_file.h"
#include "tests/support/dates.h"
#include "tests/support/peak_memory.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;
using namespace lumerata::config;

namespace {

// Eight times the memory a reading may take: a reader that held the line could not pass.
constexpr long long kLongLineBytes = 8 * kMemoryAllowance;

// prog.conf of start, kLongLineBytes of filler and end, written a piece at a time so that the
// test itself never holds the line either.
void WriteLongLineConfig(const TempDir& dir, const std::string& start, char filler,
                         const std::string& end) {
    std::ofstream out(dir.path("prog.conf"), std::ios::binary);
    out << start;
    const std::string piece(static_cast<std::size_t>(kMiB), filler);
    for (long long written = 0; written < kLongLineBytes; written += kMiB) {
        out << piece;
    }
    out << end;
}

struct LongLine {
    const char* name;
    std::string start;
    char filler;
    std::string end;
};

void PrintTo(const LongLine& row, std::ostream* out) {
    *out << row.name;
}

class LongLines : public testing::TestWithParam<LongLine> {};

}  // namespace

TEST_P(LongLines, GiveTheDateInLittleMemory) {
    const LongLine& row = GetParam();
    TempDir dir;
    WriteLongLineConfig(dir, row.start, row.filler, row.end);
    const long long idle = PeakMemoryOf([] { return true; });
    const long long peak = PeakMemoryOf(
        [&dir] { return LoadConfig(dir.folder(), kTestYear) == StoredDate{Midnight(2009, 3, 1)}; });
    ASSERT_GT(peak, 0) << "the reading gave another date, or ran out of memory";
    EXPECT_LT(peak, idle + kMemoryAllowance) << "line of " << kLongLineBytes << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Huge, LongLines,
                         testing::Values(LongLine{"a line without the key before the date line", "",
                                                  'x', "\r\nLASTMDAY:01/03/2009\r\n"},
                                         LongLine{"the date line running on in blanks",
                                                  "LASTMDAY:01/03/2009", ' ', "\r\n"}));
