#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/date_time.h"

namespace lumerata::config {

// The current local date and time.
using Clock = std::function<DateTime()>;

inline constexpr std::string_view kConfigFileName = "prog.conf";

// Why no stored date could be used, in the cases the user is told about.
enum class LoadError { CannotOpen, BadDate };

// The stored date at midnight, or the clock's time at the reading when none is usable; error
// says why, where there is something to tell. A missing file or key line is no error.
struct LoadedDate {
    LoadedDate(DateTime value, std::optional<LoadError> why = std::nullopt)
        : date(value), error(why) {}

    DateTime date;
    std::optional<LoadError> error;

    friend bool operator==(const LoadedDate&, const LoadedDate&) = default;
};

// The whole file as written for a date: two Windows-1251 lines, each ended by CR LF.
std::string ConfigFileContent(DateTime lastMDay);

// A day/month[/year][/] date text with optional blanks; nothing when it is no existing date.
std::optional<CalendarDate> ParseConfigDate(std::string_view text, int currentYear);

// The date of a LASTMDAY line; a line without a colon holds none and is no error.
LoadedDate ParseLastMDayLine(std::string_view line, const Clock& clock);

// The date of the first key line of a file's content.
LoadedDate ReadConfigText(std::string_view content, const Clock& clock);

// prog.conf in the program's folder, read as ReadConfigText reads it.
LoadedDate LoadConfig(const std::filesystem::path& appFolder, const Clock& clock);

// Writes the file with lastMDay as ReplaceFileContent does; false when it could not.
[[nodiscard]] bool SaveConfig(const std::filesystem::path& appFolder, DateTime lastMDay);

}  // namespace lumerata::config
