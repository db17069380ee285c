#pragma once

#include <windows.h>

#include <string>

// The reasons a file could not be written, worded for a message as the system's error says
// them: the common errors in German, any other by its number and the system's own text.

// Why a file could not be saved ("die Datei ist schreibgeschützt", "der Ordner ist
// schreibgeschützt", "der Datenträger ist voll", ...; a read-only file and a read-only folder,
// which give the same error, are told apart by the attributes of the file of that name); ""
// for no error.
std::string SaveErrorReason(const char* pszPath, DWORD dwError);
// The reason for an error that means the same wherever a file is written: a full disk, a
// missing folder, a failing device, a name too long, ...; any other as "Systemfehler <number>:
// <the system's text>". A refusal (ERROR_ACCESS_DENIED), which means something else for each
// file, is worded by the caller.
std::string FileErrorReason(DWORD dwError);
// The sentence, with a blank before it, that a message about a file that could not be saved
// adds: where the file's last whole content lies when a write in place tore it (pszOldCopy,
// CFileReplacer::Outcome), or in which folder and why the copy of its old content could not be
// made, so that it was not written in place (pszCopyFolder, dwCopyError); "" when neither
// applies.
std::string OldContentText(const char* pszOldCopy, const char* pszCopyFolder, DWORD dwCopyError);
// The message for a file that could not be saved: pszFormat with one "%s" for the file name
// alone, pszFormatWhy with a second "%s" for the reason (SaveErrorReason), used when there is
// one.
std::string CannotSaveText(const char* pszFormat, const char* pszFormatWhy, const char* pszPath, DWORD dwError);
