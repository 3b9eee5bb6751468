#include "config/config_file.h"

#include "core/cp1251.h"
#include "core/file_read.h"
#include "core/file_write.h"

namespace lumerata::config {

namespace {

constexpr std::string_view kConfigFileName = "prog.conf";
constexpr std::string_view kKey = "LASTMDAY";
constexpr std::string_view kCommentLine = "параметр LASTMDAY ";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

class DateScanner {
public:
    explicit DateScanner(std::string_view text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }

    void skipBlanks() {
        while (!atEnd() && m_text[m_pos] == ' ') {
            ++m_pos;
        }
    }

    bool skipSlash() {
        skipBlanks();
        if (!atEnd() && m_text[m_pos] == '/') {
            ++m_pos;
            return true;
        }
        return false;
    }

    // Digits are taken while the value is below 1000, so a fifth significant digit is left over.
    bool readNumber(int& value, int& digits) {
        skipBlanks();
        value = 0;
        digits = 0;
        while (!atEnd() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9' && value < 1000) {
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

// Finds the first key line of a text given a piece at a time and keeps of it only what decides
// its date, so that neither a huge file nor a huge line is held in memory: the first eight
// characters, the first colon, and the date text after it with each run of blanks and control
// characters made one character (a blank when it holds only blanks) and each run of leading zeros
// cut to three. Neither changes what the date text gives.
class KeyLineScanner {
public:
    // False once the answer is known: a key line has ended, or a NUL byte has ended the text.
    bool take(std::string_view piece) {
        for (const char c : piece) {
            if (c == '\0') {
                m_done = true;
            } else if (c == '\r' || c == '\n') {
                endLine();
            } else {
                takeCharacter(c);
            }
            if (m_done) {
                return false;
            }
        }
        return true;
    }

    // The key line as kept, once the text has been given.
    std::optional<std::string> keyLine() const {
        if (m_state != State::InKeyLine) {
            return std::nullopt;
        }
        // A date text this long holds more than any date can: a letter keeps it failing.
        return m_line.size() > kLongestKeyLine ? m_line + 'x' : m_line;
    }

private:
    enum class State { Leading, InKey, OtherLine, InKeyLine };
    // The key, a colon and more than twice the longest date text: "0009999 / 0009999 / 0009999 /".
    static constexpr std::size_t kLongestKeyLine = 8 + 1 + 64;

    void endLine() {
        if (m_state == State::InKeyLine) {
            m_done = true;
            return;
        }
        m_state = State::Leading;
        m_line.clear();
    }

    void takeCharacter(char c) {
        switch (m_state) {
            case State::Leading:
                if (!IsBlankOrControl(c)) {
                    m_state = State::InKey;
                    takeKeyCharacter(c);
                }
                break;
            case State::InKey:
                takeKeyCharacter(c);
                break;
            case State::OtherLine:
                break;
            case State::InKeyLine:
                takeDateCharacter(c);
                break;
        }
    }

    void takeKeyCharacter(char c) {
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != kKey[m_line.size()]) {
            m_state = State::OtherLine;
            return;
        }
        m_line += c;
        if (m_line.size() == kKey.size()) {
            m_state = State::InKeyLine;
        }
    }

    void takeDateCharacter(char c) {
        if (!m_afterColon) {
            if (c == ':') {
                m_afterColon = true;
                m_line += c;
            }
            return;
        }
        const bool inRun = m_line.back() == ' ' || m_line.back() == '\t';
        if (IsBlankOrControl(c)) {
            if (!inRun) {
                m_line += c == ' ' ? ' ' : '\t';
            } else if (c != ' ') {
                m_line.back() = '\t';
            }
            m_zeros = 0;
            m_significant = false;
        } else if (c >= '0' && c <= '9') {
            if (c == '0' && !m_significant) {
                if (++m_zeros > 3) {
                    return;
                }
            } else {
                m_significant = true;
            }
            m_line += c;
        } else {
            m_zeros = 0;
            m_significant = false;
            m_line += c;
        }
        m_done = m_line.size() > kLongestKeyLine;
    }

    State m_state = State::Leading;
    std::string m_line;
    bool m_afterColon = false;
    int m_zeros = 0;             // leading zeros of the number being read
    bool m_significant = false;  // the number being read has a digit other than a leading zero
    bool m_done = false;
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

std::string ConfigFileContent(DateTime lastPeriodStart) {
    std::string content = cp1251::FromUtf8(kCommentLine).value();
    content += kLineEnd;
    content += kKey;
    content += ':';
    // "dd/mm/yyyy", whatever the user's regional settings say.
    content += DateText(lastPeriodStart, '/');
    content += kLineEnd;
    return content;
}

std::optional<DateTime> ParseConfigDate(std::string_view text, int currentYear) {
    DateScanner scan(text);
    CalendarDate date;
    int digits = 0;
    if (!scan.readNumber(date.day, digits) || !scan.skipSlash() ||
        !scan.readNumber(date.month, digits)) {
        return std::nullopt;
    }
    date.year = currentYear;
    if (scan.skipSlash()) {
        if (!scan.readNumber(date.year, digits)) {
            return std::nullopt;
        }
        if (digits <= 2) {
            date.year = WidenYear(date.year, currentYear);
        }
        scan.skipSlash();
    }
    if (!scan.atEnd()) {
        return std::nullopt;
    }
    return MidnightOf(date);
}

StoredDate ParseLastMDayLine(std::string_view line, int currentYear) {
    const std::string_view trimmed = Trim(line);
    const auto colon = trimmed.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    const auto date = ParseConfigDate(trimmed.substr(colon + 1), currentYear);
    if (!date) {
        return {std::nullopt, LoadError::BadDate};
    }
    return {date, std::nullopt};
}

namespace {

StoredDate DateOfKeyLine(const KeyLineScanner& scanner, int currentYear) {
    const auto line = scanner.keyLine();
    return line ? ParseLastMDayLine(*line, currentYear) : StoredDate{};
}

}  // namespace

StoredDate ReadConfigText(std::string_view content, int currentYear) {
    KeyLineScanner scanner;
    scanner.take(content);
    return DateOfKeyLine(scanner, currentYear);
}

StoredDate LoadConfig(const std::filesystem::path& appFolder, int currentYear) {
    const std::filesystem::path path = appFolder / kConfigFileName;
    if (!FileExists(path)) {
        return {};
    }
    KeyLineScanner scanner;
    if (!ReadInPieces(path, [&scanner](std::string_view piece) { return scanner.take(piece); })) {
        return {std::nullopt, LoadError::CannotOpen};
    }
    return DateOfKeyLine(scanner, currentYear);
}

bool SaveConfig(const std::filesystem::path& appFolder, DateTime lastPeriodStart) {
    return ReplaceFileContent(appFolder / kConfigFileName, ConfigFileContent(lastPeriodStart));
}

}  // namespace lumerata::config
