#pragma once

#include <string>
#include <string_view>

namespace lumerata {

struct PathRules {
    char delimiter;
    bool driveColon;  // "C:name" names a file in the current folder of drive C
};

inline constexpr PathRules kWindowsPathRules{'\\', true};
inline constexpr PathRules kPosixPathRules{'/', false};
#ifdef _WIN32
inline constexpr PathRules kNativePathRules = kWindowsPathRules;
#else
inline constexpr PathRules kNativePathRules = kPosixPathRules;
#endif

// The folder of an executable's file name, always ending in the delimiter.
std::string AppPathFromFileName(std::string_view fileName, PathRules rules = kNativePathRules);

}  // namespace lumerata
