#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

// The least work a picture decode can be: libjpeg-turbo straight into one buffer that is
// allocated once, with the settings the program's decoder uses (float DCT; native 32-bit
// pixels for colour, 236 colours for grey). Errors end the process, as the files are known.
class RawJpegDecoder {
public:
    explicit RawJpegDecoder(std::size_t bufferBytes) : m_pixels(bufferBytes) {}

    void decodeMemory(std::string_view fileBytes);
    void decodeFile(std::FILE* file);

    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

private:
    template <typename SetSource>
    void decode(SetSource setSource);

    std::vector<std::uint8_t> m_pixels;
};
