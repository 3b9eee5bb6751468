#pragma once

#include <windows.h>

#include <filesystem>

// A handle another program holds on a file, with the access and the sharing it asked for; closed
// at the end of the scope or by close().
class OtherHandle {
public:
    OtherHandle(const std::filesystem::path& path, DWORD access, DWORD share)
        : m_handle(CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~OtherHandle() { close(); }
    OtherHandle(const OtherHandle&) = delete;
    OtherHandle& operator=(const OtherHandle&) = delete;

    bool isOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    void close() {
        if (isOpen()) {
            CloseHandle(m_handle);
            m_handle = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE m_handle;
};

// Sets a file's attributes (FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN, ...).
inline bool SetAttributes(const std::filesystem::path& path, DWORD attributes) {
    return SetFileAttributesW(path.c_str(), attributes);
}

inline DWORD AttributesOf(const std::filesystem::path& path) {
    return GetFileAttributesW(path.c_str());
}
