#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"

namespace lumerata::config {

// Why no stored date could be used, in the cases the user is told about.
enum class LoadError { CannotOpen, BadDate };

// What prog.conf holds: the stored date at midnight, or none; error says why none, where there
// is something to tell the user. A missing file or key line is no error. Two-digit and missing
// years are read against currentYear, the year of the caller's clock.
struct StoredDate {
    std::optional<DateTime> lastPeriodStart{};
    std::optional<LoadError> error{};

    friend bool operator==(const StoredDate&, const StoredDate&) = default;
};

// The whole file as written for a date: two Windows-1251 lines, each ended by CR LF.
std::string ConfigFileContent(DateTime lastPeriodStart);

// A day/month[/year][/] date text with optional blanks, at midnight; nothing when it is no
// existing date.
std::optional<DateTime> ParseConfigDate(std::string_view text, int currentYear);

// The date of a LASTMDAY line; a line without a colon holds none and is no error.
StoredDate ParseLastMDayLine(std::string_view line, int currentYear);

// The date of the first key line of a file's content.
StoredDate ReadConfigText(std::string_view content, int currentYear);

// prog.conf in the program's folder, read as ReadConfigText reads it.
StoredDate LoadConfig(const std::filesystem::path& appFolder, int currentYear);

// Writes the file as ReplaceFileContent (core/file_write.h) does; false when it could not.
[[nodiscard]] bool SaveConfig(const std::filesystem::path& appFolder, DateTime lastPeriodStart);

}  // namespace lumerata::config
