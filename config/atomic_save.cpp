#include "atomic_save.h"

#include <random>

#include "file_read.h"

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
#endif

namespace lumerata::config {

namespace {

std::string RandomSuffix() {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix(6, ' ');
    for (char& c : suffix) {
        c = kAlphabet[device() % (sizeof kAlphabet - 1)];
    }
    return suffix;
}

std::string FolderOf(const std::string& path) {
#ifdef _WIN32
    const auto end = path.find_last_of("\\/:");
#else
    const auto end = path.rfind('/');
#endif
    return end == std::string::npos ? std::string{} : path.substr(0, end + 1);
}

// The prefix of the temporary file's name; a random suffix follows.
std::string TemporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

}  // namespace

#ifdef _WIN32

namespace {

void RemoveLeftovers(const std::string& target, const std::wstring& keep) {
    const std::wstring pattern = WidenPath(TemporaryPrefix(target)) + L"*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring folder = WidenPath(FolderOf(target));
    do {
        const std::wstring name = folder + found.cFileName;
        if (name != keep) {
            DeleteFileW(name.c_str());
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view content) {
    const std::wstring target = WidenPath(path);
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        return false;
    }
    const std::wstring temporary = WidenPath(TemporaryPrefix(path) + RandomSuffix());
    const HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
        written == content.size() && FlushFileBuffers(file);
    CloseHandle(file);
    if (!ok || !MoveFileExW(temporary.c_str(), target.c_str(),
                            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    RemoveLeftovers(path, target);
    return true;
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

std::string NameOf(const std::string& path) {
    return path.substr(FolderOf(path).size());
}

// A root process may write anything, so a file without any write bit counts as read-only too.
bool IsWritable(const std::string& path, const struct stat& info) {
    return ::access(path.c_str(), W_OK) == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH));
}

void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = NameOf(TemporaryPrefix(target));
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) == 0) {
            ::unlink((folder + name).c_str());
        }
    }
    ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view content) {
    std::string target = path;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved)) {
            return false;
        }
        target = resolved;
    }

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && (!S_ISREG(info.st_mode) || !IsWritable(target, info))) {
        return false;
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = TemporaryPrefix(target) + RandomSuffix();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            return false;
        }
    }
    if (fd < 0) {
        return false;
    }

    bool ok = (!exists || ::fchmod(fd, info.st_mode & 07777) == 0) && WriteAll(fd, content) &&
              ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(FolderOf(target));
    RemoveLeftovers(target);
    return true;
}

#endif

}  // namespace lumerata::config
