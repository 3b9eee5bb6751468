#include "tools/tsv/tsv.h"

#include <algorithm>
#include <charconv>

#include "core/file_read.h"

namespace tsv {

Table ParseTable(std::string_view text, std::string_view header) {
    Table table;
    const auto lines = lumerata::SplitLines(text);
    if (lines.empty() || lines.front() != header) {
        table.errors.push_back({1, "the first line is not the header " + std::string(header)});
        return table;
    }
    const auto fieldCount = static_cast<std::size_t>(std::ranges::count(header, '\t')) + 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            continue;
        }
        TableRow row{static_cast<int>(i) + 1, {}};
        std::size_t start = 0;
        for (auto tab = line.find('\t'); tab != std::string_view::npos;
             tab = line.find('\t', start)) {
            row.fields.emplace_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        row.fields.emplace_back(line.substr(start));
        if (row.fields.size() != fieldCount) {
            table.errors.push_back({row.line, "expected " + std::to_string(fieldCount) +
                                                  " tab-separated fields, found " +
                                                  std::to_string(row.fields.size())});
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

Table ReadTable(const std::filesystem::path& path, std::string_view header) {
    const auto text = lumerata::ReadWholeFile(path, kMaxTableBytes);
    if (!text) {
        return {{}, {{0, "cannot read, or larger than a table may be"}}};
    }
    return ParseTable(*text, header);
}

std::string ErrorText(const std::filesystem::path& file, const TableError& error) {
    std::string text = file.string();
    if (error.line > 0) {
        text.append(":").append(std::to_string(error.line));
    }
    return text.append(": ").append(error.reason);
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

}  // namespace tsv
