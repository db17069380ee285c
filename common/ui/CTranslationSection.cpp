/*
 * Passes texts and windows to the translation library under one fixed application name and the
 * stored file and section; with an empty section a text comes back unchanged and a window is left
 * alone.
 */
#include "CTranslationSection.h"

#include <tervan.h>

namespace
{
const char* const kTrApp = "TRX Eingabe";
}

void CTranslationSection::Set(const char* pszFile, const char* pszSection)
{
    m_strFile = pszFile;
    m_strSection = pszSection;
}

CString CTranslationSection::Translate(const char* pszText) const
{
    if (m_strSection.IsEmpty())
        return CString(pszText);
    return CString(TERVAN_Translate(kTrApp, m_strFile, m_strSection, pszText));
}

void CTranslationSection::TranslateWindow(HWND hWnd) const
{
    if (!m_strSection.IsEmpty())
        TERVAN_HWNDTranslate(kTrApp, m_strFile, m_strSection, hWnd);
}
