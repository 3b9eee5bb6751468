#include "core/timeline.h"

#include <cmath>
#include <limits>

namespace lumerata::timeline {

int DaysPassed(DateTime lastMDay, DateTime now) {
    const double difference = std::trunc(std::fabs(now - lastMDay));
    // Beyond what a date-time value can name; keeps the conversion defined.
    if (!(difference < std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(difference);
}

std::string BirthWindowText(DateTime lastMDay) {
    const DateTime expected = lastMDay + kTermDays;
    return DateText(expected - kBirthWindowHalfDays, '.') + "   -   " +
           DateText(expected + kBirthWindowHalfDays, '.');
}

}  // namespace lumerata::timeline
