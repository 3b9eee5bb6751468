#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <optional>
#include <thread>

// A child's small job, a save or a few: far longer than it takes under the sanitizers on a loaded
// machine.
inline constexpr std::chrono::milliseconds kSmallJobDeadline{10'000};

// How a child process ended, and the most memory it held.
struct ChildEnd {
    // None when the child was killed or did not end by itself.
    std::optional<int> exitCode;
    long long peakMemoryBytes = 0;
};

// Waits for a child process until the deadline. One still running then is killed, and the test
// fails saying so.
inline ChildEnd WaitForChild(pid_t child, std::chrono::milliseconds deadline) {
    if (child < 0) {
        ADD_FAILURE() << "no child to wait for: fork failed";
        return {};
    }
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
    const long long peak = usage.ru_maxrss * 1024LL;  // KiB
    if (!WIFEXITED(status)) {
        return {std::nullopt, peak};
    }
    return {WEXITSTATUS(status), peak};
}

// Reads the byte a child writes to a pipe, waiting until the deadline. When the child closes the
// pipe without writing or the deadline passes, the test fails saying which; the caller ends the
// child.
inline std::optional<char> ReadByteFromChild(int readEnd, std::chrono::milliseconds deadline) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            giveUp - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ADD_FAILURE() << "the child wrote nothing to its pipe in " << deadline.count() << " ms";
            return std::nullopt;
        }
        pollfd readable{readEnd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            ADD_FAILURE() << "polling the child's pipe failed: " << std::strerror(errno);
            return std::nullopt;
        }
        if (ready <= 0) {
            continue;
        }
        char byte = 0;
        const ssize_t got = ::read(readEnd, &byte, 1);
        if (got == 1) {
            return byte;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        ADD_FAILURE() << "the child closed its pipe without writing";
        return std::nullopt;
    }
}
