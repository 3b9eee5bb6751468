#pragma once

// While one of these lives, what is allocated is never reported as a leak by LeakSanitizer; in
// other builds it does nothing. For an exception that escapes an event handler: it unwinds
// through Qt's event delivery, which frees nothing on the way, so the event Qt made is left
// behind by design.
#if defined(__SANITIZE_ADDRESS__)
#define LUMERATA_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMERATA_LSAN 1
#endif
#endif

#ifdef LUMERATA_LSAN
#include <sanitizer/lsan_interface.h>
#endif

class LeaksIgnored {
public:
#ifdef LUMERATA_LSAN
    LeaksIgnored() {
        __lsan_disable();
    }
    ~LeaksIgnored() {
        __lsan_enable();
    }
#else
    // Not trivial, so that a scope of one is not an unused variable.
    LeaksIgnored() {}
    ~LeaksIgnored() {}
#endif
    LeaksIgnored(const LeaksIgnored&) = delete;
    LeaksIgnored& operator=(const LeaksIgnored&) = delete;
};
