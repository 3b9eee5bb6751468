// The table of warning signs (data/warning_signs.tsv): each sign once, with the window of
// gestational age in which it applies, how fast and where to go, and its source.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tsv/tsv.h"

namespace weektexts {

// In the order the help block lists them: the most urgent first.
enum class Tier { Emergency, Admission, SameDay, NextVisit };

struct WarningSign {
    std::string id;
    int firstDay = 0;            // days after the first day of the last period
    std::optional<int> lastDay;  // empty: to the end of pregnancy
    Tier tier = Tier::Emergency;
    std::string source;   // a key of data/SOURCES.md
    std::string wording;  // reads after «если» and as an item of a list
};

struct WarningSignTable {
    std::vector<WarningSign> signs;
    std::vector<tsv::TableError> errors;
};

WarningSignTable ParseWarningSigns(std::string_view text);

// "12+6": completed weeks and days (0 to 6), the form the table and the doctor use.
std::optional<int> DayOfWeeksAndDays(std::string_view text);

// Whether the sign applies on any of the days, both ends included.
bool AppliesOnAnyDay(const WarningSign& sign, int firstDay, int lastDay);

}  // namespace weektexts
