// The tab-separated tables of the week texts: a header line, then one row a line.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace weektexts {

struct TableError {
    int line = 0;
    std::string reason;
};

struct TableRow {
    int line = 0;  // 1 is the header
    std::vector<std::string_view> fields;
};

// The rows after the header, blank lines left out; a missing or different header is an error on
// line 1 and gives no rows.
std::vector<TableRow> TableRows(std::string_view text, std::string_view header,
                                std::vector<TableError>& errors);

// Digits only, no sign.
std::optional<int> WholeNumber(std::string_view text);

}  // namespace weektexts
