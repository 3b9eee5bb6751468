#include "tools/week_texts/week_text.h"

#include "core/file_read.h"

namespace weektexts {

ComposedText ComposeWeekText(std::string_view handWritten,
                             const std::vector<std::string>& helpBlock,
                             std::string_view checkedPhrase) {
    auto lines = lumerata::SplitLines(handWritten);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    ComposedText result;
    if (lines.empty() || !lines.back().starts_with(kSourcesPrefix)) {
        result.errorLine = static_cast<int>(lines.size());
        result.error = "the last line is not the sources line «Источники: …»";
        return result;
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        result.text.append(lines[i]).push_back('\n');
    }
    for (const std::string& line : helpBlock) {
        result.text.append(line).push_back('\n');
    }
    if (!helpBlock.empty()) {
        result.text.push_back('\n');
    }
    result.text.append(lines.back()).append(" ").append(checkedPhrase).push_back('\n');
    return result;
}

}  // namespace weektexts
