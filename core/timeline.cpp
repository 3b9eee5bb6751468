#include "core/timeline.h"

namespace lumerata::timeline {

int DaysPassed(DateTime lastMDay, DateTime now) {
    const auto difference = now < lastMDay ? lastMDay - now : now - lastMDay;
    return static_cast<int>(std::chrono::floor<std::chrono::days>(difference).count());
}

std::string BirthWindowText(DateTime lastMDay) {
    const DateTime expected = lastMDay + std::chrono::days{kTermDays};
    const std::chrono::days halfWindow{kBirthWindowHalfDays};
    return DateText(expected - halfWindow, '.') + "   -   " + DateText(expected + halfWindow, '.');
}

}  // namespace lumerata::timeline
