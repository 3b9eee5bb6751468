// prog.conf as the user may have edited it: any bytes at all.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config_file.h"
#include "fuzz_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int messages = 0;
    const auto count = [&messages](std::string_view text) {
        if (text != lumerata::config::kBadDateMessage) {
            std::abort();
        }
        ++messages;
    };
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    CheckStoredDate(lumerata::config::ReadConfigText(content, FuzzNow, count), messages);
    if (messages > 1) {
        std::abort();
    }
    return 0;
}
