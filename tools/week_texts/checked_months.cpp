#include "tools/week_texts/checked_months.h"

#include <array>

#include "tools/tsv/tsv.h"

namespace weektexts {

namespace {

constexpr std::string_view kHeader = "file\tchecked";

// The month in the prepositional case: «в декабре».
constexpr std::array<const char*, 12> kMonthsIn{"январе",   "феврале", "марте",  "апреле",
                                                "мае",      "июне",    "июле",   "августе",
                                                "сентябре", "октябре", "ноябре", "декабре"};

}  // namespace

CheckedMonths ParseCheckedMonths(std::string_view text) {
    CheckedMonths result;
    tsv::Table table = tsv::ParseTable(text, kHeader);
    result.errors = std::move(table.errors);
    for (const tsv::TableRow& row : table.rows) {
        const std::string_view month = row.fields[1];
        const auto year = month.size() == 7 && month[4] == '-'
                              ? tsv::WholeNumber(month.substr(0, 4))
                              : std::nullopt;
        const auto number = year ? tsv::WholeNumber(month.substr(5)) : std::nullopt;
        if (row.fields[0].empty() || !number || *number < 1 || *number > 12) {
            result.errors.push_back({row.line, "expected <file>\\t<yyyy-mm>"});
            continue;
        }
        if (!result.byFile.emplace(row.fields[0], YearMonth{*year, *number}).second) {
            result.errors.push_back(
                {row.line, std::string(row.fields[0]) + " is in the table twice"});
        }
    }
    return result;
}

std::string CheckedPhrase(YearMonth month) {
    return std::string("Проверено в ") + kMonthsIn[static_cast<std::size_t>(month.month - 1)] +
           ' ' + std::to_string(month.year) + '.';
}

}  // namespace weektexts
