#pragma once

#include <afx.h>

// Hands a result document (an RTF file) to the user as the settings say: the document viewer,
// a PDF made by Velpra.exe (opened when "bPDF_Open" is set), or a Word document made by
// Velunt.exe ("formatOutput" 0, 1, 2). Failures are reported in message boxes; nothing is
// started for a file that cannot be opened. The tools are started by their full path in the
// program folder.

void OpenOutputDocument(const char* pszPath);
// Waits for the PDF tool; opens the PDF only when the tool wrote it anew, else says so.
void ConvertToPdfAndOpen(const char* pszPath, BOOL bOpen);
// Opens a file with the program the shell has for it, shown normally; nothing for no path.
void OpenWithShell(const char* pszPath);
// Prints the document through the shell.
void PrintOutputDocument(const char* pszPath);
void OutputAsDocx(const char* pszPath);

// The command line of a program and a document: "program "document"", the program part quoted
// when it holds a blank and is not quoted yet.
CString BuildDocumentCommandLine(const CString& strProgram, const char* pszPath);

// Replaces the shell's verbs "open" and "print" (tests): receives the verb, the file and the
// show flag. NULL restores the shell.
typedef void (*PFNSHELLVERB)(const char* pszVerb, const char* pszFile, int nShowCommand);
void SetOutputShellHook(PFNSHELLVERB pfnHook);
