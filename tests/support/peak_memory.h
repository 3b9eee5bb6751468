#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>

#include "tests/support/child_process.h"

inline constexpr long long kMiB = 1024 * 1024;
// More than any reading of a file needs, far less than the files the big-file tests give it.
inline constexpr long long kMemoryAllowance = 32 * kMiB;
// Far longer than reading the largest of those files takes under the sanitizers.
inline constexpr std::chrono::milliseconds kReadingDeadline{60'000};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool kAddressSanitizer = false;
#endif

inline long long AddressSpaceBytes() {
    long long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

// The most memory a child process held while it ran work, in bytes, or -1 when work failed or
// the child died, ran out of the memory it may have or past its deadline. The child may map at
// most 1 GiB more than it started with, so that a reader that takes a whole huge file fails
// instead of taking the machine's memory.
inline long long PeakMemoryOf(const std::function<bool()>& work) {
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "fork failed: " << std::strerror(errno);
        return -1;
    }
    if (child == 0) {
        // The sanitizer reserves terabytes of address space for itself.
        if (!kAddressSanitizer) {
            const auto most = static_cast<rlim_t>(AddressSpaceBytes() + 1024 * kMiB);
            const rlimit limit{most, most};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        bool done = false;
        try {
            done = work();
        } catch (...) {
            // Out of the memory allowed: the test's own process reports it.
        }
        ::_exit(done ? 0 : 1);
    }
    const ChildEnd end = WaitForChild(child, kReadingDeadline);
    return end.exitCode == 0 ? end.peakMemoryBytes : -1;
}
