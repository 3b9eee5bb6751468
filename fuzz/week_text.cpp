// A week text file: Windows-1251 bytes with any mix of line breaks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tests/support/u16_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string text = testsupport::DecodeToU16(bytes);
    // One character per byte at most, and every break is a single LF.
    if (text.size() > bytes.size() || text.find(u'\r') != std::u16string::npos) {
        std::abort();
    }
    return 0;
}
