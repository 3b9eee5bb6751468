#include "tools/tsv/tsv.h"

#include <charconv>

#include "core/file_read.h"

namespace weektexts {

std::vector<TableRow> TableRows(std::string_view text, std::string_view header,
                                std::vector<TableError>& errors) {
    const auto lines = lumerata::SplitLines(text);
    if (lines.empty() || lines.front() != header) {
        errors.push_back({1, "the first line is not the header " + std::string(header)});
        return {};
    }
    std::vector<TableRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        TableRow row{static_cast<int>(i) + 1, {}};
        std::size_t start = 0;
        for (auto tab = line.find('\t'); tab != std::string_view::npos;
             tab = line.find('\t', start)) {
            row.fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        row.fields.push_back(line.substr(start));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || text.front() == '-' || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace weektexts
