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
    // not-indexed attributes; a symbolic link stays and its file gets the bytes.
    // The target is written over in place where no new file can be made beside it (a folder
    // whose files may be written but in which none may be created) and where it has further
    // hard links (which a new file would leave with the old content). Its old content is first
    // copied into the temporary folder ("<name>.alt-xxxxxxxx<ext>"; no write in place without
    // it) and written back when the new one cannot be written; the copy goes once the target
    // is whole again. When even the write-back fails, the copy stays and pstrOldCopy (when
    // given) names it; otherwise it is emptied.
    // Nothing but this write's own new file is ever removed, and that only while it is still
    // the file this write made (never through a link put in its place): a file that a crash
    // of an earlier write left beside the target stays.
    // False, and the target as it was (short of a failed write-back), when it cannot be
    // written; a read-only target or a folder is never replaced (the last error is then
    // ERROR_ACCESS_DENIED).
    static bool Write(const char* pszPath, const std::string& data, std::string* pstrOldCopy = NULL);

    // Replaces the function that writes Write's blocks, to the target and to the copy of its old
    // content alike (tests: a disk that fills up); NULL restores WriteFile. Each module that
    // links this library has its own.
    typedef BOOL(WINAPI* PFNWRITEFILE)(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten,
                                       LPOVERLAPPED pOverlapped);
    static void SetWriteHook(PFNWRITEFILE pfnWrite);
};
