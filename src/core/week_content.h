#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/jpeg_decode.h"

namespace lumerata {

struct WeekPaths {
    std::filesystem::path picture;    // Data/Img/<n>.jpg
    std::filesystem::path picture2x;  // Data/Img/<n>@2x.jpg, the same at twice the resolution
    std::filesystem::path mother;     // Data/Text/mom<n>.txt
    std::filesystem::path baby;       // Data/Text/baby<n>.txt
};

// The week's files under the program's folder; an empty folder is the current one.
WeekPaths WeekFilePaths(const std::filesystem::path& appFolder, int week);

enum class WeekFileKind { Picture, Picture2x, Mother, Baby };

struct WeekFile {
    int week = 0;
    WeekFileKind kind = WeekFileKind::Picture;

    friend bool operator==(const WeekFile&, const WeekFile&) = default;
};

// Which week's file a bare file name is, by the rule of WeekFilePaths: nothing for a name that
// rule never writes, such as one with a sign, a leading zero or week 0 ("mom-3.txt", "mom03.txt").
std::optional<WeekFile> WeekFileOf(std::string_view fileName);

// The most a text box is given; a larger file is a failed load rather than a stall.
inline constexpr std::size_t kMaxWeekTextBytes = 32u * 1024u * 1024u;

// Room for the given number of UTF-16 units in a string of the caller's.
using TextStorage = std::function<char16_t*(std::size_t units)>;

// Windows-1251 bytes as UTF-16 with every line break (CR LF, lone CR, lone LF) made one LF,
// decoded straight into the caller's string so that a toolkit's own string type takes a large
// text without a copy: the result is how many units of the room the text fills.
std::size_t DecodeWeekText(std::string_view bytes, const TextStorage& storage);

// The text of a week file decoded so, or nothing when it cannot be read or is too large.
std::optional<std::size_t> LoadWeekText(const std::filesystem::path& path,
                                        const TextStorage& storage);

// The picture of a week file, or nothing when it cannot be read or decoded, or when its name does
// not end in .jpg or .jpeg in any case: only the name decides the decoder, the content is never
// sniffed.
std::optional<DecodedImage> LoadWeekPicture(const std::filesystem::path& path,
                                            const JpegOptions& options);

// A week's picture and how many of its pixels make one pixel of the picture area each way.
struct WeekPicture {
    DecodedImage image;
    int pixelRatio = 1;
};

// The week's picture for a screen with `screenPixelRatio` device pixels to a pixel: above 1, the
// double-resolution file when it loads; otherwise, and when it does not, the ordinary one.
std::optional<WeekPicture> LoadWeekPictureFor(const WeekPaths& paths, double screenPixelRatio,
                                              const JpegOptions& options);

}  // namespace lumerata
