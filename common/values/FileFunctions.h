#pragma once

#include <afx.h>

// Small file and folder functions on Windows paths.

// Creates the folder and every missing folder above it. TRUE when the folder was made or
// already exists; a drive root ("C:\") is TRUE without touching the disk.
BOOL MakeDirectory(CString strPath);

// Drive and folder of the path with the folder's final "\" ("C:\a\b\" of "C:\a\b\c.txt");
// empty for a bare file name.
CString GetDriveAndDir(CString strPath);
