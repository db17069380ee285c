#pragma once

#include <string>

#include "CFileReplacer.h"

// File access of the library: whole-file reads and saves that never leave a half-written target.
class CNvFile
{
public:
    static const unsigned long long kMaxFileSize = 512ull * 1024 * 1024;

    static bool ReadAll(const char* pszPath, std::string& data);    // false when unreadable or too large
    // Writes the file whole (CFileReplacer::Write): on a failure the target is as it was; a
    // link stays a link, attributes stay, and a folder in which no file may be made, or a file
    // with further hard links, still gets the file in place. The outcome names the copy of the
    // last whole content when a write in place failed and its write-back too, or the folder
    // where the copy of the old content could not be made and why. A read-only target is
    // refused with ERROR_ACCESS_DENIED.
    static bool WriteReplacing(const char* pszPath, const std::string& data, CFileReplacer::Outcome& outcome);
    static std::string FullPath(const char* pszPath);               // "" when it cannot be formed
};
