#include "tests/support/system_cp1251.h"

#include <windows.h>

namespace testsupport {

// Windows' own code page 1251 defines every byte, 0x98 as U+0098.
const int kSystemUndefinedByte = -1;

std::optional<std::string> SystemCp1251ToUtf8(unsigned char byte) {
    const char in = static_cast<char>(byte);
    wchar_t wide[2] = {};
    const int wideLength = MultiByteToWideChar(1251, MB_ERR_INVALID_CHARS, &in, 1, wide, 2);
    if (wideLength <= 0) {
        return std::nullopt;
    }
    char out[8] = {};
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, out, sizeof out, nullptr, nullptr);
    return std::string(out, static_cast<std::size_t>(length));
}

}  // namespace testsupport
