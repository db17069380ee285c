#pragma once

#include <windows.h>

#include <string>

// Writes a file whole, so that a failure or a crash on the way leaves the old file: the one
// routine behind saving documents (NORVIK) and the files of the modules (WriteFileReplacing).
class CFileReplacer
{
public:
    // Writes the bytes to a new file beside the target (path in the ANSI code page) and, once
    // every byte is on the disk, puts it in the target's place (ReplaceFileW, which on Windows
    // keeps the old file's access rights). The target keeps its hidden, system, archive and
    // not-indexed attributes; a symbolic link stays and its file gets the bytes. Where no new
    // file can be made beside an existing target (a folder whose files may be written but in
    // which none may be created), the target is written over in place; its old content is held
    // until the new one is written and is written back when that fails. Files that a crash left
    // beside the target ("<name>.~" and eight hex digits) are removed after a write.
    // False, and the target as it was, when it cannot be written; a read-only target or a folder
    // is never replaced (the last error is then ERROR_ACCESS_DENIED).
    static bool Write(const char* pszPath, const std::string& data);

    // Replaces the function that writes Write's blocks (tests: a disk that fills up); NULL
    // restores WriteFile. Each module that links this library has its own.
    typedef BOOL(WINAPI* PFNWRITEFILE)(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten,
                                       LPOVERLAPPED pOverlapped);
    static void SetWriteHook(PFNWRITEFILE pfnWrite);
};
