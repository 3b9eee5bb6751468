#include "config/config_file.h"

#include <gtest/gtest.h>

#include "tests/support/dates.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;
using namespace lumerata::config;

namespace {

constexpr std::optional<LoadError> kNoError;
constexpr std::optional<LoadError> kBadDate = LoadError::BadDate;
const StoredDate kNone{};
const StoredDate kNoneBadDate{std::nullopt, LoadError::BadDate};

struct KeyLineRow {
    std::string line;
    std::optional<CalendarDate> date;
    std::optional<LoadError> error;
};

void PrintTo(const KeyLineRow& row, std::ostream* out) {
    *out << '"' << row.line << '"';
}

class KeyLines : public testing::TestWithParam<KeyLineRow> {};

}  // namespace

TEST_P(KeyLines, ReadAsTheOnlyLineOfAFile) {
    const KeyLineRow& row = GetParam();
    const StoredDate read = ReadConfigText("параметр LASTMDAY \r\n" + row.line + "\r\n", kTestYear);
    EXPECT_EQ(read.lastPeriodStart, row.date ? MidnightOf(*row.date) : std::nullopt);
    EXPECT_EQ(read.error, row.error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeyLines,
    testing::Values(KeyLineRow{"lastmday: 1/3/09", CalendarDate{2009, 3, 1}, kNoError},
                    KeyLineRow{"  LASTMDAY:15/05/2008\t", CalendarDate{2008, 5, 15}, kNoError},
                    KeyLineRow{"LASTMDAY: 15 / 05 / 2008", CalendarDate{2008, 5, 15}, kNoError},
                    KeyLineRow{"LASTMDAY:15/05", CalendarDate{2025, 5, 15}, kNoError},
                    KeyLineRow{"LASTMDAY:15/05/", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:15.05.2008", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:31/02/2008", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:29/02/2009", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:29/02/2008", CalendarDate{2008, 2, 29}, kNoError},
                    KeyLineRow{"LASTMDAY:15/05/2008 12:00", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:05/04/2008", CalendarDate{2008, 4, 5}, kNoError},
                    KeyLineRow{"LASTMDAY:2008/05/15", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:\t15/05/2008", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY 15/05/2008", std::nullopt, kNoError},
                    KeyLineRow{"LASTMDAY=15/05/2008", std::nullopt, kNoError},
                    KeyLineRow{"LASTMDAYS:15/05/2008", CalendarDate{2008, 5, 15}, kNoError},
                    KeyLineRow{"LASTMDAY:15/05/2008/", CalendarDate{2008, 5, 15}, kNoError},
                    KeyLineRow{"LASTMDAY:", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:1/1/20081", std::nullopt, kBadDate},
                    KeyLineRow{"LASTMDAY:1/1/00008", CalendarDate{8, 1, 1}, kNoError},
                    KeyLineRow{"LASTMDAY:01/01/0800", CalendarDate{800, 1, 1}, kNoError},
                    KeyLineRow{"LASTMDAY:01/01/008", CalendarDate{8, 1, 1}, kNoError},
                    KeyLineRow{"LASTMDAY:01/01/000", std::nullopt, kBadDate}));

TEST(ParseConfigDate, TwoDigitYearsFallInTheHundredYearsFrom50YearsBack) {
    for (const auto& [text, year] : std::vector<std::pair<const char*, int>>{{"1/1/75", 1975},
                                                                             {"1/1/99", 1999},
                                                                             {"1/1/00", 2000},
                                                                             {"1/1/74", 2074},
                                                                             {"1/1/8", 2008},
                                                                             {"1/1/08", 2008},
                                                                             {"1/1/0075", 75}}) {
        const auto date = ParseConfigDate(text, 2025);
        ASSERT_TRUE(date) << text;
        EXPECT_EQ(CalendarDateOf(*date).year, year) << text;
    }
    EXPECT_EQ(ParseConfigDate("1/1/49", 2099), Midnight(2049, 1, 1));
    EXPECT_EQ(ParseConfigDate("1/1/48", 2099), Midnight(2148, 1, 1));
}

TEST(ReadConfigText, TheFirstKeyLineDecidesEvenWhenItIsBad) {
    EXPECT_EQ(ReadConfigText("LASTMDAY:31/02/2008\nLASTMDAY:01/03/2009\n", kTestYear),
              kNoneBadDate);
    EXPECT_EQ(ReadConfigText("LASTMDAY:01/03/2009\nLASTMDAY:31/02/2008\n", kTestYear),
              StoredDate{Midnight(2009, 3, 1)});
}

TEST(ReadConfigText, LineEndsNulAndFilesWithoutAKey) {
    for (const char* text :
         {"x\nLASTMDAY:01/03/2009\n", "x\rLASTMDAY:01/03/2009\r", "x\r\nLASTMDAY:01/03/2009"}) {
        EXPECT_EQ(ReadConfigText(text, kTestYear), StoredDate{Midnight(2009, 3, 1)}) << text;
    }
    const std::string afterNul("x\n\0LASTMDAY:01/03/2009\n", 23);
    EXPECT_EQ(ReadConfigText(afterNul, kTestYear), kNone);
    EXPECT_EQ(ReadConfigText("", kTestYear), kNone);
    EXPECT_EQ(ReadConfigText("параметр LASTMDAY \r\n", kTestYear), kNone);
}

TEST(LoadConfig, FileCasesAndTheirErrors) {
    TempDir dir;
    EXPECT_EQ(LoadConfig(dir.folder(), kTestYear), kNone);  // no file
    std::filesystem::create_directory(dir.path("prog.conf"));
    EXPECT_EQ(LoadConfig(dir.folder(), kTestYear), kNone);  // a folder is no file

    TempDir other;
    other.write("prog.conf", "LASTMDAY:01/03/2009\r\n");
    std::filesystem::permissions(other.path("prog.conf"), std::filesystem::perms::owner_read);
    EXPECT_EQ(LoadConfig(other.folder(), kTestYear), StoredDate{Midnight(2009, 3, 1)});
}

// Started by its bare file name, the program has the current folder as its own.
TEST(LoadConfig, ABareExecutableNameMeansTheCurrentFolder) {
    TempDir dir;
    dir.write("prog.conf", "LASTMDAY:01/03/2009\r\n");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.folder());
    const std::filesystem::path appFolder = std::filesystem::path("lumerata.exe").parent_path();
    const StoredDate loaded = LoadConfig(appFolder, kTestYear);
    const bool saved = SaveConfig(appFolder, Midnight(2008, 5, 15));
    std::filesystem::current_path(previous);
    EXPECT_EQ(loaded, StoredDate{Midnight(2009, 3, 1)});
    EXPECT_TRUE(saved);
    EXPECT_EQ(TempDir::read(dir.path("prog.conf")), ConfigFileContent(Midnight(2008, 5, 15)));
}

// Lines far longer than a piece of the file read at once, built so that a reader that keeps only
// part of a line would give another answer. Read from a file and from memory alike.
TEST(LoadConfig, LongLinesGiveWhatTheirTextSays) {
    const std::string many(200'000, ' ');
    const std::string zeros(200'000, '0');
    const std::string tabs(200'000, '\t');
    const StoredDate march{Midnight(2009, 3, 1)};
    const std::vector<std::pair<std::string, StoredDate>> rows = {
        {many + "LASTMDAY:01/03/2009", march},
        {std::string(200'000, 'x') + "\r\nLASTMDAY:01/03/2009", march},
        {"LASTMDAY" + std::string(200'000, 'x') + ":01/03/2009", march},
        {"LASTMDAY" + std::string(200'000, 'x'), kNone},
        {"LASTMDAY:" + zeros + "1/" + zeros + "3/" + zeros + "2009", march},
        {"LASTMDAY:01/03/" + zeros + "9", StoredDate{Midnight(9, 3, 1)}},
        {"LASTMDAY:" + many + "01" + many + "/03/2009" + many + "/" + many, march},
        {"LASTMDAY:01/03/2009" + tabs + many + tabs, march},
        {"LASTMDAY:01/03/2009" + tabs + "x", kNoneBadDate},
        {"LASTMDAY:01" + many + "\t/03/2009", kNoneBadDate},
        {"LASTMDAY:01/03/2009" + many + "1", kNoneBadDate},
        {"LASTMDAY:1" + zeros + "/03/2009", kNoneBadDate},
        {"LASTMDAY:01/03/2009" + std::string(200'000, '/'), kNoneBadDate},
    };
    for (const auto& [line, expected] : rows) {
        const std::string content = "параметр LASTMDAY \r\n" + line + "\r\nLASTMDAY:02/02/2002\r\n";
        TempDir dir;
        dir.write("prog.conf", content);
        EXPECT_EQ(LoadConfig(dir.folder(), kTestYear), expected) << line.substr(0, 40);
        EXPECT_EQ(ReadConfigText(content, kTestYear), expected) << line.substr(0, 40);
    }
}
