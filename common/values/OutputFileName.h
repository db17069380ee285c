#pragma once

#include <string>

// Path of a position's output document, shared by the plug-ins and the calculation libraries so
// that both sides name the same file: the position document's complete file name as written,
// with a final ".kvx" (any case) replaced by pszSuffix (".rtf", ".tmp.rtf"), otherwise with
// pszSuffix appended; folders and name are never changed. Empty when the document has no file name or when the result would name the position
// file itself (the output is deleted and rewritten there; the position must never be).
std::string MakeOutputFileName(const std::string& strDocPath, const char* pszSuffix);
