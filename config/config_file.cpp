#include "config/config_file.h"

#include "config/atomic_save.h"
#include "core/cp1251.h"
#include "core/file_read.h"

namespace lumerata::config {

namespace {

constexpr std::string_view kKey = "LASTMDAY";
constexpr std::string_view kCommentLine = "параметр LASTMDAY ";
constexpr std::string_view kLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
    const auto isSpaceOrControl = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isSpaceOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpaceOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsKeyLine(std::string_view line) {
    const std::string_view start = Trim(line).substr(0, kKey.size());
    if (start.size() != kKey.size()) {
        return false;
    }
    for (std::size_t i = 0; i < kKey.size(); ++i) {
        const char c = start[i];
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != kKey[i]) {
            return false;
        }
    }
    return true;
}

class DateScanner {
public:
    explicit DateScanner(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_pos == m_text.size(); }

    void SkipBlanks() {
        while (!AtEnd() && m_text[m_pos] == ' ') {
            ++m_pos;
        }
    }

    bool Slash() {
        SkipBlanks();
        if (!AtEnd() && m_text[m_pos] == '/') {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Digits are taken while the value is below 1000, so a fifth significant digit is left over.
    bool Number(int& value, int& digits) {
        SkipBlanks();
        value = 0;
        digits = 0;
        while (!AtEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9' && value < 1000) {
            value = value * 10 + (m_text[m_pos] - '0');
            ++digits;
            ++m_pos;
        }
        return digits > 0;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// One- and two-digit years fall in the hundred years that begin 50 years before now.
int WidenYear(int year, int currentYear) {
    const int windowStart = currentYear - 50;
    year += windowStart / 100 * 100;
    if (year < windowStart) {
        year += 100;
    }
    return year;
}

}  // namespace

std::string ConfigFileContent(DateTime lastMDay) {
    std::string content = cp1251::FromUtf8(kCommentLine).value();
    content += kLineEnd;
    content += kKey;
    content += ':';
    // "dd/mm/yyyy", whatever the user's regional settings say.
    content += DateText(lastMDay, '/');
    content += kLineEnd;
    return content;
}

std::optional<CalendarDate> ParseConfigDate(std::string_view text, int currentYear) {
    DateScanner scan(text);
    CalendarDate date;
    int digits = 0;
    if (!scan.Number(date.day, digits) || !scan.Slash() || !scan.Number(date.month, digits)) {
        return std::nullopt;
    }
    date.year = currentYear;
    if (scan.Slash()) {
        if (!scan.Number(date.year, digits)) {
            return std::nullopt;
        }
        if (digits <= 2) {
            date.year = WidenYear(date.year, currentYear);
        }
        scan.Slash();
    }
    if (!scan.AtEnd() || !EncodeDate(date)) {
        return std::nullopt;
    }
    return date;
}

LoadedDate ParseLastMDayLine(std::string_view line, const Clock& clock) {
    const DateTime fallback = clock();
    const std::string_view trimmed = Trim(line);
    const auto colon = trimmed.find(':');
    if (colon == std::string_view::npos) {
        return {fallback};
    }
    const auto date = ParseConfigDate(trimmed.substr(colon + 1), DecodeDate(fallback).year);
    if (!date) {
        return {fallback, LoadError::BadDate};
    }
    return {*EncodeDate(*date)};
}

LoadedDate ReadConfigText(std::string_view content, const Clock& clock) {
    const DateTime fallback = clock();
    // The file is text: a NUL byte ends it.
    content = content.substr(0, content.find('\0'));
    for (const std::string_view line : SplitLines(content)) {
        if (IsKeyLine(line)) {
            return ParseLastMDayLine(line, clock);
        }
    }
    return {fallback};
}

LoadedDate LoadConfig(const std::filesystem::path& appFolder, const Clock& clock) {
    const DateTime fallback = clock();
    const std::filesystem::path path = appFolder / kConfigFileName;
    if (!FileExists(path)) {
        return {fallback};
    }
    const auto content = ReadWholeFile(path);
    if (!content) {
        return {fallback, LoadError::CannotOpen};
    }
    return ReadConfigText(*content, clock);
}

bool SaveConfig(const std::filesystem::path& appFolder, DateTime lastMDay) {
    return ReplaceFileContent(appFolder / kConfigFileName, ConfigFileContent(lastMDay));
}

}  // namespace lumerata::config
