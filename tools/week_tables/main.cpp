// Writes the week tables the texts and pictures are made from.
// usage: make_week_tables <weeks.tsv> <calendar.tsv>

#include <iostream>
#include <string>

#include "core/file_write.h"
#include "tools/week_tables/calendar.h"
#include "tools/week_tables/figures.h"

namespace {

bool Write(const char* path, const std::string& text) {
    if (!lumerata::ReplaceFileContent(path, text)) {
        std::cerr << path << ": cannot write\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_week_tables <weeks.tsv> <calendar.tsv>\n";
        return 2;
    }
    const bool weeks = Write(argv[1], weektables::WeekTableText(weektables::ComputeWeekFigures()));
    const bool calendar = Write(argv[2], weektables::CalendarTableText());
    return weeks && calendar ? 0 : 1;
}
