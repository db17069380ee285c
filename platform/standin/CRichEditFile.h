#pragma once

#include <windows.h>

#include <string>

// Moves documents between files and a rich-edit control (RICHEDIT50W): what the document
// viewer and the rich-text box of the preview pages share.
class CRichEditFile
{
public:
    // Loads the rich-edit library once for the process; FALSE when it cannot be loaded.
    static BOOL LoadControlLibrary();
    // Makes a read-only multi-line control with scroll bars, paragraphs wrapped at its width and
    // Arial 10 pt as its default character format (without one, Wine shows everything in bold
    // System).
    static HWND CreateViewer(HWND hParent, int nId, DWORD dwExtraStyle);
    // Gives the control the parent's client area, the text a small margin within it.
    static void Place(HWND hEdit, int nWidth, int nHeight);

    // Replaces the content by the RTF file, prepared for the display at the control's width
    // (PrepareRtfForViewer); FALSE (content unchanged) when the file cannot be read or holds no
    // RTF the control reads.
    static BOOL LoadRtf(HWND hEdit, const char* pszPath);
    // Writes the content as RTF, the file whole (CFileReplacer::Write); FALSE when the control does
    // not give it back whole (nothing is written then, the last error 0) or the file cannot be
    // written (the file as it was, the system's error).
    static BOOL SaveRtf(HWND hEdit, const char* pszPath);
    // Replaces the content by plain text (Windows-1252), never read as RTF.
    static void SetPlainText(HWND hEdit, const std::string& strText);
    // Caret and view to the start of the document.
    static void ShowStart(HWND hEdit);
};
