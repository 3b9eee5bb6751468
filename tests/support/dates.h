#pragma once

#include "core/date_time.h"

// A moment of an existing calendar day.
inline lumerata::DateTime At(int year, int month, int day, int hour, int minute) {
    return *lumerata::DateTimeOf({year, month, day}, hour, minute, 0, 0);
}

inline lumerata::DateTime Midnight(int year, int month, int day) {
    return At(year, month, day, 0, 0);
}

// The day a test's clock reads unless the test sets another, and the moment: 10:30 that day.
inline constexpr lumerata::CalendarDate kTestDate{2025, 6, 15};
inline constexpr int kTestYear = kTestDate.year;
inline const lumerata::DateTime kTestNow = *lumerata::DateTimeOf(kTestDate, 10, 30, 0, 0);
// The midnight that begins it.
inline const lumerata::DateTime kTestToday = *lumerata::MidnightOf(kTestDate);
