#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/timeline.h"
#include "tests/support/dates.h"

using namespace lumerata;
using namespace lumerata::timeline;

// Local midnight across a daylight saving change, with POSIX time-zone rules given inline: Windows'
// C runtime knows only the United States' change dates.
TEST(DaysPassedOnPosix, GoesUpAtLocalMidnightAcrossDaylightSavingChanges) {
    // Central European rules, given inline so no time-zone database is needed.
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    std::tm local{};
    const auto localMoment = [&](int year, int month, int day, int hour, int minute) {
        local = {};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_isdst = -1;
        return ToLocalDateTime(std::mktime(&local), 0);
    };
    // Summer time starts on 31 March 2024, autumn's change is on 27 October 2024.
    const DateTime spring = Midnight(2024, 3, 30);
    EXPECT_EQ(DaysPassed(spring, localMoment(2024, 3, 31, 23, 59)), 1);
    EXPECT_EQ(DaysPassed(spring, localMoment(2024, 4, 1, 0, 0)), 2);
    const DateTime autumn = Midnight(2024, 10, 26);
    EXPECT_EQ(DaysPassed(autumn, localMoment(2024, 10, 27, 23, 59)), 1);
    EXPECT_EQ(DaysPassed(autumn, localMoment(2024, 10, 28, 0, 0)), 2);
    if (saved) {
        setenv("TZ", previous.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}
