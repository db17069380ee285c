#pragma once

#include <windows.h>

// Starting of outside programs (viewer, converters, editors, registry export).
//
// The first word of the command line names the program (in quotes when it holds blanks; an
// unquoted full path with blanks is taken up to the first blank that ends an existing program).
// A full path is used as it stands; a bare name is looked up, in this order, in the program
// folder, the installation folder and the Windows folder ("Velpra.exe", "regedit.exe"), never
// in the current folder, which is a project folder. A name without extension is tried with
// ".exe" as well. When the program cannot be started the system's text for the error is shown
// in a message box titled "Error".

// Creates the process of the command line; on failure the error has been shown and the
// handles are null. The caller closes both handles.
bool StartProcess(const char* pszCommandLine, int nShowCommand, PROCESS_INFORMATION& pi);

// Starts the command line and returns at once; TRUE when the process was created.
BOOL RunProgram(const char* pszCommandLine, int nShowCommand);

// Starts the command line, waits without time limit (and without handling window messages)
// until the program ends and returns its exit code; 0 when it could not be started.
DWORD RunProgramAndWait(const char* pszCommandLine, int nShowCommand);
