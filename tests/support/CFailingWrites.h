#pragma once

#include <windows.h>

#include "CFileReplacer.h"

// While it lives, every block the file replacer of this test program writes fails half way as
// on a full disk (ERROR_DISK_FULL): a file written whole must be left as it was.
class CFailingWrites
{
public:
    CFailingWrites() { CFileReplacer::SetWriteHook(&HalfWrite); }
    ~CFailingWrites() { CFileReplacer::SetWriteHook(NULL); }
    CFailingWrites(const CFailingWrites&) = delete;
    CFailingWrites& operator=(const CFailingWrites&) = delete;

private:
    static BOOL WINAPI HalfWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
    {
        WriteFile(hFile, pData, nBytes / 2, pnWritten, pOverlapped);
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
};
