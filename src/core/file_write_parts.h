#pragma once

// What the save of each platform (file_write_posix.cpp, file_write_windows.cpp) shares.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace lumerata {

using Path = std::filesystem::path;

// A leftover younger than this may belong to a save still running in another copy of the program.
inline constexpr int kLeftoverAgeSeconds = 10 * 60;

// Random names that are taken already are tried again, up to this many times.
inline constexpr int kTemporaryNameAttempts = 16;

std::string RandomSuffix();

// The temporary file beside path, the given suffix ending its name.
Path TemporaryBeside(const Path& path, std::string_view suffix);

// Whether a file name in the folder of target is that of one of its temporaries.
bool IsOwnTemporaryName(const Path& name, const Path& target);

// A save by rename: done, failed, or impossible here, so that the file is written in place.
enum class RenameOutcome { Replaced, Failed, Impossible };

// Each platform's own: the plain save, and the sweep of old temporaries.
bool WriteInPlace(const Path& path, std::string_view content);
void RemoveOldLeftovers(const Path& target);

// Saves by rename where that keeps the file what it was, else in place; temporaries left long ago
// go after a save that worked.
bool SaveByRenameOrInPlace(const Path& target, std::string_view content, bool renameKeepsTheFile,
                           const std::function<RenameOutcome()>& replaceByRename);

}  // namespace lumerata
