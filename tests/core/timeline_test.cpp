#include "core/timeline.h"

#include <gtest/gtest.h>

#include "tests/support/dates.h"

using namespace lumerata;
using namespace lumerata::timeline;

namespace {

struct AgeRow {
    int days;
    Age age;
    int bar;
    int week;
};

class AgeTable : public testing::TestWithParam<AgeRow> {};

}  // namespace

TEST_P(AgeTable, AgeBarAndWeekFollowTheDayCount) {
    const AgeRow row = GetParam();
    EXPECT_EQ(AgeOf(row.days), row.age);
    EXPECT_EQ(AgeBarPosition(row.days), row.bar);
    EXPECT_EQ(WeekOfDay(row.days), row.week);
}

INSTANTIATE_TEST_SUITE_P(
    Days, AgeTable,
    testing::Values(AgeRow{0, {0, -14, 0, -2}, 0, 1}, AgeRow{1, {1, -13, 0, -2}, 1, 1},
                    AgeRow{7, {7, -7, 1, -1}, 7, 2}, AgeRow{13, {13, -1, 1, -1}, 13, 2},
                    AgeRow{14, {14, 0, 2, 0}, 14, 3}, AgeRow{280, {280, 266, 40, 38}, 280, 41},
                    AgeRow{287, {287, 273, 41, 39}, 287, 42},
                    AgeRow{292, {292, 278, 41, 39}, 292, 42},
                    AgeRow{293, {293, 279, 41, 39}, 292, 42},
                    AgeRow{294, {294, 280, 42, 40}, 292, 43},
                    AgeRow{3000, {3000, 2986, 428, 426}, 292, 429}));

// Worked out by hand: week N runs from (N-1)+0 to (N-1)+6.
TEST(FirstDayOfWeek, WeekNRunsFromDay7TimesNMinus1ForSevenDays) {
    struct Row {
        int week;
        int firstDay;
        int lastDay;
    };
    for (const Row row : {Row{1, 0, 6}, Row{5, 28, 34}, Row{41, 280, 286}, Row{43, 294, 300}}) {
        EXPECT_EQ(FirstDayOfWeek(row.week), row.firstDay) << row.week;
        EXPECT_EQ(LastDayOfWeek(row.week), row.lastDay) << row.week;
    }
    EXPECT_EQ(DaysOf(0, 0), 0);
    EXPECT_EQ(DaysOf(12, 6), 90);
    EXPECT_EQ(DaysOf(40, 0), 280);
}

TEST(DaysPassed, CountsWholeDaysFromMidnight) {
    const DateTime lastPeriodStart = Midnight(2024, 5, 10);
    EXPECT_EQ(DaysPassed(lastPeriodStart, At(2024, 5, 10, 23, 59)), 0);
    EXPECT_EQ(DaysPassed(lastPeriodStart, At(2024, 5, 11, 0, 0)), 1);
    EXPECT_EQ(DaysPassed(lastPeriodStart, At(2025, 2, 14, 12, 0)), 280);
}

TEST(DaysPassed, WithATimeOfDayTheCountGoesUpAtThatTime) {
    const DateTime lastPeriodStart = At(2024, 5, 10, 14, 0);
    EXPECT_EQ(DaysPassed(lastPeriodStart, At(2024, 5, 11, 13, 59)), 0);
    EXPECT_EQ(DaysPassed(lastPeriodStart, At(2024, 5, 11, 14, 0)), 1);
}

TEST(DaysPassed, AFutureDateCountsTheDaysUntilIt) {
    // 20 May at midnight seen from 18 May at 09:00 is 1.625 days away.
    EXPECT_EQ(DaysPassed(Midnight(2024, 5, 20), At(2024, 5, 18, 9, 0)), 1);
    EXPECT_EQ(DaysPassed(Midnight(2024, 5, 20), At(2024, 5, 19, 0, 1)), 0);
}

TEST(BirthWindow, Is266To294DaysAfterTheDay) {
    EXPECT_EQ(BirthWindowText(Midnight(2024, 3, 1)), "22.11.2024   -   20.12.2024");
    EXPECT_EQ(BirthWindowText(Midnight(2024, 2, 29)), "21.11.2024   -   19.12.2024");
    EXPECT_EQ(BirthWindowText(Midnight(2023, 12, 31)), "22.09.2024   -   20.10.2024");
    // A time of day is carried along and does not show.
    EXPECT_EQ(BirthWindowText(At(2024, 3, 1, 18, 30)), "22.11.2024   -   20.12.2024");
    EXPECT_EQ(BirthWindowText(Midnight(800, 1, 1)).size(), 27u);
}
