#pragma once

#include <afx.h>

// Opening of help and documentation files of the installation with the shell.

// Shows a topic page of a help file of the program folder ("Geometrie.htm", "/Tabellen.htm").
void OpenInProgDir(const CString& strHelpFile, const CString& strTopic);
// Opens a file of the installation folder ("help\Einwirkungen definieren.pdf") with the
// program the shell associates with it.
void OpenInInstallDir(const CString& strFile);

// Replaces the shell call (tests): receives the file or program to open and its parameters.
typedef void (*PFNSHELLOPEN)(const char* pszFile, const char* pszParameters);
void SetShellOpenHook(PFNSHELLOPEN pfnHook);
