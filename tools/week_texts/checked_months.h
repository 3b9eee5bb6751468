// When each week text was last checked against its sources (data/text/checked.tsv): the build
// adds the month to the text's sources line, so a reader can see how fresh the advice is.

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tsv/tsv.h"

namespace weektexts {

struct YearMonth {
    int year = 0;
    int month = 0;  // 1 to 12
};

struct CheckedMonths {
    std::map<std::string, YearMonth, std::less<>> byFile;  // "mom12.txt" -> 2026-12
    std::vector<tsv::TableError> errors;
};

CheckedMonths ParseCheckedMonths(std::string_view text);

// "Проверено в декабре 2026."
std::string CheckedPhrase(YearMonth month);

}  // namespace weektexts
