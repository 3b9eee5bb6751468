// The program's calendar written once: for each week with content the days after the last
// period it covers (the week rule of core/timeline), its completed weeks, its trimester and the
// thresholds that fall in it (data/calendar.tsv, described in data/SOURCES.md).

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/timeline.h"

namespace weektables {

// The boundaries the calendar table and the composed texts both follow, each on a week's first
// day, so that a week falls wholly on one side.
inline constexpr int kSecondTrimesterFromDay = lumerata::timeline::DaysOf(14, 0);
inline constexpr int kThirdTrimesterFromDay = lumerata::timeline::DaysOf(28, 0);
// From 22+0 the medical criteria of a live birth apply (order 1687н): a pregnant woman is then
// seen in a maternity hospital, before it in a hospital's gynaecology department.
inline constexpr int kLiveBirthCriteriaFromDay = lumerata::timeline::DaysOf(22, 0);

// Trimester of the week: I to 13+6, II from 14+0, III from 28+0. The calendar table is the one
// place that states it.
int Trimester(int week);

// "36+0": completed weeks and days.
std::string WeeksAndDays(int day);

// "36+0–36+6": the completed weeks of the week's first and last day.
std::string CompletedWeeks(int week);

// A date in pregnancy (lastDay empty) or a window of days, both ends included.
struct Threshold {
    std::string name;
    int firstDay = 0;
    std::optional<int> lastDay;
    std::string source;
};

const std::vector<Threshold>& Thresholds();

// What week N says of a threshold: empty when it does not fall in the week.
std::string ThresholdInWeek(const Threshold& t, int week);

inline constexpr std::string_view kCalendarHeader =
    "week\tfirst_day\tlast_day\tcompleted_weeks\ttrimester\tthresholds";

// The rows as data/calendar.tsv holds them, header first.
std::string CalendarTableText();

}  // namespace weektables
