// Exported calls of the translation library.
#include "tervan.h"

const char* TERVAN_Translate(const char* pszApp, const char* pszFile, const char* pszSection,
                             const char* pszText)
{
    return pszText ? pszText : "";
}

void TERVAN_HWNDTranslate(const char* pszApp, const char* pszFile, const char* pszSection, HWND hWnd)
{
}

void TERVAN_SetTestHook(TERVAN_TESTHOOK pfnHook, void* pContext)
{
}

void TERVAN_SetTestFolder(const char* pszFolder)
{
}
