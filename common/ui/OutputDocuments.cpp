/*
 * Hands a result document to one of three outputs picked from the settings: the viewer program
 * named in the settings, a PDF made by a tool from the program folder, or a Word document made by
 * another tool. Each entry point first checks that the file can be opened and reports a problem in
 * a message box. The shell verbs "open" and "print" go through ShellVerb, which one global hook
 * set by SetOutputShellHook can replace. A PDF counts as made only when its write time moved
 * during the tool's run.
 */
#include "OutputDocuments.h"

#include <afxwin.h>

#include <shellapi.h>

#include "CRegSettings.h"
#include "FileHelpers.h"
#include "ProcessStart.h"
#include "SystemFolders.h"

namespace {

// Texts the user sees; not translated.
const char* const kCannotOpen = "Fehler beim Öffnen der Datei ";
const char* const kNotFound = "Datei '%s' nicht gefunden!";
const char* const kNoPdf = "Die PDF-Datei '%s' konnte nicht erstellt werden.";

// Settings, directly below the settings' base key.
const char* const kFormatOutput = "formatOutput";
const char* const kOpenPdf = "bPDF_Open";
// Matched against the lower-cased path, so it must itself stay lower case; any path containing it
// goes to the viewer.
const char* const kAlwaysViewer = "gesamtdokument";

const char* const kPdfTool = "Velpra.exe";
const char* const kDocxTool = "Velunt.exe";

// Values of "formatOutput"; any other value makes OpenOutputDocument start nothing.
const int kViewer = 0;
const int kPdf = 1;
const int kDocx = 2;

// Time stamps of some file systems are this coarse (100-ns ticks).
const ULONGLONG kStampTolerance = 2ull * 10000000ull;

// NULL at start and after SetOutputShellHook(NULL), meaning the real shell.
PFNSHELLVERB g_pfnShellVerb = NULL;

void ShellVerb(const char* pszVerb, const CString& strFile, int nShowCommand)
{
    if (g_pfnShellVerb) {
        g_pfnShellVerb(pszVerb, strFile, nShowCommand);
        return;
    }
    // The shell's answer is not looked at: what it cannot do it says itself.
    ::ShellExecuteA(NULL, pszVerb, strFile, NULL, NULL, nShowCommand);
}

// NULL is refused before CanOpenFile would see it.
BOOL CanOpen(const char* pszPath)
{
    return pszPath != NULL && CanOpenFile(pszPath);
}

// The open check with its message; TRUE when the document can be read.
BOOL CheckDocument(const char* pszPath)
{
    if (CanOpen(pszPath))
        return TRUE;
    AfxMessageBox(CString(kCannotOpen) + (pszPath != NULL ? pszPath : ""), MB_OK);
    return FALSE;
}

// For example, "<program folder>\" followed by the tool's file name.
CString ToolPath(const char* pszTool)
{
    return GetProgDir() + "\\" + pszTool;
}

// Last write time in 100-ns ticks; 0 when the file does not exist.
ULONGLONG WriteTime(const CString& strPath)
{
    // The two FILETIME halves are joined into one 64-bit tick count, so stamps compare directly
    // with Now() and kStampTolerance.
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(strPath, GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

ULONGLONG Now()
{
    FILETIME ft;
    ::GetSystemTimeAsFileTime(&ft);
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

}  // namespace

void SetOutputShellHook(PFNSHELLVERB pfnHook)
{
    g_pfnShellVerb = pfnHook;
}

// Example: "C:\Program Files\view.exe" and "a.rtf" give "\"C:\Program Files\view.exe\" \"a.rtf\"";
// a program already starting with a quote is left alone; a NULL document gives "".
CString BuildDocumentCommandLine(const CString& strProgram, const char* pszPath)
{
    CString strPart = strProgram;
    if (strPart.Find(' ') >= 0 && strPart.Left(1) != "\"")
        strPart = "\"" + strPart + "\"";
    CString strLine;
    strLine.Format("%s \"%s\"", static_cast<LPCSTR>(strPart), pszPath != NULL ? pszPath : "");
    return strLine;
}

void OpenOutputDocument(const char* pszPath)
{
    if (!CheckDocument(pszPath))
        return;
    // A missing setting leaves 0, which means the viewer with no PDF opened.
    int nFormat = 0;
    int nOpenPdf = 0;
    g_RegSettings.GetInt("", kFormatOutput, &nFormat, 0);
    g_RegSettings.GetInt("", kOpenPdf, &nOpenPdf, 0);
    // A document of the whole project always goes to the viewer.
    CString strLower(pszPath);
    strLower.MakeLower();
    if (strLower.Find(kAlwaysViewer) >= 0) {
        nFormat = kViewer;
        nOpenPdf = 0;
    }
    switch (nFormat) {
    case kViewer:
        // m_strLister is the viewer program taken from the settings.
        RunProgram(BuildDocumentCommandLine(g_RegSettings.m_strLister, pszPath), SW_SHOWNORMAL);
        break;
    case kPdf:
        ConvertToPdfAndOpen(pszPath, nOpenPdf != 0);
        break;
    case kDocx:
        if (CheckDocument(pszPath))
            RunProgram(BuildDocumentCommandLine(ToolPath(kDocxTool), pszPath), SW_SHOWNORMAL);
        break;
    default:
        break;
    }
}

void ConvertToPdfAndOpen(const char* pszPath, BOOL bOpen)
{
    if (!CheckDocument(pszPath))
        return;
    try {
        const CString strPath(pszPath);
        // Swaps the last four characters for ".pdf": "c:\out\P1.rtf" becomes "c:\out\P1.pdf"; a
        // path shorter than four characters becomes just ".pdf".
        const CString strPdf = strPath.Left(strPath.GetLength() >= 4 ? strPath.GetLength() - 4 : 0) + ".pdf";
        // A PDF left from an earlier calculation must never pass for the new one.
        const ULONGLONG nOldStamp = WriteTime(strPdf);
        // Taken before the tool starts, so any PDF it writes is stamped at or after this.
        const ULONGLONG nStart = Now();
        RunProgramAndWait(BuildDocumentCommandLine(ToolPath(kPdfTool), pszPath), SW_SHOWNORMAL);
        const ULONGLONG nStamp = WriteTime(strPdf);
        // Refused when there is no PDF, when the PDF is more than 2 s older than the start, or
        // when it is unchanged from before the run. With start S, a stamp of S − 1 s passes
        // through the tolerance, and S − 3 s is refused.
        if (nStamp == 0 || nStamp + kStampTolerance < nStart || nStamp == nOldStamp) {
            CString strMessage;
            strMessage.Format(kNoPdf, static_cast<LPCSTR>(strPdf));
            AfxMessageBox(strMessage, MB_OK);
            return;
        }
        if (bOpen)
            ShellVerb("open", strPdf, SW_SHOWNORMAL);
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
}

void OpenWithShell(const char* pszPath)
{
    // A null or empty path does nothing and shows no message.
    if (pszPath != NULL && pszPath[0] != '\0')
        ShellVerb("open", pszPath, SW_SHOWNORMAL);
}

void PrintOutputDocument(const char* pszPath)
{
    // Unlike the other entry points, a file that cannot be opened is reported as not found.
    if (!CanOpen(pszPath)) {
        CString strMessage;
        strMessage.Format(kNotFound, pszPath != NULL ? pszPath : "");
        AfxMessageBox(strMessage, MB_OK);
        return;
    }
    // SW_HIDE asks the print handler not to show its window.
    ShellVerb("print", pszPath, SW_HIDE);
}

void OutputAsDocx(const char* pszPath)
{
    if (!CheckDocument(pszPath))
        return;
    RunProgram(BuildDocumentCommandLine(ToolPath(kDocxTool), pszPath), SW_SHOWNORMAL);
}
