#include "week_content.h"

#include <algorithm>
#include <cctype>

#include "cp1251.h"
#include "file_read.h"

namespace lumerata {

WeekPaths WeekFilePaths(const std::string& appPath, int week, char delimiter) {
    const std::string number = std::to_string(week);
    const std::string data = appPath + "Data" + delimiter;
    return {data + "Img" + delimiter + number + ".jpg",
            data + "Text" + delimiter + "mom" + number + ".txt",
            data + "Text" + delimiter + "baby" + number + ".txt"};
}

std::u16string DecodeWeekText(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t breakLength = LineBreakLength(bytes, i);
        if (breakLength != 0) {
            text += u'\n';
            i += breakLength;
        } else {
            text += cp1251::ToUnicode(static_cast<unsigned char>(bytes[i]));
            ++i;
        }
    }
    return text;
}

std::optional<std::u16string> LoadWeekText(const std::string& path) {
    const auto bytes = ReadWholeFile(path, kMaxWeekTextBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeWeekText(*bytes);
}

bool HasJpegExtension(std::string_view path) {
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    std::string extension{path.substr(dot + 1)};
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "jpg" || extension == "jpeg";
}

std::optional<DecodedImage> LoadWeekPicture(const std::string& path, const JpegOptions& options) {
    if (!HasJpegExtension(path)) {
        return std::nullopt;
    }
    const auto bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return DecodeJpeg(*bytes, options);
}

}  // namespace lumerata
