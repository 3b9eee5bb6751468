#include "tools/week_tables/figures.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/timeline.h"

namespace weektables {

namespace {

constexpr int kFirstLengthWeek = 5;
// Robinson's crown-rump length holds to about 14 weeks; week 14 is 13+0 to 13+6.
constexpr int kLastCrownRumpWeek = 14;
// Hadlock 1991 is a standard from 14 weeks; run backwards it overstates early weights severalfold.
// Week 14 is 13+0 to 13+6, so week 15 is the first whose every day lies within the standard.
constexpr int kFirstWeightWeek = 15;
constexpr double kLastHadlockWeeks = 40.0;

// The femur chain runs long near term, so between these ages the length moves linearly from it to
// the newborn standard, which alone gives the length after.
constexpr double kBlendFromWeeks = 31.5;
constexpr double kBlendToWeeks = 34.5;

// INTERGROWTH-21st length at birth, 50th centile in cm, at days +3 and +4 of each completed week
// (Villar 2014 from 33+0; the very preterm charts, Villar 2016, before).
struct NewbornLengths {
    int completedWeeks;
    double boysDay3, boysDay4, girlsDay3, girlsDay4;
};
constexpr std::array<NewbornLengths, 11> kNewbornLengths{{
    {32, 42.9, 43.1, 42.5, 42.7},
    {33, 44.3, 44.5, 43.9, 44.1},
    {34, 45.4, 45.6, 45.0, 45.2},
    {35, 46.4, 46.6, 46.0, 46.1},
    {36, 47.4, 47.5, 46.8, 47.0},
    {37, 48.2, 48.3, 47.6, 47.7},
    {38, 48.9, 49.0, 48.3, 48.4},
    {39, 49.6, 49.7, 48.9, 49.0},
    {40, 50.2, 50.3, 49.5, 49.5},
    {41, 50.7, 50.8, 50.0, 50.0},
    {42, 51.2, 51.3, 50.4, 50.5},
}};

// INTERGROWTH-21st birth weight, median in grams at the middle of each week from 38 on: the median
// of the standard's skew t distribution (its mu, sigma, nu, tau by day) for boys and girls at days
// +3 and +4 of the completed week, averaged (data/SOURCES.md, "Figures").
constexpr int kFirstNewbornWeightWeek = 38;
constexpr std::array<int, 6> kNewbornWeights{2938, 3107, 3255, 3384, 3495, 3589};

// WHO fetal growth charts, median estimated fetal weight in grams at 14, 15, ... 40 weeks.
constexpr int kFirstWhoWeeks = 14;
constexpr std::array<double, 27> kWhoWeights{
    90,   114,  144,  179,  222,  272,  330,  398,  476,  565,  665,  778,  902,  1039,
    1189, 1350, 1523, 1707, 1901, 2103, 2312, 2527, 2745, 2966, 3186, 3403, 3617,
};

// Whole hundredths first, so that 2.45 is not 2.4499999 and a half rounds up.
long Tenths(double x) {
    return (std::lround(x * 100.0) + 5) / 10;
}

std::string DecimalComma(long tenths) {
    return std::to_string(tenths / 10) + ',' + std::to_string(tenths % 10);
}

double LengthCm(int week) {
    const double weeks = MiddleOfWeek(week);
    if (week <= kLastCrownRumpWeek) {
        return CrownRumpCm(weeks);
    }
    const std::optional<double> newborn = NewbornLengthCm(week);
    if (!newborn || weeks <= kBlendFromWeeks) {
        return FemurChainCm(weeks);
    }
    const double share =
        std::min(1.0, (weeks - kBlendFromWeeks) / (kBlendToWeeks - kBlendFromWeeks));
    return (1.0 - share) * FemurChainCm(weeks) + share * *newborn;
}

}  // namespace

double CrownRumpCm(double weeks) {
    const double sqrtMm = (7.0 * weeks - 23.73) / 8.052;
    return sqrtMm * sqrtMm / 10.0;
}

double FemurChainCm(double weeks) {
    const double femurCm = -3.91 + 0.427 * weeks - 0.0034 * weeks * weeks;
    return 6.18 + 0.59 * femurCm * 10.0;
}

std::optional<double> NewbornLengthCm(int week) {
    for (const NewbornLengths& n : kNewbornLengths) {
        if (n.completedWeeks == week - 1) {
            return (n.boysDay3 + n.boysDay4 + n.girlsDay3 + n.girlsDay4) / 4.0;
        }
    }
    return std::nullopt;
}

double HadlockWeightG(double weeks) {
    return std::exp(0.578 + 0.332 * weeks - 0.00354 * weeks * weeks);
}

std::optional<double> WhoWeightG(double weeks) {
    const double at = weeks - kFirstWhoWeeks;
    constexpr double kLastAt = static_cast<double>(kWhoWeights.size() - 1);
    if (at < 0.0 || at > kLastAt) {
        return std::nullopt;
    }
    // Weight grows about exponentially, so between two weeks it is interpolated in logarithms.
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, kWhoWeights.size() - 1);
    const double t = at - static_cast<double>(below);
    return std::exp((1.0 - t) * std::log(kWhoWeights[below]) + t * std::log(kWhoWeights[above]));
}

std::optional<int> NewbornWeightG(int week) {
    const int at = week - kFirstNewbornWeightWeek;
    if (at < 0 || at >= static_cast<int>(kNewbornWeights.size())) {
        return std::nullopt;
    }
    return kNewbornWeights[static_cast<std::size_t>(at)];
}

double ShownLengthCm(double cm) {
    // Each step is decided on the rounded figure, so 9.96 cm is 10 cm and never "10,0 см".
    const long tenths = Tenths(cm);
    return tenths < 100 ? static_cast<double>(tenths) / 10.0
                        : static_cast<double>((tenths + 5) / 10);
}

int ShownWeightG(double grams) {
    const long tens = std::lround(grams / 10.0);
    return static_cast<int>(tens < 100 ? tens * 10 : std::lround(grams / 100.0) * 100);
}

std::string LengthText(double cm) {
    const long tenths = std::lround(ShownLengthCm(cm) * 10.0);
    if (tenths < 10) {
        return std::to_string(tenths) + " мм";
    }
    return (tenths < 100 ? DecimalComma(tenths) : std::to_string(tenths / 10)) + " см";
}

std::string WeightText(double grams) {
    const int shown = ShownWeightG(grams);
    return shown < 1000 ? std::to_string(shown) + " г" : DecimalComma(shown / 100) + " кг";
}

std::vector<WeekFigures> ComputeWeekFigures() {
    std::vector<WeekFigures> rows;
    for (int week = 1; week <= lumerata::timeline::kLastContentWeek; ++week) {
        WeekFigures row;
        row.week = week;
        const double weeks = MiddleOfWeek(week);
        if (week >= kFirstLengthWeek) {
            row.lengthCm = ShownLengthCm(LengthCm(week));
            row.crownHeel = week > kLastCrownRumpWeek;
        }
        if (week >= kFirstWeightWeek) {
            row.weightG = ShownWeightG(HadlockWeightG(weeks));
            if (const std::optional<int> newborn = NewbornWeightG(week)) {
                row.newbornWeightG = ShownWeightG(*newborn);
            }
            row.weightExtrapolated = weeks > kLastHadlockWeeks;
            if (const std::optional<double> who = WhoWeightG(weeks)) {
                row.whoWeightG = static_cast<int>(std::lround(*who));
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::string WeekTableText(const std::vector<WeekFigures>& rows) {
    std::string text = std::string(kWeekTableHeader) + '\n';
    for (const WeekFigures& r : rows) {
        std::string length;
        std::string kind;
        if (r.lengthCm) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "%.1f", *r.lengthCm);
            length = buffer;
            kind = r.crownHeel ? "CH" : "CRL";
        }
        std::string note = r.lengthCm ? "length approximate" : "no size data";
        if (r.newbornWeightG) {
            note += ", weight an in-womb estimate";
        }
        if (r.weightExtrapolated) {
            note += ", weight extrapolated";
        }
        const auto cell = [](const std::optional<int>& v) {
            return v ? std::to_string(*v) : std::string();
        };
        text += std::to_string(r.week) + '\t' + length + '\t' + kind + '\t' + cell(r.weightG) +
                '\t' + cell(r.newbornWeightG) + '\t' + cell(r.whoWeightG) + '\t' + note + '\n';
    }
    return text;
}

}  // namespace weektables
