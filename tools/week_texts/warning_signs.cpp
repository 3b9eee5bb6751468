#include "tools/week_texts/warning_signs.h"

#include <algorithm>
#include <set>

#include "core/timeline.h"

namespace weektexts {

namespace {

constexpr std::string_view kHeader = "id\tfrom\tto\ttier\tsource\twording";
constexpr std::string_view kOpenEnd = "-";
// Longer than any pregnancy the program shows; a larger figure is a typing error.
constexpr int kMostWeeks = 45;

std::optional<Tier> TierNamed(std::string_view name) {
    if (name == "emergency") {
        return Tier::Emergency;
    }
    if (name == "admission") {
        return Tier::Admission;
    }
    if (name == "same_day") {
        return Tier::SameDay;
    }
    if (name == "next_visit") {
        return Tier::NextVisit;
    }
    return std::nullopt;
}

bool IsIdentifier(std::string_view id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The block adds the list's own punctuation: ";" between items and "." after the last.
std::optional<std::string> WordingProblem(std::string_view wording) {
    if (wording.empty()) {
        return "empty wording";
    }
    if (wording.find(';') != std::string_view::npos) {
        return "the wording holds \";\", which separates the items of the block";
    }
    if (std::string_view(".;,:").find(wording.back()) != std::string_view::npos) {
        return "the wording ends in punctuation; the block adds its own";
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> DayOfWeeksAndDays(std::string_view text) {
    const auto plus = text.find('+');
    if (plus == std::string_view::npos) {
        return std::nullopt;
    }
    const auto weeks = tsv::WholeNumber(text.substr(0, plus));
    const auto days = tsv::WholeNumber(text.substr(plus + 1));
    if (!weeks || !days || *weeks > kMostWeeks || *days >= lumerata::timeline::kDaysPerWeek) {
        return std::nullopt;
    }
    return lumerata::timeline::DaysOf(*weeks, *days);
}

bool AppliesOnAnyDay(const WarningSign& sign, int firstDay, int lastDay) {
    return sign.firstDay <= lastDay && (!sign.lastDay || *sign.lastDay >= firstDay);
}

WarningSignTable ParseWarningSigns(std::string_view text) {
    WarningSignTable table;
    std::set<std::string, std::less<>> ids;
    tsv::Table rows = tsv::ParseTable(text, kHeader);
    table.errors = std::move(rows.errors);
    for (const tsv::TableRow& row : rows.rows) {
        const auto& fields = row.fields;
        const auto fail = [&](std::string reason) {
            table.errors.push_back({row.line, std::move(reason)});
        };
        WarningSign sign;
        sign.id = fields[0];
        if (!IsIdentifier(sign.id)) {
            fail("id \"" + sign.id + "\" is not lower-case letters, digits and _");
            continue;
        }
        if (!ids.insert(sign.id).second) {
            fail("id \"" + sign.id + "\" is in the table twice");
            continue;
        }
        const auto first = DayOfWeeksAndDays(fields[1]);
        if (!first) {
            fail("from \"" + std::string(fields[1]) + "\" is not weeks+days such as 12+6");
            continue;
        }
        sign.firstDay = *first;
        if (fields[2] != kOpenEnd) {
            sign.lastDay = DayOfWeeksAndDays(fields[2]);
            if (!sign.lastDay) {
                fail("to \"" + std::string(fields[2]) +
                     "\" is not weeks+days such as 12+6, nor - for no end");
                continue;
            }
            if (*sign.lastDay < sign.firstDay) {
                fail("the window ends before it begins");
                continue;
            }
        }
        const auto tier = TierNamed(fields[3]);
        if (!tier) {
            fail("unknown tier \"" + std::string(fields[3]) +
                 "\": emergency, admission, same_day or next_visit");
            continue;
        }
        sign.tier = *tier;
        sign.source = fields[4];
        if (!IsIdentifier(sign.source)) {
            fail("source \"" + sign.source + "\" is not a key of data/SOURCES.md");
            continue;
        }
        if (const auto problem = WordingProblem(fields[5])) {
            fail(*problem);
            continue;
        }
        sign.wording = fields[5];
        table.signs.push_back(std::move(sign));
    }
    return table;
}

}  // namespace weektexts
