#include "tools/tsv/tsv.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

using namespace tsv;

namespace {

constexpr std::string_view kHeader = "week\tnote";

struct ParseCase {
    const char* name;
    std::string_view text;
    std::vector<TableRow> rows;
    std::vector<int> errorLines;
};

}  // namespace

// Every reader of a table checks its header and its rows' field counts and numbers its lines the
// same way; the line of a row counts the header and every blank line, whatever the line ends are.
TEST(Tsv, RowsAfterTheHeaderWithTheirLines) {
    const std::vector<ParseCase> cases{
        {"rows", "week\tnote\n1\ta\n2\tb\n", {{2, {"1", "a"}}, {3, {"2", "b"}}}, {}},
        {"blank lines, CR LF, no last break",
         "week\tnote\r\n\r\n1\ta\r\n\n2\t",
         {{3, {"1", "a"}}, {5, {"2", ""}}},
         {}},
        {"fields kept as they are",
         "week\tnote\n 1 \t\n\t a\n",
         {{2, {" 1 ", ""}}, {3, {"", " a"}}},
         {}},
        {"a short row and a long row left out",
         "week\tnote\n1\n2\tb\n3\tc\td\n\t\t\n",
         {{3, {"2", "b"}}},
         {2, 4, 5}},
        {"header only", "week\tnote\n", {}, {}},
        {"empty file", "", {}, {1}},
        {"another header", "week\tremark\n1\ta\n", {}, {1}},
        {"blank line before the header", "\nweek\tnote\n1\ta\n", {}, {1}},
        {"header with a trailing tab", "week\tnote\t\n1\ta\n", {}, {1}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Table table = ParseTable(c.text, kHeader);
        ASSERT_EQ(table.rows.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].line, c.rows[i].line);
            EXPECT_EQ(table.rows[i].fields, c.rows[i].fields);
        }
        std::vector<int> errorLines;
        for (const TableError& error : table.errors) {
            errorLines.push_back(error.line);
        }
        EXPECT_EQ(errorLines, c.errorLines);
    }
}

TEST(Tsv, ARowOfAnotherFieldCountSaysHowManyItHas) {
    const Table table = ParseTable("week\tnote\n1\n2\tb\tc\n", kHeader);
    ASSERT_EQ(table.errors.size(), 2u);
    EXPECT_EQ(ErrorText("t.tsv", table.errors[0]),
              "t.tsv:2: expected 2 tab-separated fields, found 1");
    EXPECT_EQ(ErrorText("t.tsv", table.errors[1]),
              "t.tsv:3: expected 2 tab-separated fields, found 3");
}

TEST(Tsv, AFileIsReadWholeAndItsErrorsNameFileAndLine) {
    TempDir dir;
    const auto rows = ReadTable(dir.write("t.tsv", "week\tnote\n7\tx\n"), kHeader);
    ASSERT_TRUE(rows.errors.empty());
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows[0].fields, (std::vector<std::string>{"7", "x"}));

    const auto header = ReadTable(dir.write("h.tsv", "nothing\n"), kHeader);
    ASSERT_EQ(header.errors.size(), 1u);
    EXPECT_EQ(ErrorText(dir.path("h.tsv"), header.errors[0]),
              dir.path("h.tsv").string() + ":1: the first line is not the header week\tnote");

    for (const auto& path : {dir.path("missing.tsv"), dir.folder(),
                             dir.write("big.tsv", std::string(kMaxTableBytes + 1, 'x'))}) {
        SCOPED_TRACE(path.string());
        const auto unread = ReadTable(path, kHeader);
        EXPECT_TRUE(unread.rows.empty());
        ASSERT_EQ(unread.errors.size(), 1u);
        EXPECT_EQ(unread.errors[0].line, 0);
        EXPECT_TRUE(ErrorText(path, unread.errors[0]).starts_with(path.string() + ": "));
    }
}

TEST(Tsv, AWholeNumberIsDigitsOnly) {
    EXPECT_EQ(WholeNumber("0"), 0);
    EXPECT_EQ(WholeNumber("2026"), 2026);
    for (const std::string_view bad : {"", "-1", "+1", " 1", "1 ", "1x", "x", "99999999999"}) {
        EXPECT_FALSE(WholeNumber(bad)) << bad;
    }
}
