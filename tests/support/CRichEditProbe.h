#pragma once

#include <windows.h>

#include <string>

// A rich-edit control (RICHEDIT50W, the control of the program's viewers) in a window of its
// own, for tests that check what a written RTF document shows.
class CRichEditProbe
{
public:
    CRichEditProbe(int nWidth = 900, int nHeight = 700);
    ~CRichEditProbe();
    CRichEditProbe(const CRichEditProbe&) = delete;
    CRichEditProbe& operator=(const CRichEditProbe&) = delete;

    bool IsValid() const { return m_hEdit != NULL; }
    HWND Window() const { return m_hEdit; }

    // Streams RTF in, replacing the content; false when the control reads nothing or reports an error.
    bool LoadRtf(const std::string& strRtf);
    // The plain text shown, in Windows-1252.
    std::string Text() const;
    // The content streamed out again as RTF.
    std::string SaveRtf() const;
    // Embedded objects, such as pictures.
    int ObjectCount() const;

    // True when the RTF has a \row followed by \par (line breaks between them included), which
    // hangs the control or loses text.
    static bool HasParAfterRow(const std::string& strRtf);

private:
    HWND m_hEdit;
};
