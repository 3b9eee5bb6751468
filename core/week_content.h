#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app_path.h"
#include "jpeg_decode.h"

namespace lumerata {

struct WeekPaths {
    std::string picture;  // Data/Img/<n>.jpg
    std::string mother;   // Data/Text/mom<n>.txt
    std::string baby;     // Data/Text/baby<n>.txt
};

// appPath ends in the delimiter already.
WeekPaths WeekFilePaths(const std::string& appPath, int week,
                        char delimiter = kNativePathRules.delimiter);

// The most a text box is given; a larger file is a failed load rather than a stall.
inline constexpr std::size_t kMaxWeekTextBytes = 32u * 1024u * 1024u;

// Windows-1251 bytes as UTF-16 with every line break (CR LF, lone CR, lone LF) made one LF.
std::u16string DecodeWeekText(std::string_view bytes);

// The text of a week file ready for display, or nothing when it cannot be read.
std::optional<std::u16string> LoadWeekText(const std::string& path);

// Only the name decides the decoder; the content is never sniffed.
bool HasJpegExtension(std::string_view path);

// The picture of a week file, or nothing when it cannot be read or decoded.
std::optional<DecodedImage> LoadWeekPicture(const std::string& path, const JpegOptions& options);

}  // namespace lumerata
