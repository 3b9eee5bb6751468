#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

// How a child process ended, and the most memory it held.
struct ChildEnd {
    bool exitedWithZero = false;
    long long peakMemoryBytes = 0;
};

// Waits for a child process until the deadline. One still running then is killed, and the test
// fails saying so.
inline ChildEnd WaitForChild(pid_t child, std::chrono::milliseconds deadline) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t ended = ::wait4(child, &status, WNOHANG, &usage);
        if (ended == child) {
            break;
        }
        if (ended < 0 && errno != EINTR) {
            ADD_FAILURE() << "waiting for child " << child << " failed: " << std::strerror(errno);
            return {};
        }
        if (std::chrono::steady_clock::now() >= giveUp) {
            ::kill(child, SIGKILL);
            ::wait4(child, &status, 0, &usage);
            ADD_FAILURE() << "child " << child << " still ran after " << deadline.count()
                          << " ms and was killed";
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss * 1024LL};  // KiB
}
