// The tab-separated tables the generators read and the tests check: a header line, then one row a
// line. Toolkit-free, so that every reader of a table checks its header and its rows' field
// counts the same way.

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tsv {

// Line 0 is the file as a whole.
struct TableError {
    int line = 0;
    std::string reason;
};

struct TableRow {
    int line = 0;  // 1 is the header
    std::vector<std::string> fields;
};

struct Table {
    std::vector<TableRow> rows;
    std::vector<TableError> errors;
};

// Far more than any of the tables holds; a larger file is an error rather than a long read.
inline constexpr std::size_t kMaxTableBytes = 1024 * 1024;

// The rows after the header, blank lines left out; a missing or different header is an error on
// line 1 and gives no rows. A row of more or fewer fields than the header is an error on its line
// and is left out, so every row a reader sees has one field per column.
Table ParseTable(std::string_view text, std::string_view header);

// The same of a file, read whole: one that cannot be read, or is larger than kMaxTableBytes, is an
// error on line 0.
Table ReadTable(const std::filesystem::path& path, std::string_view header);

// "file:line: reason", or "file: reason" on line 0.
std::string ErrorText(const std::filesystem::path& file, const TableError& error);

// Digits only, no sign.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace tsv
