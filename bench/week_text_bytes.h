#pragma once

#include <cstddef>
#include <string>

#include "core/cp1251.h"

// A week text file of exactly the given size, laid out as the real ones: Windows-1251 paragraphs
// of Russian prose, each line ended by CR LF, with a blank line between paragraphs.
inline std::string WeekTextBytes(std::size_t size) {
    const std::string paragraph =
        lumerata::cp1251::FromUtf8(
            "На этой неделе ребёнок заметно подрастает: у него крепнут кости, движения становятся "
            "увереннее, а мама всё чаще чувствует лёгкие толчки. Полезно больше гулять, спокойно "
            "спать и не забывать о плановых осмотрах у врача.\r\n\r\n")
            .value();
    std::string text;
    text.reserve(size);
    while (text.size() < size) {
        text.append(paragraph, 0, size - text.size());
    }
    return text;
}
