#pragma once

#include <afx.h>

// Path of a file that belongs to a position document (its result document ".rtf", a temporary
// ".tmp.rtf"): the document's complete file name as written with a final ".kvx" (any case)
// replaced by pszExtension, otherwise pszExtension appended. Empty when the document has no name
// or the result would name the document itself, so a caller never deletes or overwrites it.
// The calculation libraries derive the result document's path with MakeOutputFileName, which
// this wraps.
CString DerivePositionFilePath(const CString& strDocPath, const char* pszExtension);
