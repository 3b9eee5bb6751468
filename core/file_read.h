#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumerata {

// True when something other than a folder stands at the path (links followed).
bool FileExists(const std::filesystem::path& path);

// The whole content of a regular file, opened so that others may read it but not write it.
// Anything else at the path (a folder, a pipe, a device) fails at once instead of blocking.
// A file larger than maxBytes fails without being read.
std::optional<std::string> ReadWholeFile(
    const std::filesystem::path& path,
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// The length of the line break that starts at text[i]: 2 for CR LF, 1 for a lone CR or LF,
// 0 for no break.
inline std::size_t LineBreakLength(std::string_view text, std::size_t i) {
    if (text[i] == '\n') {
        return 1;
    }
    if (text[i] == '\r') {
        return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
    }
    return 0;
}

// Lines ended by CR LF, a lone CR or a lone LF; a last line without a break is a line too.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace lumerata
