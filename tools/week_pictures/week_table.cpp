#include "tools/week_pictures/week_table.h"

#include <QFile>
#include <QStringList>

#include <cmath>

#include "tools/tsv/tsv.h"
#include "tools/week_tables/calendar.h"
#include "tools/week_tables/figures.h"

namespace weekpictures {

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

std::vector<Week> ComputeWeeks() {
    std::vector<Week> weeks;
    for (const weektables::WeekFigures& f : weektables::ComputeWeekFigures()) {
        Week w;
        w.number = f.week;
        w.trimester = weektables::Trimester(f.week);
        w.lengthCm = f.lengthCm;
        w.crownHeel = f.crownHeel;
        w.weightG = f.weightG;
        w.newbornWeightG = f.newbornWeightG;
        w.weightExtrapolated = f.weightExtrapolated;
        w.completedWeeks = QString::fromStdString(weektables::CompletedWeeks(f.week));
        weeks.push_back(w);
    }
    return weeks;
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
        const double cm = c[1].toDouble(&ok);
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
