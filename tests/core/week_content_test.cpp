#include "core/week_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/u16_text.h"

using namespace lumerata;

struct FolderRow {
    const char* executable;  // as the system names the running program
    const char* picture;     // week 7's picture, in the same spelling
};

class ExecutableFolderTable : public testing::TestWithParam<FolderRow> {};

// The week's files sit under the executable's own folder; a bare name is in the current folder.
TEST_P(ExecutableFolderTable, WeekFilesSitBesideTheExecutable) {
    const FolderRow row = GetParam();
    const std::filesystem::path folder = PathFromUtf8(row.executable).parent_path();
    const WeekPaths seven = WeekFilePaths(folder, 7);
    // Compared as spelt, so that a doubled or missing separator shows.
    EXPECT_EQ(seven.picture.native(), PathFromUtf8(row.picture).native());
    EXPECT_EQ(seven.picture2x.native(), (folder / "Data" / "Img" / "7@2x.jpg").native());
    EXPECT_EQ(seven.mother.native(), (folder / "Data" / "Text" / "mom7.txt").native());
    EXPECT_EQ(seven.baby.native(), (folder / "Data" / "Text" / "baby7.txt").native());
}

const FolderRow kExecutableNames[] = {
#ifdef _WIN32
    {R"(C:\Program Files\Лумерата\lumerata.exe)", R"(C:\Program Files\Лумерата\Data\Img\7.jpg)"},
    {R"(D:\lumerata.exe)", R"(D:\Data\Img\7.jpg)"},
    {R"(\\server\share\lumerata.exe)", R"(\\server\share\Data\Img\7.jpg)"},
    // Drive-relative: the current folder of drive C.
    {"C:lumerata.exe", R"(C:Data\Img\7.jpg)"},
    {"lumerata.exe", R"(Data\Img\7.jpg)"},
#else
    {"/home/anna/Лумерата/lumerata", "/home/anna/Лумерата/Data/Img/7.jpg"},
    {"/lumerata", "/Data/Img/7.jpg"},
    // A colon and a backslash are ordinary characters here.
    {"/opt/a:b/lumerata", "/opt/a:b/Data/Img/7.jpg"},
    {R"(/opt/a\b/lumerata)", R"(/opt/a\b/Data/Img/7.jpg)"},
    {"lumerata", "Data/Img/7.jpg"},
#endif
};

INSTANTIATE_TEST_SUITE_P(Names, ExecutableFolderTable, testing::ValuesIn(kExecutableNames));

struct TextRow {
    std::string bytes;
    std::u16string shown;
};

class WeekTextTable : public testing::TestWithParam<TextRow> {};

TEST_P(WeekTextTable, LineBreaksBecomeOneBreakAndBytesAreWindows1251) {
    EXPECT_EQ(testsupport::DecodeToU16(GetParam().bytes), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WeekTextTable,
    testing::Values(TextRow{"a\r\nb\r\n", u"a\nb\n"}, TextRow{"a\nb\n", u"a\nb\n"},
                    TextRow{"a\rb\r", u"a\nb\n"}, TextRow{"a\n\rb", u"a\n\nb"},
                    TextRow{"\xcc\xe0\xec\xe0 \xb9 1", u"Мама № 1"},
                    TextRow{std::string("x\0y", 3), std::u16string(u"x\0y", 3)}, TextRow{"", u""}));

// A file name read back by the rule that writes it, and only a name that rule writes.
TEST(WeekFileOf, ReadsBackOnlyTheNamesTheRuleWrites) {
    const std::vector<std::pair<std::string_view, WeekFile>> names{
        {"1.jpg", {1, WeekFileKind::Picture}},        {"43.jpg", {43, WeekFileKind::Picture}},
        {"12@2x.jpg", {12, WeekFileKind::Picture2x}}, {"mom12.txt", {12, WeekFileKind::Mother}},
        {"baby7.txt", {7, WeekFileKind::Baby}},
    };
    for (const auto& [name, file] : names) {
        EXPECT_EQ(WeekFileOf(name), file) << name;
        const WeekPaths paths = WeekFilePaths({}, file.week);
        const auto written = file.kind == WeekFileKind::Picture     ? paths.picture
                             : file.kind == WeekFileKind::Picture2x ? paths.picture2x
                             : file.kind == WeekFileKind::Mother    ? paths.mother
                                                                    : paths.baby;
        EXPECT_EQ(written.filename().string(), name);
    }
    for (const std::string_view other :
         {"mom-3.txt", "mom+3.txt", "mom03.txt", "012.jpg", "mom0.txt", "0.jpg", "mom.txt",
          "mom12.tsv", "mom1x.txt", "mom 3.txt", "mom3.TXT", "Mom3.txt", "12@3x.jpg", "12.jpeg",
          "x12.jpg", "12.jpg.txt", "Img/12.jpg", "mom99999999999.txt", ""}) {
        EXPECT_FALSE(WeekFileOf(other)) << other;
    }
}

TEST(LoadWeekText, EmptyFileIsAnEmptyTextNotAFailure) {
    TempDir dir;
    EXPECT_EQ(testsupport::LoadToU16(dir.write("mom1.txt", "")), u"");
    EXPECT_FALSE(testsupport::LoadToU16(dir.path("missing.txt")));
}

TEST(LoadWeekText, ATextTooLargeForTheBoxFails) {
    TempDir dir;
    const std::filesystem::path path = dir.write("big.txt", "");
    std::filesystem::resize_file(path, kMaxWeekTextBytes + 1);
    EXPECT_FALSE(testsupport::LoadToU16(path));
    std::filesystem::resize_file(path, kMaxWeekTextBytes);
    const auto text = testsupport::LoadToU16(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), kMaxWeekTextBytes);
}

// The same valid JPEG under each name: only the name chooses the decoder.
TEST(LoadWeekPicture, OnlyTheNameChoosesTheDecoder) {
    const struct {
        const char* name;
        bool decoded;
    } cases[] = {
        {"5.jpg", true}, {"5.JPG", true},      {"5.Jpeg", true},
        {".jpg", true},  {"5.png", false},     {"jpg", false},
        {"5", false},    {"5.jpg.png", false}, {"Data.jpg/5", false},
    };
    TempDir dir;
    const std::string jpeg = TempDir::read(LUMERATA_FIXTURES "/baseline.jpg");
    for (const auto& row : cases) {
        EXPECT_EQ(LoadWeekPicture(dir.write(row.name, jpeg), {}).has_value(), row.decoded)
            << row.name;
    }
    EXPECT_FALSE(LoadWeekPicture(dir.path("6.jpg"), {}));
}
