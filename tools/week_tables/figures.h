// The size of the baby in each program week, computed from published formulas and standards at
// the middle of the week (data/SOURCES.md, "Figures"). Toolkit-free: the build tool writes
// data/weeks.tsv from it and the tests recompute the table with it.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace weektables {

// Week N is shown from (N-1)+0 to (N-1)+6, so its middle is N - 0.5 weeks.
constexpr double MiddleOfWeek(int week) {
    return week - 0.5;
}

// Robinson & Fleming 1975: crown-rump length in cm at a gestational age in weeks.
double CrownRumpCm(double weeks);
// Hadlock 1984 femur length turned into crown-heel length by Vintzileos 1984, in cm.
double FemurChainCm(double weeks);
// INTERGROWTH-21st newborn length, 50th centile, mean of boys and girls, at the middle of a week
// from 33 on; nullopt outside its table.
std::optional<double> NewbornLengthCm(int week);
// Hadlock 1991 median fetal weight in grams.
double HadlockWeightG(double weeks);
// WHO fetal growth charts (Kiserud 2017), median estimated weight in grams, between its weekly
// values; nullopt outside 14 to 40 weeks.
std::optional<double> WhoWeightG(double weeks);
// INTERGROWTH-21st birth weight, median of boys and girls, in grams at the middle of weeks 38-43:
// from term on, the weight of babies actually born at that age, beside the in-womb estimate.
std::optional<int> NewbornWeightG(int week);

// The one rounding rule for every figure a reader sees, on the card and in the texts alike.
// Length: to the millimetre below 10 cm, to the whole centimetre from 10 cm. It is first taken to
// 0.1 cm, the precision of its sources, and a half rounds up.
double ShownLengthCm(double cm);
// Weight: to 10 g below 1 kg, to 0.1 kg (100 g) from 1 kg.
int ShownWeightG(double grams);
// The rounded figures as printed, in UTF-8: "7 мм", "1,3 см", "14 см"; "440 г", "1,1 кг".
std::string LengthText(double cm);
std::string WeightText(double grams);

struct WeekFigures {
    int week = 0;
    std::optional<double> lengthCm;     // as shown
    bool crownHeel = false;             // crown-heel length; crown-rump before
    std::optional<int> weightG;         // the in-womb estimate, as shown
    std::optional<int> newbornWeightG;  // birth weight at this age, as shown; from week 38
    std::optional<int> whoWeightG;      // for comparison only, whole grams
    bool weightExtrapolated = false;
};

std::vector<WeekFigures> ComputeWeekFigures();

inline constexpr std::string_view kWeekTableHeader =
    "week\tlength_cm\tlength_kind\tweight_g\tnewborn_weight_g\tweight_who_g\tnote";

// The rows as data/weeks.tsv holds them, header first.
std::string WeekTableText(const std::vector<WeekFigures>& rows);

}  // namespace weektables
