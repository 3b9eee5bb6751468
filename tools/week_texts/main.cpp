// Turns the UTF-8 week texts into what the program reads: each mother's text gains its help block
// from the table of warning signs, each sources line the month of its last check, and all of it
// is written in Windows-1251 with CR LF line ends.
// usage: make_week_texts <text folder> <warning_signs.tsv> <checked.tsv> <output folder>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/cp1251.h"
#include "core/file_read.h"
#include "core/file_write.h"
#include "core/week_content.h"
#include "tools/tsv/tsv.h"
#include "tools/week_texts/checked_months.h"
#include "tools/week_texts/help_block.h"
#include "tools/week_texts/warning_signs.h"
#include "tools/week_texts/week_text.h"

namespace fs = std::filesystem;

namespace {

// Far more than a week text or a table holds.
constexpr std::size_t kMaxSourceBytes = 1024 * 1024;

std::optional<std::string> ReadSource(const fs::path& path) {
    auto text = lumerata::ReadWholeFile(path, kMaxSourceBytes);
    if (!text) {
        std::cerr << path.string() << ": cannot read, or larger than a source may be\n";
    }
    return text;
}

bool ReportErrors(const fs::path& file, const std::vector<tsv::TableError>& errors) {
    for (const auto& error : errors) {
        std::cerr << tsv::ErrorText(file, error) << "\n";
    }
    return errors.empty();
}

bool WriteCp1251(const fs::path& source, const std::string& utf8, const fs::path& target) {
    std::string out;
    int lineNumber = 0;
    for (const std::string_view line : lumerata::SplitLines(utf8)) {
        ++lineNumber;
        lumerata::cp1251::EncodeError error{};
        const auto bytes = lumerata::cp1251::FromUtf8(line, &error);
        if (!bytes) {
            std::cerr << source.string() << ":" << lineNumber << ":" << error.offset + 1
                      << ": character not in Windows-1251 (line of the composed text)\n";
            return false;
        }
        out += *bytes;
        out += "\r\n";
    }
    if (!lumerata::ReplaceFileContent(target, out)) {
        std::cerr << target.string() << ": cannot write\n";
        return false;
    }
    return true;
}

bool Convert(const fs::path& source, const std::vector<weektexts::WarningSign>& signs,
             const weektexts::CheckedMonths& checked, const fs::path& target) {
    const std::string name = source.filename().string();
    const auto month = checked.byFile.find(name);
    if (month == checked.byFile.end()) {
        std::cerr << source.string() << ": no row in the table of checked months\n";
        return false;
    }
    const auto file = lumerata::WeekFileOf(name);
    const auto block = file && file->kind == lumerata::WeekFileKind::Mother
                           ? weektexts::HelpBlockLines(signs, file->week)
                           : std::vector<std::string>{};
    const auto handWritten = ReadSource(source);
    if (!handWritten) {
        return false;
    }
    const auto composed =
        weektexts::ComposeWeekText(*handWritten, block, weektexts::CheckedPhrase(month->second));
    if (composed.errorLine) {
        std::cerr << source.string() << ":" << *composed.errorLine << ": " << composed.error
                  << "\n";
        return false;
    }
    return WriteCp1251(source, composed.text, target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: make_week_texts <text folder> <warning_signs.tsv> <checked.tsv> "
                     "<output folder>\n";
        return 2;
    }
    const fs::path signsFile = argv[2];
    const fs::path checkedFile = argv[3];
    const auto signsText = ReadSource(signsFile);
    const auto checkedText = ReadSource(checkedFile);
    if (!signsText || !checkedText) {
        return 1;
    }
    const auto signs = weektexts::ParseWarningSigns(*signsText);
    const auto checked = weektexts::ParseCheckedMonths(*checkedText);
    const bool signsRead = ReportErrors(signsFile, signs.errors);
    const bool checkedRead = ReportErrors(checkedFile, checked.errors);
    if (!signsRead || !checkedRead) {
        return 1;
    }
    std::vector<fs::path> sources;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (entry.path().extension() == ".txt") {
            sources.push_back(entry.path());
        }
    }
    bool ok = true;
    for (const auto& entry : checked.byFile) {
        const std::string& name = entry.first;
        if (std::none_of(sources.begin(), sources.end(),
                         [&](const fs::path& p) { return p.filename() == name; })) {
            std::cerr << checkedFile.string() << ": " << name << " is not a week text\n";
            ok = false;
        }
    }
    const fs::path output = argv[4];
    fs::create_directories(output);
    for (const fs::path& source : sources) {
        ok = Convert(source, signs.signs, checked, output / source.filename()) && ok;
    }
    return ok ? 0 : 1;
}
