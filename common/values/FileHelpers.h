#pragma once

#include <afx.h>

#include <string>
#include <vector>

// Small file and folder functions of the dialogs and the transfer code.

// Copies source to target (an existing target is replaced) and gives the target the source's
// times and attributes. FALSE when the source does not exist, a file cannot be opened, read or
// written, or the status cannot be carried over; a target left half written is removed.
BOOL CopyFileWithStatus(const char* pszTarget, const char* pszSource);
// Sets or clears the read-only attribute and leaves the times as they are; FALSE when the
// file's status cannot be read or written.
BOOL SetFileReadOnly(const char* pszPath, BOOL bReadOnly);

// Creates the folder and any missing parent folders; TRUE when the folder was made or already
// exists (a file of that name does not count); a drive root ("C:\") is TRUE without looking.
BOOL MakeDirectory(CString strPath);
// Writes the bytes to a new file beside the target and, once every byte is on the disk, puts it
// in the target's place, so that a failure or a crash on the way leaves the target whole
// (CFileReplacer::Write: attributes and links kept, in place where no file may be made beside
// the target or where it has further hard links, nothing removed but the write's own new file).
// FALSE, and the target as it was, when it cannot be written; a read-only target is never
// replaced.
BOOL WriteFileReplacing(const char* pszPath, const std::string& data);
// TRUE when the file opens for reading; it is closed at once.
BOOL CanOpenFile(CString strPath);
// The whole file's bytes; FALSE, and bytes untouched, when it cannot be opened or read.
BOOL ReadFileBytes(const char* pszPath, std::vector<BYTE>& bytes);
// File name and extension of the path ("C:\p\pos1.kvx" gives "pos1.kvx").
CString GetFileNameWithExt(CString strPath);
// Drive and folder of the path with the folder's final "\" ("C:\p\pos1.kvx" gives "C:\p\");
// empty for a bare file name.
CString GetDriveAndDir(CString strPath);
