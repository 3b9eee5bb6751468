#pragma once

#include <chrono>
#include <cstdlib>

#include "config/config_file.h"
#include "core/date_time.h"

// A fixed "now", so that every finding replays the same way on any day.
inline lumerata::DateTime FuzzNow() {
    static const lumerata::DateTime now = *lumerata::EncodeDateTime({2025, 6, 15}, 10, 30, 0, 0);
    return now;
}

// What any reading of prog.conf's text must give: the clock's time, with no error or a bad
// date, or a midnight that is a real date and that a saved file gives back unchanged.
inline void CheckReading(const lumerata::config::LoadedDate& loaded) {
    using namespace lumerata;
    const DateTime result = loaded.date;
    if (loaded.error && (*loaded.error != config::LoadError::BadDate || result != FuzzNow())) {
        std::abort();
    }
    if (result == FuzzNow()) {
        return;
    }
    if (result != std::chrono::floor<std::chrono::days>(result) ||
        EncodeDate(DecodeDate(result)) != result) {
        std::abort();
    }
    const config::LoadedDate saved =
        config::ReadConfigText(config::ConfigFileContent(result), FuzzNow);
    if (saved != config::LoadedDate{result}) {
        std::abort();
    }
}
