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
// Writes a file whose name the program makes (result documents, macro files, ...): the bytes
// go to a new file beside the target which, once every byte is on the disk, takes the target's
// name, so that a failure or a crash on the way leaves the target whole (CFileReplacer::Write
// with kReplaceLink: attributes kept, a link under the name replaced and what it leads to left
// alone, in place only where no file may be made beside a target that is a file of its own,
// nothing removed but the write's own new file). FALSE, and the target as it was, when it
// cannot be written; a read-only target is never replaced. *pstrNote (when given) then says
// where the last whole content of a target torn by a write in place lies, or why no copy of
// it could be made (OldContentNote); "" otherwise. *pstrReason (when given) says why it could
// not be written, as the system's error says it (SaveFailureReason), where the note does not
// (no copy could be made); "" otherwise.
BOOL WriteFileReplacing(const char* pszPath, const std::string& data, CString* pstrNote = NULL,
                        CString* pstrReason = NULL);
// Writes a file whose name the caller was given (a report, a list the user saves) whole, as
// WriteFileReplacing does, but where the name is a symbolic link the linked file gets the
// content and the link stays (CFileReplacer::Write with kWriteThroughLink).
BOOL WriteNamedFile(const char* pszPath, const std::string& data, CString* pstrNote = NULL,
                    CString* pstrReason = NULL);
// The bytes a text written to a file in text mode comes to: every line feed as carriage return
// and line feed.
std::string TextFileBytes(const char* pszText);
// Removes a file whose name the program makes: a link under the name goes itself, what it
// leads to stays (CFileReplacer::Remove). FALSE when nothing was removed.
BOOL RemoveFileEntry(const char* pszPath);
// The sentence, with a blank before it, that a message about a file that could not be saved
// adds: where the file's last whole content lies when a write in place tore it
// (pszOldCopy), or in which folder and why the copy of its old content could not be made, so
// that it was not written in place (pszCopyFolder, dwCopyError); "" when neither applies.
CString OldContentNote(const char* pszOldCopy, const char* pszCopyFolder, DWORD dwCopyError);
// Why the file of that name could not be saved, as the system's error says it, worded for a
// message ("die Datei ist schreibgeschützt", "der Ordner ist schreibgeschützt", "der
// Datenträger ist voll", ...; a read-only file and a read-only folder, which give the same
// error, are told apart by the file's attributes); "" for no error.
CString SaveFailureReason(const char* pszPath, DWORD dwError);
// TRUE when the file opens for reading (shared as a save of another program needs it); it is
// closed at once.
BOOL CanOpenFile(CString strPath);
// The whole file's bytes; FALSE, and bytes untouched, when it cannot be opened or read.
BOOL ReadFileBytes(const char* pszPath, std::vector<BYTE>& bytes);
// File name and extension of the path ("C:\p\pos1.kvx" gives "pos1.kvx").
CString GetFileNameWithExt(CString strPath);
// Drive and folder of the path with the folder's final "\" ("C:\p\pos1.kvx" gives "C:\p\");
// empty for a bare file name.
CString GetDriveAndDir(CString strPath);
