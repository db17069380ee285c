#pragma once

#include <string>

// File access of the library: whole-file reads and saves that never leave a half-written target.
class CNvFile
{
public:
    static const unsigned long long kMaxFileSize = 512ull * 1024 * 1024;

    static bool ReadAll(const char* pszPath, std::string& data);    // false when unreadable or too large
    // Writes the file whole (CFileReplacer::Write): on any failure the target is as it was; a
    // link stays a link, attributes stay, and a folder in which no file may be made still gets
    // the file in place. A read-only target is refused with ERROR_ACCESS_DENIED.
    static bool WriteReplacing(const char* pszPath, const std::string& data);
    static std::string FullPath(const char* pszPath);               // "" when it cannot be formed
};
