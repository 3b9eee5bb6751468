// Words that route a warning sign, shared by the tests of every text the program shows: one
// table routes, so no other text may say where to go or how fast.

#pragma once

#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_read.h"

namespace testsupport {

// Lower case for the Russian letters of UTF-8 text (and ASCII); other bytes stay as they are.
inline std::string Lower(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto& b = reinterpret_cast<unsigned char&>(out[i]);
        if (b < 0x80) {
            out[i] = static_cast<char>(std::tolower(b));
        } else if (b == 0xD0 && i + 1 < out.size()) {
            auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            if (next >= 0x90 && next <= 0x9F) {  // А-П -> а-п
                next = static_cast<unsigned char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р-Я -> р-я
                b = 0xD1;
                next = static_cast<unsigned char>(next - 0x20);
            } else if (next == 0x81) {  // Ё -> ё
                b = 0xD1;
                next = 0x91;
            }
            ++i;
        }
    }
    return out;
}

// Words that route a warning sign: an emergency number, a department, a deadline, an order to go or
// call. Chosen so that plain prose about the same things («сумка в роддом», «сразу после рождения»,
// «вызвать роды», «на ближайшем приёме», «1030 г», «приказ № 1130н») passes. Only 103 and 112
// count, as whole numbers: a support line that routes no sign (the free quit-smoking line in week
// 4) may stand in the prose.
inline constexpr std::string_view kRoutingWords[] = {
    "скорую",
    "скорой",
    "скорая",
    "приёмн",
    "приемн",
    "в тот же день",
    "немедленно",
    "в течение суток",
    "без промедления",
    "не дожидаясь",
    "не откладывая",
    "в любое время суток",
    "в ближайший рабочий день",
    "поезжайте",
    "езжайте",
    "вызовите",
    "вызывайте",
    "звоните",
    "сразу в роддом",
    "сразу к врачу",
    "сразу обратитесь",
    "сразу сообщите",
    "роддом сразу",
};
inline constexpr std::string_view kEmergencyNumbers[] = {"103", "112"};

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What routes in a text: "line N: word" for each finding, the words above and `alsoWords`.
inline std::vector<std::string> RoutingFindings(std::string_view text,
                                                std::span<const std::string_view> alsoWords = {}) {
    std::vector<std::string> findings;
    int lineNumber = 0;
    for (const std::string_view line : lumerata::SplitLines(text)) {
        ++lineNumber;
        const std::string lower = Lower(line);
        const auto found = [&](std::string_view word) {
            findings.push_back("line " + std::to_string(lineNumber) + ": " + std::string(word));
        };
        for (const auto& words : {std::span<const std::string_view>(kRoutingWords), alsoWords}) {
            for (const std::string_view word : words) {
                if (lower.find(word) != std::string::npos) {
                    found(word);
                }
            }
        }
        for (const std::string_view number : kEmergencyNumbers) {
            for (auto at = lower.find(number); at != std::string::npos;
                 at = lower.find(number, at + 1)) {
                const auto end = at + number.size();
                if ((at == 0 || !IsDigit(lower[at - 1])) &&
                    (end == lower.size() || !IsDigit(lower[end]))) {
                    found(number);
                    break;
                }
            }
        }
    }
    return findings;
}

}  // namespace testsupport
