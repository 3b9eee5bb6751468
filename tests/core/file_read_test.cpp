#include "core/file_read.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/read_limit.h"
#include "tests/support/temp_dir.h"

using namespace lumerata;

TEST(ReadWholeFile, ReadsEveryByte) {
    TempDir dir;
    const std::string content("a\0b\r\n\xff", 6);
    EXPECT_EQ(ReadWholeFile(dir.write("f", content), kTestReadLimit), content);
    EXPECT_EQ(ReadWholeFile(dir.write("empty", ""), kTestReadLimit), "");
}

TEST(ReadWholeFile, OnlyARegularFileIsRead) {
    TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    EXPECT_FALSE(ReadWholeFile(dir.path("missing"), kTestReadLimit));
    EXPECT_FALSE(ReadWholeFile(dir.path("folder"), kTestReadLimit));
}

TEST(ReadWholeFile, AFileOverTheLimitIsNotRead) {
    TempDir dir;
    const std::filesystem::path path = dir.write("f", "12345");
    EXPECT_EQ(ReadWholeFile(path, 5), "12345");
    EXPECT_FALSE(ReadWholeFile(path, 4));
}

TEST(ReadInPieces, GivesEveryByteUntilAskedToStop) {
    TempDir dir;
    const std::string content(200'000, 'x');
    const std::filesystem::path path = dir.write("f", content);
    std::string read;
    int pieces = 0;
    EXPECT_TRUE(ReadInPieces(path, [&](std::string_view piece) {
        read += piece;
        return ++pieces > 0;
    }));
    EXPECT_EQ(read, content);
    EXPECT_GT(pieces, 1);

    pieces = 0;
    EXPECT_TRUE(ReadInPieces(path, [&](std::string_view) { return ++pieces < 2; }));
    EXPECT_EQ(pieces, 2);
    EXPECT_FALSE(ReadInPieces(dir.path("missing"), [](std::string_view) { return true; }));
    EXPECT_FALSE(ReadInPieces(dir.folder(), [](std::string_view) { return true; }));
}

TEST(FileExists, AnythingButAFolder) {
    TempDir dir;
    std::filesystem::create_directory(dir.path("folder"));
    EXPECT_TRUE(FileExists(dir.write("f", "x")));
    EXPECT_FALSE(FileExists(dir.path("folder")));
    EXPECT_FALSE(FileExists(dir.path("missing")));
}

struct SplitRow {
    const char* text;
    std::vector<std::string_view> lines;
};

class SplitLinesTable : public testing::TestWithParam<SplitRow> {};

TEST_P(SplitLinesTable, EachKindOfBreakEndsOneLine) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLinesTable,
    testing::Values(SplitRow{"a\r\nb\r\n", {"a", "b"}}, SplitRow{"a\nb\n", {"a", "b"}},
                    SplitRow{"a\rb\r", {"a", "b"}}, SplitRow{"a\n\rb", {"a", "", "b"}},
                    SplitRow{"a\r\n\r\nb", {"a", "", "b"}}, SplitRow{"last", {"last"}},
                    SplitRow{"", {}}, SplitRow{"\n", {""}}));
