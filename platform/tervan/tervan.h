// Tervan: the suite's translation library. Every text the user sees is written in German and
// passed through here; texts are Windows-1252. Language: HKCU "software\TRX\TERVAN", value
// "TRX Eingabe" (default "deutsch": the German texts as they are, no files read).
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// The text to show for a German source text: the translation, or pszText itself when there is
// none. The result stays valid until the language or the test folder changes.
const char* TERVAN_Translate(const char* pszApp, const char* pszFile, const char* pszSection,
                             const char* pszText);

// Translates in place the caption of hWnd and the texts of its child windows; texts without a
// translation stay as they are.
void        TERVAN_HWNDTranslate(const char* pszApp, const char* pszFile, const char* pszSection,
                                 HWND hWnd);

// Test support: a recorder called with (file, section, text) of every translation asked for,
// including each window text of TERVAN_HWNDTranslate. NULL removes it.
typedef void (*TERVAN_TESTHOOK)(const char* pszFile, const char* pszSection, const char* pszText,
                                void* pContext);
void        TERVAN_SetTestHook(TERVAN_TESTHOOK pfnHook, void* pContext);

// Test support: the installation folder to read translations from (NULL: the parent of the
// host program's folder); forgets the cached language and files, so a changed registry value
// takes effect.
void        TERVAN_SetTestFolder(const char* pszFolder);

#ifdef __cplusplus
}
#endif
