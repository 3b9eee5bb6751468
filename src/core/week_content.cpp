#include "core/week_content.h"

#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "core/cp1251.h"
#include "core/file_read.h"

namespace lumerata {

WeekPaths WeekFilePaths(const std::filesystem::path& appFolder, int week) {
    const std::string number = std::to_string(week);
    const std::filesystem::path data = appFolder / "Data";
    return {data / "Img" / (number + ".jpg"), data / "Img" / (number + "@2x.jpg"),
            data / "Text" / ("mom" + number + ".txt"), data / "Text" / ("baby" + number + ".txt")};
}

std::optional<WeekFile> WeekFileOf(std::string_view fileName) {
    const auto first = fileName.find_first_of("0123456789");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const char* const digits = fileName.data() + first;
    int week = 0;
    const auto [end, error] = std::from_chars(digits, fileName.data() + fileName.size(), week);
    if (error != std::errc() || week < 1) {
        return std::nullopt;
    }
    // The name must be the one the rule gives that week, so nothing else can stand around the
    // number.
    const WeekPaths paths = WeekFilePaths({}, week);
    for (const auto& [path, kind] : {std::pair{&paths.picture, WeekFileKind::Picture},
                                     {&paths.picture2x, WeekFileKind::Picture2x},
                                     {&paths.mother, WeekFileKind::Mother},
                                     {&paths.baby, WeekFileKind::Baby}}) {
        if (path->filename().string() == fileName) {
            return WeekFile{week, kind};
        }
    }
    return std::nullopt;
}

std::size_t DecodeWeekText(std::string_view bytes, const TextStorage& storage) {
    // A table look-up instead of a call a byte: it more than halves the time a large text takes.
    static const std::array<char16_t, 256> kUnicode = [] {
        std::array<char16_t, 256> table{};
        for (std::size_t byte = 0; byte < table.size(); ++byte) {
            table[byte] = cp1251::ToUnicode(static_cast<unsigned char>(byte));
        }
        return table;
    }();
    // A line break never takes more units than bytes, so the text fits in as many units.
    char16_t* const text = storage(bytes.size());
    std::size_t length = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t breakLength = LineBreakLength(bytes, i);
        if (breakLength != 0) {
            text[length++] = u'\n';
            i += breakLength;
        } else {
            text[length++] = kUnicode[static_cast<unsigned char>(bytes[i])];
            ++i;
        }
    }
    return length;
}

std::optional<std::size_t> LoadWeekText(const std::filesystem::path& path,
                                        const TextStorage& storage) {
    const auto bytes = ReadWholeFile(path, kMaxWeekTextBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeWeekText(*bytes, storage);
}

namespace {

bool HasJpegExtension(const std::filesystem::path& path) {
    // The name's own last dot: a dot file such as ".jpg" counts, as path::extension would not.
    const std::filesystem::path::string_type name = path.filename().native();
    const auto dot = name.rfind('.');
    if (dot == name.npos) {
        return false;
    }
    std::string extension;
    for (const auto c : name.substr(dot + 1)) {
        const auto code = static_cast<unsigned long>(c);
        extension += code < 128 ? static_cast<char>(std::tolower(static_cast<int>(code))) : '?';
    }
    return extension == "jpg" || extension == "jpeg";
}

}  // namespace

std::optional<DecodedImage> LoadWeekPicture(const std::filesystem::path& path,
                                            const JpegOptions& options) {
    if (!HasJpegExtension(path)) {
        return std::nullopt;
    }
    const auto bytes = ReadWholeFile(path, kMaxJpegFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeJpeg(*bytes, options);
}

std::optional<WeekPicture> LoadWeekPictureFor(const WeekPaths& paths, double screenPixelRatio,
                                              const JpegOptions& options) {
    if (screenPixelRatio > 1.0) {
        if (auto sharp = LoadWeekPicture(paths.picture2x, options)) {
            return WeekPicture{std::move(*sharp), 2};
        }
    }
    if (auto picture = LoadWeekPicture(paths.picture, options)) {
        return WeekPicture{std::move(*picture), 1};
    }
    return std::nullopt;
}

}  // namespace lumerata
