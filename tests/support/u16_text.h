#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/week_content.h"

// The week texts decoded and loaded into a standard string, for tests, fuzzers and benchmarks.
namespace testsupport {

inline lumerata::TextStorage StorageIn(std::u16string& text) {
    return [&text](std::size_t units) {
        text.resize(units);
        return text.data();
    };
}

// The text DecodeWeekText makes of these bytes.
inline std::u16string DecodeToU16(std::string_view bytes) {
    std::u16string text;
    text.resize(lumerata::DecodeWeekText(bytes, StorageIn(text)));
    return text;
}

// The text LoadWeekText reads from the file, or none where it refuses the file.
inline std::optional<std::u16string> LoadToU16(const std::filesystem::path& path) {
    std::u16string text;
    const auto length = lumerata::LoadWeekText(path, StorageIn(text));
    if (!length) {
        return std::nullopt;
    }
    text.resize(*length);
    return text;
}

}  // namespace testsupport
