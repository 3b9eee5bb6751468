// The figures behind the pictures: each week's as week_tables computes them (and writes them into
// data/weeks.tsv and data/calendar.tsv), and sizes.tsv (familiar objects).

#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace weekpictures {

struct Week {
    int number = 0;
    int trimester = 0;  // from the calendar
    std::optional<double> lengthCm;
    bool crownHeel = false;  // crown-heel length; crown-rump before week 15
    std::optional<int> weightG;
    std::optional<int> newbornWeightG;  // birth weight at this age, from week 38
    bool weightExtrapolated = false;
    QString completedWeeks;  // from the calendar: "36+0–36+6"
};

struct SizeObject {
    QString name;  // Russian, nominative
    double lengthCm = 0.0;
    QString drawing;
};

// On failure `error` says "file:line: what" and the list is empty.
struct SizeTable {
    std::vector<SizeObject> objects;
    QString error;
};

// Weeks 1 to kLastContentWeek in order: the figures from weektables::ComputeWeekFigures, the
// trimester and completed weeks from the calendar.
std::vector<Week> ComputeWeeks();

SizeTable ReadSizeTable(const QString& path);

// No object stands beside the child for more weeks than this in all.
constexpr int kMaxWeeksPerObject = 3;
// From crown-heel the object is within this share of the child's length: a comparison drawn at
// its own labelled length beside the child at the same scale, close to it but not equal.
constexpr double kObjectTolerance = 0.15;

// The objects of successive weeks, one per length in `lengthsCm`: each takes the object nearest
// by ratio (so 15 cm is as far from 10 as from 22.5) among those that have not yet stood
// kMaxWeeksPerObject weeks; null once all have.
std::vector<const SizeObject*> ChooseObjects(const std::vector<SizeObject>& objects,
                                             const std::vector<double>& lengthsCm);

}  // namespace weekpictures
