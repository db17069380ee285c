// CProgDB: calling the programs' interface routines, and the host's own routines registered
// for them.
#include "CProgDB.h"

#include <afxwin.h>

#include <cstdlib>
#include <vector>

#include <norvik.h>

#include "PlainFileName.h"
#include "SystemFolders.h"

namespace
{
// Texts, translation section "ProgDB".
const char* const kMsgModuleNotFound    = "Modul %s nicht gefunden";
// Both texts go through Translate before the library name is put in place of "%s".
const char* const kMsgInterfaceNotFound = "Interface im Modul %s nicht gefunden";

const char* const kHostExe = "kalvon2005.exe";

// The host's own file name as Windows takes it: in any case, with trailing dots and blanks.
bool IsHostName(CString strName)
{
    // Trims trailing dots and blanks before comparing, so "KALVON2005.EXE. " still counts as the
    // host.
    strName.TrimRight(". ");
    return strName.CompareNoCase(kHostExe) == 0;
}

struct HostRoutine
{
    CString strName;
    INTERFACEFUNC pfn;
};

// A function-local static is constructed on first use, so a registration made during another
// file's static initialization finds the list ready.
std::vector<HostRoutine>& HostRoutines()
{
    static std::vector<HostRoutine> routines;
    return routines;
}

// The registered routine named by the text: by its name, or by its address as hexadecimal text.
INTERFACEFUNC FindHostRoutine(const CString& strProc)
{
    // The lookup by exact name comes first; the lookup by address runs only when no name matches.
    const std::vector<HostRoutine>& routines = HostRoutines();
    for (const HostRoutine& r : routines) {
        if (r.strName == strProc)
            return r.pfn;
    }
    CString strHex = strProc;
    strHex.Trim();
    // 16 hexadecimal digits cover a 64-bit address, so a longer text cannot name a registered
    // routine.
    if (strHex.IsEmpty() || strHex.GetLength() > 16)
        return NULL;
    char* pEnd = NULL;
    const unsigned long long nAddress = strtoull(strHex, &pEnd, 16);
    // The whole trimmed text must be consumed, so "1A2B xyz" is rejected, and a zero address is
    // rejected as well.
    if (pEnd == NULL || *pEnd != '\0' || nAddress == 0)
        return NULL;
    // A parsed address returns only a pointer equal to a registered one; any other number yields
    // NULL.
    for (const HostRoutine& r : routines) {
        if (reinterpret_cast<UINT_PTR>(r.pfn) == nAddress)
            return r.pfn;
    }
    return NULL;
}
}

void CProgDB::ShowNotFound(const char* pszFormat, const CString& strLibrary)
{
    CString strText;
    // The format text is translated first, and the library name fills its "%s".
    strText.Format(Translate(pszFormat), (LPCSTR)strLibrary);
    AfxMessageBox(strText, MB_OK);
}

// ----- CProgDB::CProgEntry: calls -----

INT_PTR CProgDB::CProgEntry::CallInterface(int hDoc)
{
    INT_PTR nResult = 0;
    // The host's own name never loads a library and is served only from the registered routines.
    bool bHost = IsHostName(m_strDLLName);
    // The library is loaded only once, on the first call; a name IsPlainFileName rejects is never
    // loaded, so that entry always gets the "module not found" box.
    if (!bHost && m_hInterfaceDLL == NULL && IsPlainFileName(m_strDLLName)) {
        // By full path from the program folder: the current folder is a project folder.
        const CString strPath = GetProgDir() + "\\" + m_strDLLName;
        // LOAD_WITH_ALTERED_SEARCH_PATH makes the library's own dependencies resolve from its
        // folder instead of the current folder.
        m_hInterfaceDLL = LoadLibraryExA(strPath, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
        // A handle equal to the executable's own module means the name reached the host by another
        // spelling, so it is handled like the host name.
        if (m_hInterfaceDLL != NULL && m_hInterfaceDLL == GetModuleHandleA(NULL)) {
            // Another name of the host itself (a short name, for one): its exports are no
            // plug-in entries.
            FreeLibrary(m_hInterfaceDLL);
            m_hInterfaceDLL = NULL;
            bHost = true;
        }
    }
    if (bHost) {
        // Only routines the host registered itself: an address read from a file is never called.
        m_pfnInterface = FindHostRoutine(m_strProcName);
        if (m_pfnInterface != NULL)
            nResult = m_pfnInterface(hDoc);
        else
            ShowNotFound(kMsgInterfaceNotFound, m_strDLLName);
    }
    else {
        if (m_hInterfaceDLL == NULL) {
            ShowNotFound(kMsgModuleNotFound, m_strDLLName);
        }
        else {
            // The routine is looked up again on every call, by the name in m_strProcName.
            m_pfnInterface = reinterpret_cast<INTERFACEFUNC>(
                reinterpret_cast<void*>(GetProcAddress(m_hInterfaceDLL, m_strProcName)));
            if (m_pfnInterface == NULL)
                ShowNotFound(kMsgInterfaceNotFound, m_strDLLName);
            else
                nResult = m_pfnInterface(hDoc);
        }
    }
    // The document is closed on every path, including the failures, so callers must not use hDoc
    // after the call.
    NORVIK_CloseDoc(hDoc);
    return nResult;
}

INT_PTR CProgDB::CProgEntry::CallPreTranslateMessage(MSG* pMsg)
{
    // Each Call method builds a command document named after its action, adds the parameters in
    // the order the routine reads them, and hands the document to CallInterface, which then closes
    // it.
    const int hDoc = CreateCommandDoc("PreTranslateMessage", TRUE);
    AddCommandParam(hDoc, "MSG*", reinterpret_cast<INT_PTR>(pMsg));
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallCreateInputDlg(CWnd* pParent)
{
    const int hDoc = CreateCommandDoc("CreateInputDlg", TRUE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pParent));
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallCreatePreviewDlg(CWnd* pParent, CWnd* pInputDlg, BOOL& bFlag)
{
    const int hDoc = CreateCommandDoc("CreatePreviewDlg", FALSE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pParent));
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pInputDlg));
    // Only the flag's value at the time of the call goes into the document.
    AddCommandParam(hDoc, "BOOL", bFlag);
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallSetData(CWnd* pInputDlg, int hPosDoc)
{
    const int hDoc = CreateCommandDoc("SetData", TRUE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pInputDlg));
    AddCommandParam(hDoc, "int", hPosDoc);
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallGetData(CWnd* pInputDlg, int hPosDoc)
{
    const int hDoc = CreateCommandDoc("GetData", TRUE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pInputDlg));
    AddCommandParam(hDoc, "int", hPosDoc);
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallCreateEmptyDoc(CWnd* pInputDlg)
{
    const int hDoc = CreateCommandDoc("CreateEmptyDoc", TRUE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pInputDlg));
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallSilentCalc(int hPosDoc)
{
    const int hDoc = CreateCommandDoc("SilentCalc", FALSE);
    AddCommandParam(hDoc, "int", hPosDoc);
    return CallInterface(hDoc);
}

// "Annotation" and "PosAnnotation" take the same arguments.
static INT_PTR CallAnnotationCommand(CProgDB::CProgEntry& entry, const char* pszAction,
                                     CWnd* pInputDlg, CString* pText, BOOL bSet)
{
    // The same three parameters, in the same order, serve both annotation actions.
    const int hDoc = CreateCommandDoc(pszAction, TRUE);
    AddCommandParam(hDoc, "CWnd*", reinterpret_cast<INT_PTR>(pInputDlg));
    AddCommandParam(hDoc, "CString*", reinterpret_cast<INT_PTR>(pText));
    AddCommandParam(hDoc, "BOOL", bSet);
    return entry.CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet)
{
    return CallAnnotationCommand(*this, "Annotation", pInputDlg, pText, bSet);
}

INT_PTR CProgDB::CProgEntry::CallPosAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet)
{
    return CallAnnotationCommand(*this, "PosAnnotation", pInputDlg, pText, bSet);
}

INT_PTR CProgDB::CProgEntry::CallRegisterShowRtfTip(TYPE_SHOWRTFTIP pfnShowTip)
{
    const int hDoc = CreateCommandDoc("RegisterShowRtfTip", TRUE);
    // The function pointer goes into the document as its address, through void*.
    AddCommandParam(hDoc, "TYPE_SHOWRTFTIP",
                    reinterpret_cast<INT_PTR>(reinterpret_cast<void*>(pfnShowTip)));
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallCanExportTo(vecExportToStruct* pTargets, CString* pText)
{
    const int hDoc = CreateCommandDoc("CanExportTo", TRUE);
    AddCommandParam(hDoc, "vecExportToStruct*", reinterpret_cast<INT_PTR>(pTargets));
    AddCommandParam(hDoc, "CString*", reinterpret_cast<INT_PTR>(pText));
    return CallInterface(hDoc);
}

INT_PTR CProgDB::CProgEntry::CallExport(int hSource, CString* pProgName, CString* pModuleName,
                                        CString* pPath)
{
    // The source handle comes first, followed by the three string pointers the routine receives.
    const int hDoc = CreateCommandDoc("Export", TRUE);
    AddCommandParam(hDoc, "int", hSource);
    AddCommandParam(hDoc, "CString*", reinterpret_cast<INT_PTR>(pProgName));
    AddCommandParam(hDoc, "CString*", reinterpret_cast<INT_PTR>(pModuleName));
    AddCommandParam(hDoc, "CString*", reinterpret_cast<INT_PTR>(pPath));
    return CallInterface(hDoc);
}

// ----- CProgDB: the host's routines -----

void CProgDB::RegisterHostRoutine(const char* pszName, INTERFACEFUNC pfn)
{
    // A name registered again replaces the earlier routine in place, so each name appears only
    // once and keeps its first position.
    std::vector<HostRoutine>& routines = HostRoutines();
    for (HostRoutine& r : routines) {
        if (r.strName == pszName) {
            r.pfn = pfn;
            return;
        }
    }
    routines.push_back(HostRoutine{ CString(pszName), pfn });
}

void CProgDB::UnregisterHostRoutines()
{
    // After this call every host-name lookup fails, and calls to host entries show the "interface
    // not found" box.
    HostRoutines().clear();
}
