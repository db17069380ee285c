#pragma once

#include <afx.h>

// Folders of the installation and of the system. Every function answers a folder without a
// trailing backslash (except the fallback "C:\" of GetCurrentDir).

// Folder of the running process's executable (the host's, not the plug-in's).
CString GetProgDir();
// Parent of the program folder: holds "pi\*.pi", the project-centre file and startup.log.
CString GetInstallDir();
// Current folder; "C:\" when it cannot be read. A drive root comes back as "D:".
CString GetCurrentDir();
// Application-data folder common to all users; empty when the system has none.
CString GetCommonAppDataDir();
// "<common app data>\trx" when that folder exists, else the installation folder.
CString GetDataDir();
// Current user's application-data folder; empty when the system has none.
CString GetAppDataDir();
// "<user app data>\local\trx" when that folder exists, else the installation folder.
CString GetUserDataDir();
// Documents folder common to all users; empty when the system has none.
CString GetCommonDocumentsDir();
// Program-files folder for 32-bit programs; empty when the system has none.
CString GetProgramFilesX86Dir();
// "<common app data>\TRX\Baumstatik" when that folder exists, else the installation folder.
CString GetProductDataDir();
// Windows folder; empty when it cannot be read.
CString GetWindowsDir();
// Temporary folder; shows "GetTempPath() failed!" and answers empty when it cannot be read.
CString GetTempDir();

// Makes GetProgDir answer the given folder (and GetInstallDir its parent) instead of the
// executable's folder, so that tests can run against a fixture installation. NULL or an
// empty text returns to the executable's folder.
void SetProgDirOverride(const char* pszProgDir);
