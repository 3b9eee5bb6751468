#include "core/file_write.h"
#include "core/file_write_parts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>

namespace lumerata {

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

void SyncFolder(const Path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

// Writes a new file beside target and renames it over it. Impossible when the new file cannot be
// made to stand in for the old one: it cannot be created, or it cannot take the old one's group.
RenameOutcome ReplaceByRename(const Path& target, std::string_view content,
                              const struct stat* old) {
    Path temporary;
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) {
        // Without space for even an empty file, writing in place would only lose the old date.
        return errno == ENOSPC || errno == EDQUOT ? RenameOutcome::Failed
                                                  : RenameOutcome::Impossible;
    }
    struct stat created {};
    if (old && (::fstat(fd, &created) != 0 ||
                (created.st_gid != old->st_gid && ::fchown(fd, -1, old->st_gid) != 0))) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return RenameOutcome::Impossible;
    }
    bool ok = (!old || ::fchmod(fd, old->st_mode & 07777) == 0) && WriteAll(fd, content) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return RenameOutcome::Failed;
    }
    SyncFolder(target.parent_path());
    return RenameOutcome::Replaced;
}

}  // namespace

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

}  // namespace lumerata
