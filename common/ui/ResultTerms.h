#pragma once

#include <afx.h>

// The results of the calculation libraries name their quantities and proofs by keys
// ("Nachweis_EB", "SummeEphk", "sh_vorhanden"), which the translation files turn into the user's
// words. Without a translation of a key the German term is shown, never the key.

// The German term of a result key; other texts as they are.
CString ResultTermOfKey(const char* pszKey);
// The key translated in the file and section of application "TRX Eingabe", or its German term
// when the translation gives the key back.
CString TranslateResultKey(const char* pszFile, const char* pszSection, const char* pszKey);
