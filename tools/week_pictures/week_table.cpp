#include "tools/week_pictures/week_table.h"

#include <QFile>
#include <QStringList>

#include <cmath>

#include "core/timeline.h"
#include "tools/tsv/tsv.h"
#include "tools/week_tables/calendar.h"
#include "tools/week_tables/figures.h"

namespace weekpictures {

using lumerata::timeline::kLastContentWeek;

namespace {

struct Lines {
    std::vector<QStringList> rows;  // the cells of each row after the header
    std::vector<int> numbers;       // the line of each
    QString error;
};

Lines ReadLines(const QString& path, std::string_view header) {
    const std::string file = QFile::encodeName(path).toStdString();
    const tsv::Table table = tsv::ReadTable(file, header);
    Lines out;
    if (!table.errors.empty()) {
        out.error = QString::fromStdString(tsv::ErrorText(file, table.errors.front()));
        return out;
    }
    for (const tsv::TableRow& row : table.rows) {
        QStringList cells;
        for (const std::string& field : row.fields) {
            cells.append(QString::fromStdString(field));
        }
        out.rows.push_back(cells);
        out.numbers.push_back(row.line);
    }
    return out;
}

}  // namespace

WeekTable ReadWeekTable(const QString& path) {
    const Lines lines = ReadLines(path, weektables::kWeekTableHeader);
    WeekTable table;
    if (!lines.error.isEmpty()) {
        table.error = lines.error;
        return table;
    }
    std::vector<std::optional<Week>> byNumber(kLastContentWeek);
    const auto fail = [&](std::size_t row, const QString& what) {
        table.error = QStringLiteral("%1:%2: %3").arg(path).arg(lines.numbers[row]).arg(what);
        return table;
    };
    for (std::size_t row = 0; row < lines.rows.size(); ++row) {
        const QStringList& c = lines.rows[row];
        if (c.size() != 7) {
            return fail(row,
                        QStringLiteral("expected 7 tab-separated cells, got %1").arg(c.size()));
        }
        bool ok = false;
        Week w;
        w.number = c[0].toInt(&ok);
        if (!ok || w.number < 1 || w.number > kLastContentWeek) {
            return fail(row, QStringLiteral("bad week number '%1'").arg(c[0]));
        }
        if (byNumber[w.number - 1]) {
            return fail(row, QStringLiteral("week %1 listed twice").arg(w.number));
        }
        if (!c[1].isEmpty()) {
            const double cm = c[1].toDouble(&ok);
            if (!ok || !(cm > 0.0) || cm > 70.0) {
                return fail(row, QStringLiteral("bad length '%1'").arg(c[1]));
            }
            w.lengthCm = cm;
            if (c[2] == QLatin1String("CH")) {
                w.crownHeel = true;
            } else if (c[2] != QLatin1String("CRL")) {
                return fail(row,
                            QStringLiteral("length kind must be CRL or CH, got '%1'").arg(c[2]));
            }
        } else if (!c[2].isEmpty()) {
            return fail(row, QStringLiteral("length kind without a length"));
        }
        for (const auto& [cell, weight] : {std::pair{3, &w.weightG}, {4, &w.newbornWeightG}}) {
            if (c[cell].isEmpty()) {
                continue;
            }
            const int g = c[cell].toInt(&ok);
            if (!ok || g <= 0 || g > 10000) {
                return fail(row, QStringLiteral("bad weight '%1'").arg(c[cell]));
            }
            *weight = g;
        }
        w.lengthExtrapolated = c[6].contains(QLatin1String("length extrapolated"));
        w.weightExtrapolated = c[6].contains(QLatin1String("weight extrapolated"));
        byNumber[w.number - 1] = w;
    }
    for (int n = 1; n <= kLastContentWeek; ++n) {
        if (!byNumber[n - 1]) {
            table.error = QStringLiteral("%1: week %2 is missing").arg(path).arg(n);
            return table;
        }
        table.weeks.push_back(*byNumber[n - 1]);
    }
    return table;
}

QString ApplyCalendar(const QString& path, std::vector<Week>& weeks) {
    const Lines lines = ReadLines(path, weektables::kCalendarHeader);
    if (!lines.error.isEmpty()) {
        return lines.error;
    }
    std::vector<bool> seen(weeks.size(), false);
    for (std::size_t row = 0; row < lines.rows.size(); ++row) {
        const QStringList& c = lines.rows[row];
        const auto fail = [&](const QString& what) {
            return QStringLiteral("%1:%2: %3").arg(path).arg(lines.numbers[row]).arg(what);
        };
        if (c.size() != 6) {
            return fail(QStringLiteral("expected 6 tab-separated cells, got %1").arg(c.size()));
        }
        bool ok = false;
        const int number = c[0].toInt(&ok);
        if (!ok || number < 1 || number > static_cast<int>(weeks.size())) {
            return fail(QStringLiteral("bad week number '%1'").arg(c[0]));
        }
        const int trimester = c[4].toInt(&ok);
        if (!ok || trimester < 1 || trimester > 3) {
            return fail(QStringLiteral("bad trimester '%1'").arg(c[4]));
        }
        Week& w = weeks[number - 1];
        w.trimester = trimester;
        w.completedWeeks = c[3];
        seen[number - 1] = true;
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i]) {
            return QStringLiteral("%1: week %2 is missing").arg(path).arg(i + 1);
        }
    }
    return {};
}

SizeTable ReadSizeTable(const QString& path) {
    const Lines lines = ReadLines(path, "name\tlength_cm\tdrawing");
    SizeTable table;
    if (!lines.error.isEmpty()) {
        table.error = lines.error;
        return table;
    }
    for (std::size_t row = 0; row < lines.rows.size(); ++row) {
        const QStringList& c = lines.rows[row];
        bool ok = false;
        const double cm = c.size() == 3 ? c[1].toDouble(&ok) : 0.0;
        if (!ok || !(cm > 0.0) || c[0].isEmpty() || c[2].isEmpty()) {
            table.objects.clear();
            table.error = QStringLiteral("%1:%2: expected a name, a length in cm and a drawing")
                              .arg(path)
                              .arg(lines.numbers[row]);
            return table;
        }
        table.objects.push_back({c[0], cm, c[2]});
    }
    if (table.objects.empty()) {
        table.error = QStringLiteral("%1: no objects").arg(path);
    }
    return table;
}

std::vector<const SizeObject*> ChooseObjects(const std::vector<SizeObject>& objects,
                                             const std::vector<double>& lengthsCm) {
    std::vector<int> weeksStood(objects.size(), 0);
    std::vector<const SizeObject*> chosen;
    for (const double cm : lengthsCm) {
        std::optional<std::size_t> best;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const auto distance = [&](std::size_t k) {
                return std::abs(std::log(objects[k].lengthCm / cm));
            };
            if (weeksStood[i] < kMaxWeeksPerObject && (!best || distance(i) < distance(*best))) {
                best = i;
            }
        }
        if (best) {
            ++weeksStood[*best];
        }
        chosen.push_back(best ? &objects[*best] : nullptr);
    }
    return chosen;
}

}  // namespace weekpictures
