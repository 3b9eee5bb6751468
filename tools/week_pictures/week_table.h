// The figures behind the pictures: weeks.tsv (one row a week) and sizes.tsv (familiar objects).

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
    bool lengthExtrapolated = false;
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
struct WeekTable {
    std::vector<Week> weeks;
    QString error;
};

struct SizeTable {
    std::vector<SizeObject> objects;
    QString error;
};

WeekTable ReadWeekTable(const QString& path);

// The calendar (calendar.tsv) is the one source of each week's trimester and range of completed
// weeks: both are set on `weeks` from it. Returns "file:line: what" on failure.
QString ApplyCalendar(const QString& path, std::vector<Week>& weeks);
SizeTable ReadSizeTable(const QString& path);

// The object whose length is nearest by ratio, so 15 cm is as far from 10 as from 22.5.
const SizeObject& NearestObject(const std::vector<SizeObject>& objects, double cm);

}  // namespace weekpictures
