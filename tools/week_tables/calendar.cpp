#include "tools/week_tables/calendar.h"

#include "core/timeline.h"

namespace weektables {

using lumerata::timeline::DaysOf;
using lumerata::timeline::FirstDayOfWeek;
using lumerata::timeline::LastDayOfWeek;
using lumerata::timeline::WeekOfDay;

static_assert(kSecondTrimesterFromDay % lumerata::timeline::kDaysPerWeek == 0 &&
              kThirdTrimesterFromDay % lumerata::timeline::kDaysPerWeek == 0 &&
              kLiveBirthCriteriaFromDay % lumerata::timeline::kDaysPerWeek == 0);

int Trimester(int week) {
    const int first = FirstDayOfWeek(week);
    return first < kSecondTrimesterFromDay ? 1 : first < kThirdTrimesterFromDay ? 2 : 3;
}

std::string WeeksAndDays(int day) {
    return std::to_string(lumerata::timeline::WeekCount(day)) + '+' +
           std::to_string(day % lumerata::timeline::kDaysPerWeek);
}

std::string CompletedWeeks(int week) {
    return WeeksAndDays(FirstDayOfWeek(week)) + "–" + WeeksAndDays(LastDayOfWeek(week));
}

const std::vector<Threshold>& Thresholds() {
    static const std::vector<Threshold> thresholds{
        {"period due; a home test works from this day", DaysOf(4, 0), {}, "NHS"},
        {"ectopic pregnancy usually shows", DaysOf(3, 0), DaysOf(12, 6), "NHS"},
        {"NIPT possible", DaysOf(10, 0), {}, "РОАГ 2023; patient information"},
        {"registration at the clinic, best by", DaysOf(11, 6), {}, "РОАГ 2023"},
        {"first-trimester screening", DaysOf(11, 0), DaysOf(13, 6), "РОАГ 2023"},
        {"second trimester begins", kSecondTrimesterFromDay, {}, "РОАГ 2023"},
        {"first movements usually felt", DaysOf(16, 0), DaysOf(24, 0), "NHS; RCOG GTG 57"},
        // The guideline's window and the earlier order's 19-21 weeks both fall in it; the doctor
        // sets the date.
        {"mid-pregnancy scan, usually 18-21 weeks", DaysOf(18, 0), DaysOf(21, 6),
         "РОАГ 2023: 18+0–20+6; 1130н, no longer in force: 19–21"},
        {"medical criteria of a live birth apply", kLiveBirthCriteriaFromDay, {}, "1687н"},
        {"no movements felt yet: tell the doctor", DaysOf(24, 0), {}, "NHS; RCOG GTG 57"},
        {"glucose tolerance test", DaysOf(24, 0), DaysOf(28, 0), "РОАГ 2023"},
        {"third trimester begins", kThirdTrimesterFromDay, {}, "РОАГ 2023"},
        {"anti-D for Rh-negative mothers", DaysOf(28, 0), {}, "NICE TA156"},
        {"maternity leave for twins", DaysOf(28, 0), {}, "Labour Code art. 255"},
        {"go to sleep on the side", DaysOf(28, 0), {}, "MiNESS; Tommy's; Safer Baby Bundle"},
        {"reduced movements are urgent", DaysOf(28, 0), {}, "RCOG GTG 57; NHS"},
        // Screening at 30 +/- 2 weeks.
        {"HIV test repeated", DaysOf(28, 0), DaysOf(32, 0), "СанПиН 3.3686-21"},
        {"maternity leave, single baby", DaysOf(30, 0), {}, "Labour Code art. 255"},
        {"flying with twins: airlines commonly ask for a doctor's certificate",
         DaysOf(32, 0),
         {},
         "Russian clinics' and airlines' pages, second-hand; RCOG"},
        {"third-trimester scan", DaysOf(34, 0), DaysOf(36, 6), "747н, as reported"},
        {"group B streptococcus screening", DaysOf(35, 0), DaysOf(37, 6), "РОАГ"},
        {"flying with one baby: airlines commonly ask for a doctor's certificate",
         DaysOf(36, 0),
         {},
         "Russian clinics' and airlines' pages, second-hand; RCOG"},
        {"breech: turning offered, first baby", DaysOf(36, 0), {}, "RCOG GTG 20a"},
        {"term: early term begins, no longer preterm", DaysOf(37, 0), {}, "WHO; ACOG 579"},
        {"breech: turning offered, later babies", DaysOf(37, 0), {}, "RCOG GTG 20a"},
        {"full term begins", DaysOf(39, 0), {}, "ACOG 579"},
        {"planned caesarean, not before", DaysOf(39, 0), {}, "NICE QS32; NICE NG192"},
        {"due date (last period + 280 days)", DaysOf(40, 0), {}, "Naegele"},
        {"late term begins", DaysOf(41, 0), {}, "ACOG 579"},
        {"induction usually offered", DaysOf(41, 0), DaysOf(42, 0), "NICE NG207"},
        {"post-term", DaysOf(42, 0), {}, "ACOG 579"},
    };
    return thresholds;
}

std::string ThresholdInWeek(const Threshold& t, int week) {
    const std::string source = " [" + t.source + "]";
    if (!t.lastDay) {
        return WeekOfDay(t.firstDay) == week ? t.name + ' ' + WeeksAndDays(t.firstDay) + source
                                             : std::string();
    }
    const int first = WeekOfDay(t.firstDay);
    const int last = WeekOfDay(*t.lastDay);
    if (week < first || week > last) {
        return {};
    }
    const std::string range = WeeksAndDays(t.firstDay) + "–" + WeeksAndDays(*t.lastDay);
    const std::string where = week == first ? "opens" : week == last ? "last week" : "continues";
    return t.name + ' ' + range + ": " + where + source;
}

std::string CalendarTableText() {
    std::string text = std::string(kCalendarHeader) + '\n';
    for (int week = 1; week <= lumerata::timeline::kLastContentWeek; ++week) {
        const int first = FirstDayOfWeek(week);
        const int last = LastDayOfWeek(week);
        std::string thresholds;
        for (const Threshold& t : Thresholds()) {
            const std::string said = ThresholdInWeek(t, week);
            if (!said.empty()) {
                thresholds += (thresholds.empty() ? "" : "; ") + said;
            }
        }
        text += std::to_string(week) + '\t' + std::to_string(first) + '\t' + std::to_string(last) +
                '\t' + CompletedWeeks(week) + '\t' + std::to_string(Trimester(week)) + '\t' +
                thresholds + '\n';
    }
    return text;
}

}  // namespace weektables
