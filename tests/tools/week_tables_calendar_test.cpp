// The program's calendar in data/calendar.tsv: written by the week-tables tool, consistent with
// the week figures, and every threshold in the week the calendar rule puts it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/timeline.h"
#include "tests/support/temp_dir.h"
#include "tools/tsv/tsv.h"
#include "tools/week_tables/calendar.h"
#include "tools/week_tables/figures.h"

using namespace weektables;
using lumerata::timeline::FirstDayOfWeek;
using lumerata::timeline::kLastContentWeek;
using lumerata::timeline::LastDayOfWeek;
using lumerata::timeline::WeekOfDay;

namespace {

std::vector<tsv::TableRow> StoredRows(const char* path, std::string_view header) {
    const tsv::Table table = tsv::ReadTable(path, header);
    for (const tsv::TableError& error : table.errors) {
        ADD_FAILURE() << tsv::ErrorText(path, error);
    }
    return table.rows;
}

const Threshold& Named(const std::string& name) {
    for (const Threshold& t : Thresholds()) {
        if (t.name == name) {
            return t;
        }
    }
    ADD_FAILURE() << "no threshold " << name;
    return Thresholds().front();
}

}  // namespace

TEST(Calendar, IsWhatTheToolWrites) {
    EXPECT_EQ(TempDir::read(LUMERATA_CALENDAR_TABLE), CalendarTableText())
        << "data/calendar.tsv is stale; run make_week_tables";
}

TEST(Calendar, EachWeekCoversItsSevenDaysAndItsTrimester) {
    const auto calendar = StoredRows(LUMERATA_CALENDAR_TABLE, kCalendarHeader);
    ASSERT_EQ(calendar.size(), static_cast<std::size_t>(kLastContentWeek));
    for (int week = 1; week <= kLastContentWeek; ++week) {
        const auto& row = calendar[static_cast<std::size_t>(week - 1)].fields;
        SCOPED_TRACE(week);
        ASSERT_EQ(row.size(), 6u);
        EXPECT_EQ(row[0], std::to_string(week));
        EXPECT_EQ(std::stoi(row[1]), FirstDayOfWeek(week));
        EXPECT_EQ(std::stoi(row[2]), LastDayOfWeek(week));
        // The age label reads week - 1 completed weeks all week.
        EXPECT_EQ(row[3], std::to_string(week - 1) + "+0–" + std::to_string(week - 1) + "+6");
    }
    // The days of a few weeks worked out by hand: the first, the due date's and the last week.
    const std::vector<std::pair<int, std::string>> days{
        {1, "0\t6"}, {41, "280\t286"}, {43, "294\t300"}};
    for (const auto& [week, firstAndLast] : days) {
        const auto& row = calendar[static_cast<std::size_t>(week - 1)].fields;
        EXPECT_EQ(row[1] + '\t' + row[2], firstAndLast) << week;
    }
    // The trimester of the completed weeks, worked out by hand: II from 14+0, III from 28+0.
    const std::vector<std::pair<int, const char*>> trimesters{
        {1, "1"}, {14, "1"}, {15, "2"}, {28, "2"}, {29, "3"}, {43, "3"},
    };
    for (const auto& [week, trimester] : trimesters) {
        EXPECT_EQ(calendar[static_cast<std::size_t>(week - 1)].fields[4], trimester) << week;
    }
    // The calendar is the one table that states it: the week figures have no trimester of their
    // own.
    EXPECT_FALSE(StoredRows(LUMERATA_WEEK_TABLE, weektables::kWeekTableHeader).empty());
    EXPECT_EQ(weektables::kWeekTableHeader.find("trimester"), std::string_view::npos);
}

TEST(Calendar, ThresholdsFallInTheWeeksOfTheCalendarRule) {
    // Expected program weeks, worked out from gestational age by hand: week = completed weeks + 1.
    struct Expected {
        const char* name;
        int firstWeek;
        int lastWeek;
    };
    const std::vector<Expected> cases{
        {"period due; a home test works from this day", 5, 5},
        {"ectopic pregnancy usually shows", 4, 13},
        {"registration at the clinic, best by", 12, 12},
        {"NIPT possible", 11, 11},
        {"first-trimester screening", 12, 14},
        {"second trimester begins", 15, 15},
        {"mid-pregnancy scan, usually 18-21 weeks", 19, 22},
        {"first movements usually felt", 17, 25},
        {"no movements felt yet: tell the doctor", 25, 25},
        {"medical criteria of a live birth apply", 23, 23},
        {"glucose tolerance test", 25, 29},
        {"anti-D for Rh-negative mothers", 29, 29},
        {"third trimester begins", 29, 29},
        {"maternity leave, single baby", 31, 31},
        {"maternity leave for twins", 29, 29},
        {"go to sleep on the side", 29, 29},
        {"reduced movements are urgent", 29, 29},
        {"HIV test repeated", 29, 33},
        {"flying with twins: airlines commonly ask for a doctor's certificate", 33, 33},
        {"third-trimester scan", 35, 37},
        {"flying with one baby: airlines commonly ask for a doctor's certificate", 37, 37},
        {"breech: turning offered, first baby", 37, 37},
        {"breech: turning offered, later babies", 38, 38},
        {"term: early term begins, no longer preterm", 38, 38},
        {"group B streptococcus screening", 36, 38},
        {"full term begins", 40, 40},
        {"planned caesarean, not before", 40, 40},
        {"due date (last period + 280 days)", 41, 41},
        {"late term begins", 42, 42},
        {"induction usually offered", 42, 43},
        {"post-term", 43, 43},
    };
    // Every threshold the calendar states is worked out here.
    for (const Threshold& t : Thresholds()) {
        EXPECT_TRUE(std::any_of(cases.begin(), cases.end(),
                                [&](const Expected& e) { return t.name == e.name; }))
            << "no hand-worked weeks for " << t.name;
    }
    const auto calendar = StoredRows(LUMERATA_CALENDAR_TABLE, kCalendarHeader);
    ASSERT_EQ(calendar.size(), static_cast<std::size_t>(kLastContentWeek));
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.name);
        const Threshold& t = Named(e.name);
        EXPECT_FALSE(t.source.empty());
        for (int week = 1; week <= kLastContentWeek; ++week) {
            const bool inWeek = week >= e.firstWeek && week <= e.lastWeek;
            EXPECT_EQ(!ThresholdInWeek(t, week).empty(), inWeek) << week;
            const auto& thresholds = calendar[static_cast<std::size_t>(week - 1)].fields[5];
            EXPECT_EQ(thresholds.find(t.name) != std::string::npos, inWeek) << week;
        }
    }
    // A window says where a reader stands in it: the screening's last chance is week 14, 13+x.
    EXPECT_NE(ThresholdInWeek(Named("first-trimester screening"), 12).find("opens"),
              std::string::npos);
    EXPECT_NE(ThresholdInWeek(Named("first-trimester screening"), 14).find("last week"),
              std::string::npos);
    EXPECT_EQ(WeeksAndDays(280), "40+0");
    EXPECT_EQ(WeekOfDay(279), 40);
    EXPECT_EQ(WeekOfDay(280), 41);
}
