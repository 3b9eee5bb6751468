#include "core/file_read.h"

#include <share.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>

#include <cstdio>

namespace lumerata {

namespace {

std::FILE* Stream(std::intptr_t handle) {
    return reinterpret_cast<std::FILE*>(handle);
}

}  // namespace

bool FileExists(const std::filesystem::path& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<ReadOnlyFile> ReadOnlyFile::open(const std::filesystem::path& path) {
    std::FILE* file = _wfsopen(path.c_str(), L"rb", _SH_DENYWR);
    if (!file) {
        return std::nullopt;
    }
    struct _stat64 info {};
    if (_fstat64(_fileno(file), &info) != 0 || !(info.st_mode & _S_IFREG)) {
        std::fclose(file);
        return std::nullopt;
    }
    return ReadOnlyFile(reinterpret_cast<std::intptr_t>(file),
                        static_cast<std::uint64_t>(info.st_size));
}

ReadOnlyFile::~ReadOnlyFile() {
    if (m_handle != kClosed) {
        std::fclose(Stream(m_handle));
    }
}

std::optional<std::size_t> ReadOnlyFile::read(char* buffer, std::size_t size) {
    const std::size_t got = std::fread(buffer, 1, size, Stream(m_handle));
    if (got < size && std::ferror(Stream(m_handle))) {
        return std::nullopt;
    }
    return got;
}

}  // namespace lumerata
