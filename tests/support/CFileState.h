#pragma once

#include <windows.h>

#include <string>

// What a file is on the disk: its bytes and the time of its last write, to tell a file a run
// left as it was from one written anew with the same bytes.
class CFileState
{
public:
    // The file at that path now; one that is missing is none.
    explicit CFileState(const char* pszPath);

    bool Exists() const { return m_bExists; }
    bool operator==(const CFileState& other) const;
    bool operator!=(const CFileState& other) const { return !(*this == other); }

private:
    bool m_bExists;
    std::string m_strBytes;
    FILETIME m_written;
};
