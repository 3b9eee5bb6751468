#pragma once

#include <string>

#include "core/date_time.h"

namespace lumerata::timeline {

inline constexpr int kDaysPerWeek = 7;
inline constexpr int kDaysToConception = 14;
// The age text's "(w-2)" subtracts this from the completed weeks; it is not WeekCount of the days
// less kDaysToConception, which differs before day 14.
inline constexpr int kWeeksToConception = 2;
inline constexpr int kAgeBarMinimum = 0;
inline constexpr int kAgeBarMaximum = 292;

// The last week with a picture and texts of its own: it covers the days past term, from 42+0.
inline constexpr int kLastContentWeek = 43;
// The last week the selector lists; a later week with content is shown only as the current week.
inline constexpr int kLastSelectableWeek = 42;

// Whole days between the two moments, whichever comes first.
int DaysPassed(DateTime lastPeriodStart, DateTime now);

// Completed weeks: day 20 is 2+6.
constexpr int WeekCount(int days) {
    return days / kDaysPerWeek;
}
// Week N covers days 7(N-1) to 7N-1 after the first day of the last period: day 0 is in week 1,
// day 279 (39+6) in week 40, day 280 (40+0, the due date) in week 41.
constexpr int WeekOfDay(int days) {
    return WeekCount(days) + 1;
}
// The day of "12+6", as a doctor writes a term: completed weeks, then days 0 to 6.
constexpr int DaysOf(int weeks, int days) {
    return kDaysPerWeek * weeks + days;
}
constexpr int FirstDayOfWeek(int week) {
    return DaysOf(week - 1, 0);
}
constexpr int LastDayOfWeek(int week) {
    return FirstDayOfWeek(week + 1) - 1;
}

// The bar cannot show more than its maximum; a longer term shows as a full bar.
inline int AgeBarPosition(int days) {
    return days < kAgeBarMaximum ? days : kAgeBarMaximum;
}

// The term in whole days and weeks, counted from the last period and from conception.
struct Age {
    int days = 0;
    int daysFromConception = 0;
    int weeks = 0;
    int weeksFromConception = 0;

    friend bool operator==(const Age&, const Age&) = default;
};

inline Age AgeOf(int days) {
    const int weeks = WeekCount(days);
    return {days, days - kDaysToConception, weeks, weeks - kWeeksToConception};
}

// "dd.mm.yyyy   -   dd.mm.yyyy": 266 and 294 days after the given day.
std::string BirthWindowText(DateTime lastPeriodStart);

}  // namespace lumerata::timeline
