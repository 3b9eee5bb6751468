// A week text as the program shows it: the hand-written part, then (in a mother's text) the help
// block, then the sources line with the month of the last check.

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace weektexts {

inline constexpr std::string_view kSourcesPrefix = "Источники:";

struct ComposedText {
    std::string text;  // UTF-8, lines ended by LF
    std::optional<int> errorLine;
    std::string error;
};

ComposedText ComposeWeekText(std::string_view handWritten,
                             const std::vector<std::string>& helpBlock,
                             std::string_view checkedPhrase);

}  // namespace weektexts
