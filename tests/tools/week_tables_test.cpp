// The table of week figures: written by the week-tables tool from the formulas in
// data/SOURCES.md, at the middle of each week, (N-1)+3.5 days.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/timeline.h"
#include "tests/support/temp_dir.h"
#include "tools/week_tables/figures.h"

using namespace weektables;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace

TEST(WeekTable, IsWhatTheFormulasGiveRowByRow) {
    const auto stored = Lines(TempDir::read(LUMERATA_WEEK_TABLE));
    const auto computed = Lines(WeekTableText(ComputeWeekFigures()));
    ASSERT_EQ(computed.size(), 1u + lumerata::timeline::kLastContentWeek);
    for (std::size_t i = 0; i < computed.size(); ++i) {
        ASSERT_LT(i, stored.size()) << "data/weeks.tsv ends early; run make_week_tables";
        EXPECT_EQ(stored[i], computed[i]) << "row " << i << "; run make_week_tables";
    }
    EXPECT_EQ(stored.size(), computed.size());
}

// Values worked out by hand from the published formulas at (N-1)+3.5 days.
TEST(WeekTable, MatchesHandWorkedValuesAtTheMiddleOfTheWeek) {
    const auto rows = ComputeWeekFigures();
    struct Check {
        int week;
        double crownRumpMm;
        double shownCm;
    };
    for (const Check c :
         {Check{6, 3.4, 0.3}, {8, 12.8, 1.3}, {10, 28.2, 2.8}, {12, 49.7, 5.0}, {14, 77.2, 7.7}}) {
        SCOPED_TRACE(c.week);
        EXPECT_NEAR(CrownRumpCm(MiddleOfWeek(c.week)) * 10.0, c.crownRumpMm, 0.05);
        EXPECT_EQ(rows[c.week - 1].lengthCm, c.shownCm);
        EXPECT_FALSE(rows[c.week - 1].crownHeel);
    }
    // Hadlock's median, and the same as the card and the texts give it.
    struct Weight {
        int week;
        int grams;
        int shown;
    };
    for (const Weight w : {Weight{15, 104, 100},
                           {20, 301, 300},
                           {22, 437, 440},
                           {24, 617, 620},
                           {27, 982, 980},
                           {28, 1131, 1100},
                           {30, 1467, 1500},
                           {34, 2269, 2300},
                           {37, 2921, 2900},
                           {40, 3529, 3500}}) {
        SCOPED_TRACE(w.week);
        EXPECT_EQ(std::lround(HadlockWeightG(MiddleOfWeek(w.week))), w.grams);
        EXPECT_EQ(rows[w.week - 1].weightG, w.shown);
    }
    EXPECT_NEAR(FemurChainCm(MiddleOfWeek(20)), 24.6, 0.05);
    EXPECT_NEAR(FemurChainCm(MiddleOfWeek(40)), 51.3, 0.05);
}

// One rule for every figure a reader sees, on the card and in the texts alike: millimetres below
// 10 cm, whole centimetres from 10 cm; 10 g below 1 kg, 0.1 kg from 1 kg. Each step is decided
// on the rounded figure, and a figure already rounded prints as it is.
TEST(WeekTable, FiguresAreRoundedAndPrintedByOneRule) {
    const std::vector<std::tuple<double, double, std::string>> lengths{
        {0.0931, 0.1, "1 мм"},  {0.2, 0.2, "2 мм"},       {0.5, 0.5, "5 мм"},
        {0.96, 1.0, "1,0 см"},  {1.0, 1.0, "1,0 см"},     {1.2767, 1.3, "1,3 см"},
        {1.6, 1.6, "1,6 см"},   {7.0, 7.0, "7,0 см"},     {9.94, 9.9, "9,9 см"},
        {9.96, 10.0, "10 см"},  {14.4, 14.0, "14 см"},    {14.46, 15.0, "15 см"},
        {15.42, 15.0, "15 см"}, {23.7, 24.0, "24 см"},    {25.5, 26.0, "26 см"},
        {36.5, 37.0, "37 см"},  {43.4666, 44.0, "44 см"}, {50.85, 51.0, "51 см"},
        {53.5, 54.0, "54 см"},
    };
    for (const auto& [cm, shown, text] : lengths) {
        EXPECT_EQ(ShownLengthCm(cm), shown) << cm;
        EXPECT_EQ(LengthText(cm), text) << cm;
    }
    const std::vector<std::tuple<double, int, std::string>> weights{
        {35.0, 40, "40 г"},       {104.3, 100, "100 г"},    {436.9, 440, "440 г"},
        {980.0, 980, "980 г"},    {994.9, 990, "990 г"},    {995.0, 1000, "1,0 кг"},
        {1049.9, 1000, "1,0 кг"}, {1050.0, 1100, "1,1 кг"}, {1949.0, 1900, "1,9 кг"},
        {1950.0, 2000, "2,0 кг"}, {3934.0, 3900, "3,9 кг"}, {3999.3, 4000, "4,0 кг"},
    };
    for (const auto& [grams, shown, text] : weights) {
        EXPECT_EQ(ShownWeightG(grams), shown) << grams;
        EXPECT_EQ(WeightText(grams), text) << grams;
    }
}

// From term the in-womb estimate runs above what babies born at that age weigh, so the table sets
// the newborn median beside it and neither figure drops from one week to the next.
TEST(WeekTable, FromTermTheNewbornMedianStandsBesideTheEstimate) {
    // INTERGROWTH-21st medians worked out from the standard's parameters at days +3 and +4
    // (data/SOURCES.md); at 40+0 the standard gives 3.26 kg for girls and 3.38 kg for boys.
    const std::vector<std::pair<int, int>> newborn{
        {38, 2900}, {39, 3100}, {40, 3300}, {41, 3400}, {42, 3500}, {43, 3600},
    };
    const auto rows = ComputeWeekFigures();
    for (const auto& [week, shown] : newborn) {
        SCOPED_TRACE(week);
        const WeekFigures& r = rows[week - 1];
        EXPECT_EQ(r.newbornWeightG, shown);
        EXPECT_LT(*r.newbornWeightG, *r.weightG) << "the estimate is the larger figure";
        if (week > 38) {
            EXPECT_GT(*r.newbornWeightG, *rows[week - 2].newbornWeightG);
        }
    }
    EXPECT_NEAR((*NewbornWeightG(41) + *NewbornWeightG(40)) / 2.0, (3260 + 3380) / 2.0, 10.0);
    for (const WeekFigures& r : rows) {
        EXPECT_EQ(r.newbornWeightG.has_value(), r.week >= 38) << r.week;
    }
}

TEST(WeekTable, NoWeightBeforeFourteenWeeksAndCrownHeelLengthAfter) {
    for (const WeekFigures& r : ComputeWeekFigures()) {
        SCOPED_TRACE(r.week);
        EXPECT_EQ(r.lengthCm.has_value(), r.week >= 5);
        EXPECT_EQ(r.weightG.has_value(), r.week >= 15);
        EXPECT_EQ(r.crownHeel, r.week >= 15);
        // Hadlock's standard ends at 40 weeks, the WHO charts' too.
        EXPECT_EQ(r.weightExtrapolated, r.week >= 41);
        if (r.whoWeightG) {
            EXPECT_NEAR(*r.whoWeightG / HadlockWeightG(MiddleOfWeek(r.week)), 1.0, 0.04);
        }
        EXPECT_EQ(r.whoWeightG.has_value(), r.week >= 15 && r.week <= 40);
    }
}

TEST(WeekTable, TheBabyNeverShrinksAndLateLengthsAreThoseOfNewborns) {
    const auto rows = ComputeWeekFigures();
    for (std::size_t i = 5; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].week);
        EXPECT_GE(*rows[i].lengthCm, *rows[i - 1].lengthCm);
        if (rows[i].weightG && rows[i - 1].weightG) {
            EXPECT_GT(*rows[i].weightG, *rows[i - 1].weightG);
        }
        // From 33+0 the length is within 1 cm of the length at birth at that age.
        if (rows[i].week >= 34) {
            EXPECT_NEAR(*rows[i].lengthCm, *NewbornLengthCm(rows[i].week), 1.0);
        }
    }
    // WHO's birth length at 40 weeks, median of girls (49.1 cm) and boys (49.9 cm).
    EXPECT_NEAR(*rows[41 - 1].lengthCm, (49.1 + 49.9) / 2.0, 1.0);
}
