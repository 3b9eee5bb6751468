#include "core/file_write.h"
#include "core/file_write_parts.h"

#include <windows.h>

#include <optional>

namespace lumerata {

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
// system attributes. Impossible when the new file cannot be created.
RenameOutcome ReplaceByRename(const Path& target, std::string_view content, DWORD attributes) {
    Path temporary;
    const HANDLE file = CreateTemporary(target, attributes, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Without space for even an empty file, writing in place would only lose the old date.
        return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ||
                       error == ERROR_FILE_EXISTS
                   ? RenameOutcome::Failed
                   : RenameOutcome::Impossible;
    }
    const bool ok = WriteAll(file, content) && FlushFileBuffers(file);
    if (!CloseHandle(file) || !ok ||
        !MoveFileExW(temporary.c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return RenameOutcome::Failed;
    }
    return RenameOutcome::Replaced;
}

}  // namespace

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

}  // namespace lumerata
