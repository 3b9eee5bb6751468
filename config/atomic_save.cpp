#include "config/atomic_save.h"

#include <optional>
#include <random>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#endif

namespace lumerata::config {

namespace {

constexpr char kRandomSuffixAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomSuffixLength = 6;

std::string RandomSuffix() {
    std::random_device device;
    std::string suffix(kRandomSuffixLength, ' ');
    for (char& c : suffix) {
        c = kRandomSuffixAlphabet[device() % (sizeof kRandomSuffixAlphabet - 1)];
    }
    return suffix;
}

using Path = std::filesystem::path;

// The temporary file beside path, the given suffix ending its name.
Path TemporaryBeside(const Path& path, std::string_view suffix) {
    Path temporary = path;
    temporary += ".tmp-";
    temporary += suffix;
    return temporary;
}

// Whether a file name in the folder of target is that of one of its temporaries.
bool IsOwnTemporaryName(const Path& name, const Path& target) {
    const Path::string_type& text = name.native();
    const Path::string_type prefix = TemporaryBeside(target.filename(), "").native();
    if (text.size() != prefix.size() + kRandomSuffixLength ||
        text.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const std::string_view alphabet = kRandomSuffixAlphabet;
    for (std::size_t i = prefix.size(); i < text.size(); ++i) {
        const auto code = static_cast<unsigned long>(text[i]);
        if (code >= 128 || alphabet.find(static_cast<char>(code)) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// A leftover younger than this may belong to a save still running in another copy of the program.
constexpr int kLeftoverAgeSeconds = 10 * 60;

// Random names that are taken already are tried again, up to this many times.
constexpr int kTemporaryNameAttempts = 16;

// A save by rename: done, failed, or impossible here, so the file is written in place.
enum class Outcome { Replaced, Failed, NotHere };

// Each platform's own: the plain save, and the sweep of old temporaries.
bool WriteInPlace(const Path& path, std::string_view content);
void RemoveOldLeftovers(const Path& target);

// Saves by rename where that keeps the file what it was, else in place; temporaries left long ago
// go after a save that worked.
template <typename ReplaceByRename>
bool SaveByRenameOrInPlace(const Path& target, std::string_view content, bool renameKeepsTheFile,
                           ReplaceByRename replaceByRename) {
    if (renameKeepsTheFile) {
        switch (replaceByRename()) {
            case Outcome::Replaced:
                RemoveOldLeftovers(target);
                return true;
            case Outcome::Failed:
                return false;
            case Outcome::NotHere:
                break;
        }
    }
    if (!WriteInPlace(target, content)) {
        return false;
    }
    RemoveOldLeftovers(target);
    return true;
}

}  // namespace

#ifdef _WIN32

namespace {

// The file a symbolic link leads to, as \\?\C:\... ; nothing when it leads nowhere.
std::optional<Path> LinkTarget(const Path& link) {
    const HANDLE file =
        CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                             FILE_NAME_NORMALIZED);
    if (length >= target.size()) {
        target.resize(length);
        length = GetFinalPathNameByHandleW(file, target.data(), static_cast<DWORD>(target.size()),
                                           FILE_NAME_NORMALIZED);
    }
    CloseHandle(file);
    if (length == 0 || length >= target.size()) {
        return std::nullopt;
    }
    target.resize(length);
    return Path{target};
}

bool WriteAll(HANDLE file, std::string_view content) {
    while (!content.empty()) {
        DWORD written = 0;
        if (!WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written,
                       nullptr) ||
            written == 0) {
            return false;
        }
        content.remove_prefix(written);
    }
    return true;
}

// Removes the temporary files of saves that were cut short long ago; a fresh one may be another
// copy's save in progress.
void RemoveOldLeftovers(const Path& target) {
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(TemporaryBeside(target, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    const auto ticks = [](const FILETIME& time) {
        return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                      time.dwLowDateTime);
    };
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    constexpr long long kTicksPerSecond = 10'000'000;
    do {
        const Path name = found.cFileName;
        if (IsOwnTemporaryName(name, target) &&
            !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            ticks(now) - ticks(found.ftLastWriteTime) > kLeftoverAgeSeconds * kTicksPerSecond) {
            DeleteFileW((target.parent_path() / name).c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// What a plain save does: the file itself is opened, truncated and written, so its links and
// attributes stay; a dangling symbolic link gets its target created.
bool WriteInPlace(const Path& path, std::string_view content) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    const bool ok = SetEndOfFile(file) && WriteAll(file, content) && FlushFileBuffers(file);
    return CloseHandle(file) && ok;
}

// Creates an empty temporary file beside target, or returns INVALID_HANDLE_VALUE with the
// error of the last attempt.
HANDLE CreateTemporary(const Path& target, DWORD attributes, Path& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = TemporaryBeside(target, RandomSuffix());
        const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) {
            return file;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// Writes a new file beside target and renames it over it; it takes the old file's hidden and
// system attributes. NotHere when the new file cannot be created.
Outcome ReplaceByRename(const Path& target, std::string_view content, DWORD attributes) {
    Path temporary;
    const HANDLE file = CreateTemporary(target, attributes, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Without space for even an empty file, writing in place would only lose the old date.
        return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ||
                       error == ERROR_FILE_EXISTS
                   ? Outcome::Failed
                   : Outcome::NotHere;
    }
    const bool ok = WriteAll(file, content) && FlushFileBuffers(file);
    if (!CloseHandle(file) || !ok ||
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return Outcome::Failed;
    }
    return Outcome::Replaced;
}

}  // namespace

bool ReplaceFileContent(const Path& path, std::string_view content) {
    // MoveFileExW would replace a symbolic link itself: replace what it leads to instead.
    Path target = path;
    const DWORD linkAttributes = GetFileAttributesW(path.c_str());
    if (linkAttributes != INVALID_FILE_ATTRIBUTES &&
        (linkAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        const std::optional<Path> resolved = LinkTarget(path);
        if (!resolved) {
            return WriteInPlace(path, content);
        }
        target = *resolved;
    }

    BY_HANDLE_FILE_INFORMATION info{};
    const HANDLE existing =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool exists = existing != INVALID_HANDLE_VALUE;
    if (exists) {
        const bool known = GetFileInformationByHandle(existing, &info);
        const DWORD type = GetFileType(existing);
        CloseHandle(existing);
        if (!known || type != FILE_TYPE_DISK ||
            (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
            return false;
        }
    }
    const DWORD kept =
        exists ? info.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM) : 0;
    // Renaming a new file over this one would cut its other links.
    return SaveByRenameOrInPlace(target, content, !exists || info.nNumberOfLinks == 1, [&] {
        return ReplaceByRename(target, content, kept ? kept : FILE_ATTRIBUTE_NORMAL);
    });
}

#else

namespace {

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A root process may write anything, so a file without any write bit counts as read-only too.
bool IsWritable(const Path& path, const struct stat& info) {
    return ::access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

// Removes the temporary files of saves that were cut short long ago; a fresh one may be another
// copy's save in progress.
void RemoveOldLeftovers(const Path& target) {
    const Path folder = target.parent_path();
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return;
    }
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const Path name = entry->d_name;
        const Path file = folder / name;
        struct stat info {};
        if (IsOwnTemporaryName(name, target) && ::lstat(file.c_str(), &info) == 0 &&
            S_ISREG(info.st_mode) && now - info.st_mtime > kLeftoverAgeSeconds) {
            ::unlink(file.c_str());
        }
    }
    ::closedir(dir);
}

void SyncFolder(const Path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// What a plain save does: the file itself is opened, truncated and written, so its owner, its
// links and its place stay as they were; a dangling symbolic link gets its target created.
bool WriteInPlace(const Path& path, std::string_view content) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return false;
    }
    const bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Creates an empty temporary file beside target, or returns -1 with errno set.
int CreateTemporary(const Path& target, Path& temporary) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = TemporaryBeside(target, RandomSuffix());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes a new file beside target and renames it over it. NotHere when the new file cannot be
// made to stand in for the old one: it cannot be created, or it cannot take the old one's group.
Outcome ReplaceByRename(const Path& target, std::string_view content, const struct stat* old) {
    Path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        // Without space for even an empty file, writing in place would only lose the old date.
        return errno == ENOSPC || errno == EDQUOT ? Outcome::Failed : Outcome::NotHere;
    }
    struct stat created {};
    if (old && (::fstat(fd, &created) != 0 ||
                (created.st_gid != old->st_gid && ::fchown(fd, -1, old->st_gid) != 0))) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return Outcome::NotHere;
    }
    bool ok = (!old || ::fchmod(fd, old->st_mode & 07777) == 0) && WriteAll(fd, content) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return Outcome::Failed;
    }
    SyncFolder(target.parent_path());
    return Outcome::Replaced;
}

}  // namespace

bool ReplaceFileContent(const Path& path, std::string_view content) {
    Path target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved)) {
            return WriteInPlace(path, content);
        }
        target = resolved;
    }

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && (!S_ISREG(info.st_mode) || !IsWritable(target, info))) {
        return false;
    }
    // Renaming a new file over this one would take it from its owner or cut its other links.
    const bool renameKeepsTheFile = !exists || (info.st_nlink == 1 && info.st_uid == ::geteuid());
    return SaveByRenameOrInPlace(target, content, renameKeepsTheFile, [&] {
        return ReplaceByRename(target, content, exists ? &info : nullptr);
    });
}

#endif

}  // namespace lumerata::config
