#pragma once

#include <QString>

#include <filesystem>
#include <functional>

#include "config/config_file.h"

// What the windows take from the world outside, so that tests can stand in for it.
struct AppEnvironment {
    std::filesystem::path executableFileName;
    lumerata::config::Clock clock;
    // Shows one message to the user and returns once it has been read.
    std::function<void(const QString& text)> showMessage;
    bool lowColourScreen = false;
};

// The running executable, the system clock, the program's message box and the real screen.
AppEnvironment ProductionEnvironment();
