#pragma once

#include <afx.h>

#include <windows.h>

// The translation file and section with which a dialog shows its texts in the user's language
// (application "TRX Eingabe"). Without a section the German texts stay as they are and nothing
// is asked of the translation library.
class CTranslationSection
{
public:
    void Set(const char* pszFile, const char* pszSection);
    const CString& GetFile() const { return m_strFile; }
    const CString& GetSection() const { return m_strSection; }

    CString Translate(const char* pszText) const;
    // The window's caption and the texts of all its child windows, in place.
    void TranslateWindow(HWND hWnd) const;

private:
    CString m_strFile;
    CString m_strSection;
};
