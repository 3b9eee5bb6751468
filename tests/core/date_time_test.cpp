#include "core/date_time.h"

#include <gtest/gtest.h>

#include <chrono>

#include "tests/support/dates.h"

using namespace lumerata;

TEST(DateTimeValue, CountsGregorianDaysAndDropsTheTimeOfDay) {
    using std::chrono::days;
    const DateTime december30Of1899 = *MidnightOf({1899, 12, 30});
    EXPECT_EQ(*MidnightOf({1900, 1, 1}) - december30Of1899, days{2});
    EXPECT_EQ(*MidnightOf({2009, 3, 1}) - december30Of1899, days{39873});
    EXPECT_EQ(CalendarDateOf(At(2009, 3, 1, 18, 0)), (CalendarDate{2009, 3, 1}));
    // Before 1899 too, a time of day stays within its day.
    EXPECT_EQ(CalendarDateOf(At(1899, 12, 29, 18, 0)), (CalendarDate{1899, 12, 29}));
    EXPECT_EQ(CalendarDateOf(*MidnightOf({1, 1, 1})), (CalendarDate{1, 1, 1}));
    EXPECT_FALSE(MidnightOf({2023, 2, 29}));
    EXPECT_FALSE(MidnightOf({1900, 2, 29}));
    EXPECT_TRUE(MidnightOf({2000, 2, 29}));
    EXPECT_FALSE(MidnightOf({0, 1, 1}));
    EXPECT_FALSE(MidnightOf({10000, 1, 1}));
}
