#include "CPlugInEntry.h"

#include <afxwin.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <norvik.h>

#include "BadNumberMessage.h"
#include "CBaseData.h"
#include "CPlugInInputDlg.h"
#include "CProgDB.h"
#include "PositionSaveFailure.h"
#include "ShowRtfTip.h"

namespace
{
// Protocol messages of the host interface (not translated).
const char* const kMsgWrongCount     = "Wrong number of parameters!";
const char* const kMsgTypeMismatch   = "Type mismatch!";
const char* const kMsgNotImplemented = "Funktion '%s' nicht implementiert!";

const char* const kWarning    = "NotImplementedWarning";
const char* const kProgName   = "progname";
const char* const kModuleName = "modulename";

// The tab a freshly loaded position starts on: the geometry.
const int kDefaultStartTab = 2;

// Windows the module made; the host's window arguments are looked up here before any use.
std::vector<const CWnd*>& ModuleWindows()
{
    static std::vector<const CWnd*> windows;
    return windows;
}

// Said when an export's target is the position exported from.
const char* const kMsgExportOntoItself = "Die Position %s kann nicht auf sich selbst exportiert werden.";

// The identity of the file a name leads to (links followed); false when it cannot be opened.
bool ReadFileIdentity(const char* pszName, BY_HANDLE_FILE_INFORMATION& info)
{
    const HANDLE hFile = CreateFileA(pszName, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     NULL, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const BOOL bRead = GetFileInformationByHandle(hFile, &info);
    CloseHandle(hFile);
    return bRead != FALSE;
}

// The identities of the files a name may lead to: as given, and as its full path, where a save
// writes (Wine forms the full path of a "\\?\" name as of any other: a trailing dot or blank
// goes, "." and ".." are resolved, so that the save reaches a file the name as given does not).
std::vector<BY_HANDLE_FILE_INFORMATION> FileIdentities(const char* pszName)
{
    std::vector<BY_HANDLE_FILE_INFORMATION> identities;
    BY_HANDLE_FILE_INFORMATION info = {};
    if (ReadFileIdentity(pszName, info))
        identities.push_back(info);
    char szFull[MAX_PATH * 4] = "";
    const DWORD nFull = GetFullPathNameA(pszName, sizeof szFull, szFull, NULL);
    if (nFull > 0 && nFull < sizeof szFull && ReadFileIdentity(szFull, info))
        identities.push_back(info);
    return identities;
}

// Whether the two names are one file (another spelling of the name, a further name of it); false
// when either cannot be opened.
bool IsSameFile(const char* pszFirst, const char* pszSecond)
{
    for (const BY_HANDLE_FILE_INFORMATION& first : FileIdentities(pszFirst)) {
        for (const BY_HANDLE_FILE_INFORMATION& second : FileIdentities(pszSecond)) {
            if (first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
                first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow)
                return true;
        }
    }
    return false;
}

CString JoinedCode(const CString& strProgName, const CString& strModuleName)
{
    CString strCode = strProgName + strModuleName;
    strCode.MakeUpper();
    return strCode;
}
}

const CPlugInEntry::Command CPlugInEntry::s_commands[] = {
    { "PreTranslateMessage", 1, { "MSG*" }, &CPlugInEntry::OnPreTranslateMessage },
    { "CreateInputDlg", 1, { "CWnd*" }, &CPlugInEntry::OnCreateInputDlg },
    { "CreatePreviewDlg", 3, { "CWnd*", "CWnd*", "BOOL" }, &CPlugInEntry::OnCreatePreviewDlg },
    { "SetData", 2, { "CWnd*", "int" }, &CPlugInEntry::OnSetData },
    { "GetData", 2, { "CWnd*", "int" }, &CPlugInEntry::OnGetData },
    { "CreateEmptyDoc", 1, { "CWnd*" }, &CPlugInEntry::OnCreateEmptyDoc },
    { "SilentCalc", 1, { "int" }, &CPlugInEntry::OnSilentCalc },
    { "Annotation", 3, { "CWnd*", "CString*", "BOOL" }, &CPlugInEntry::OnAnnotation },
    { "PosAnnotation", 3, { "CWnd*", "CString*", "BOOL" }, &CPlugInEntry::OnPosAnnotation },
    { "RegisterShowRtfTip", 1, { "TYPE_SHOWRTFTIP" }, &CPlugInEntry::OnRegisterShowRtfTip },
    { "CanExportTo", 2, { "vecExportToStruct*", NULL }, &CPlugInEntry::OnCanExportTo },
    { "Export", 4, { "int", "CString*", "CString*", "CString*" }, &CPlugInEntry::OnExport },
};

CPlugInEntry::CPlugInEntry(const char* pszDialogClass, const std::vector<ExportCode>& codes,
                           bool bExportForeignCodes)
    : m_pszDialogClass(pszDialogClass), m_codes(codes), m_bExportForeignCodes(bExportForeignCodes), m_bWarn(0)
{
}

CPlugInEntry::~CPlugInEntry()
{
}

INT_PTR CPlugInEntry::Dispatch(int hParamDoc)
{
    // The host cannot take an exception: whatever a handler throws ends here as 0.
    try {
        return Run(hParamDoc);
    }
    catch (CException* pException) {
        pException->Delete();
    }
    catch (...) {
    }
    return 0;
}

INT_PTR CPlugInEntry::Run(int hParamDoc)
{
    m_strAction = GetCommandAction(hParamDoc);
    m_bWarn = NORVIK_GetInt(NORVIK_GetRootElement(hParamDoc), kWarning);
    for (const Command& command : s_commands) {
        if (m_strAction != command.pszName)
            continue;
        if (GetCommandParamCount(hParamDoc) != command.nCount) {
            AfxMessageBox(kMsgWrongCount, MB_OK);
            return 0;
        }
        Args args;
        for (int i = 0; i < command.nCount; ++i)
            GetCommandParam(hParamDoc, i, args.strType[i], args.nValue[i]);
        for (int i = 0; i < command.nCount; ++i) {
            if (command.pszTypes[i] != NULL && args.strType[i] != command.pszTypes[i]) {
                AfxMessageBox(kMsgTypeMismatch, MB_OK);
                return 0;
            }
        }
        return (this->*command.pfnHandler)(args);
    }
    return NotImplemented();
}

INT_PTR CPlugInEntry::NotImplemented()
{
    if (m_bWarn != 0) {
        CString strText;
        strText.Format(kMsgNotImplemented, (LPCSTR)m_strAction);
        AfxMessageBox(strText, MB_OK);
    }
    return 0;
}

INT_PTR CPlugInEntry::CreateInputDlg(CWnd*)
{
    return NotImplemented();
}

INT_PTR CPlugInEntry::CreatePreviewDlg(CWnd*, CPlugInInputDlg*)
{
    return NotImplemented();
}

void CPlugInEntry::RegisterWindow(CWnd* pWnd)
{
    if (pWnd != NULL && !IsModuleWindow(pWnd))
        ModuleWindows().push_back(pWnd);
}

void CPlugInEntry::UnregisterWindow(CWnd* pWnd)
{
    std::vector<const CWnd*>& windows = ModuleWindows();
    windows.erase(std::remove(windows.begin(), windows.end(), pWnd), windows.end());
}

bool CPlugInEntry::IsModuleWindow(const CWnd* pWnd)
{
    const std::vector<const CWnd*>& windows = ModuleWindows();
    return pWnd != NULL && std::find(windows.begin(), windows.end(), pWnd) != windows.end();
}

int CPlugInEntry::GetWindowCount()
{
    return static_cast<int>(ModuleWindows().size());
}

TYPE_SHOWRTFTIP CPlugInEntry::GetShowRtfTip()
{
    return ShowRtfTipCallback;
}

void CPlugInEntry::ShowRtfTip(const char* pszTipFile)
{
    if (ShowRtfTipCallback != nullptr)
        ShowRtfTipCallback(pszTipFile);
}

namespace
{
// Reads the position; false, with the message why, when one of the numbers this module reads
// is no number: the position is refused whole, nothing of it calculated or written. The
// document is watched only while the module reads it, so that what others read of it (a
// text attribute read as a number) refuses nothing.
bool ReadPosition(CBaseData& data, int hDoc, CString& strRefusal)
{
    NORVIK_ClearBadNumber(hDoc);
    NORVIK_WatchNumbers(hDoc, 1);
    data.ReadDocument(hDoc);
    NORVIK_WatchNumbers(hDoc, 0);
    data.m_bReadRefused = GetBadNumberMessage(hDoc, strRefusal) != FALSE;
    return !data.m_bReadRefused;
}
}

CPlugInInputDlg* CPlugInEntry::FindInputDlg(INT_PTR nValue) const
{
    // Only a window this module made is touched at all; its class decides the rest.
    CWnd* pWnd = reinterpret_cast<CWnd*>(nValue);
    if (!IsModuleWindow(pWnd) || strcmp(pWnd->GetRuntimeClass()->m_lpszClassName, m_pszDialogClass) != 0)
        return NULL;
    return dynamic_cast<CPlugInInputDlg*>(pWnd);
}

int CPlugInEntry::FindCode(const CString& strProgName, const CString& strModuleName) const
{
    const CString strCode = JoinedCode(strProgName, strModuleName);
    for (size_t i = 0; i < m_codes.size(); ++i) {
        if (JoinedCode(m_codes[i].pszProgName, m_codes[i].pszModuleName) == strCode)
            return static_cast<int>(i);
    }
    return -1;
}

bool CPlugInEntry::IsOwnDocument(int hDoc) const
{
    // Reading another program's position would write this module's input into it. The commands
    // asking this have no window and may run unattended: they refuse without a word.
    const int hRoot = NORVIK_GetRootElement(hDoc);
    return hRoot != 0 && FindCode(NORVIK_GetString(hRoot, kProgName), NORVIK_GetString(hRoot, kModuleName)) >= 0;
}

INT_PTR CPlugInEntry::OnPreTranslateMessage(const Args& a)
{
    MSG* pMsg = reinterpret_cast<MSG*>(a.nValue[0]);
    return pMsg != NULL ? AfxPreTranslateMessage(pMsg) : 0;
}

INT_PTR CPlugInEntry::OnCreateInputDlg(const Args& a)
{
    return CreateInputDlg(reinterpret_cast<CWnd*>(a.nValue[0]));
}

INT_PTR CPlugInEntry::OnCreatePreviewDlg(const Args& a)
{
    return CreatePreviewDlg(reinterpret_cast<CWnd*>(a.nValue[0]), FindInputDlg(a.nValue[1]));
}

INT_PTR CPlugInEntry::OnSetData(const Args& a)
{
    CPlugInInputDlg* pDlg = FindInputDlg(a.nValue[0]);
    if (pDlg == NULL)
        return 1;
    CBaseData& data = pDlg->GetPositionData();
    const int hDoc = static_cast<int>(a.nValue[1]);
    // The user sees this position: he may be asked about its document's macros.
    data.m_bInWindow = true;
    if (hDoc != data.m_hDoc) {
        data.m_hDoc = hDoc;
        CString strRefusal;
        if (hDoc != 0 && !ReadPosition(data, hDoc, strRefusal)) {
            // The dialog shows the defaults; the host keeps the file as it is.
            AfxMessageBox(strRefusal, MB_OK | MB_ICONSTOP);
            data.ResetInput();
            pDlg->RefillPages();
            return 1;
        }
        if (hDoc != 0)
            pDlg->RefillPages();
    }
    pDlg->ShowStartTab(data.GetStartTab(kDefaultStartTab));
    data.m_varDef.RefreshImportedValues();
    pDlg->RefillFirstPage();
    data.UpdateVariables();
    pDlg->OnDataLinked();
    return 1;
}

INT_PTR CPlugInEntry::OnGetData(const Args& a)
{
    CPlugInInputDlg* pDlg = FindInputDlg(a.nValue[0]);
    const int hDoc = static_cast<int>(a.nValue[1]);
    if (pDlg == NULL || hDoc != pDlg->GetPositionData().m_hDoc)
        return 1;
    CBaseData& data = pDlg->GetPositionData();
    // A refused position's document stays as it was read.
    if (data.m_bReadRefused)
        return 1;
    pDlg->SavePages();
    // What the position gives itself is said before it is saved so.
    CStringArray given;
    data.CompleteInputAndSay(given);
    data.WriteDocument(hDoc);
    data.ClearInputFingerprintIfEdited();
    data.SetLastTab(pDlg->GetCurrentTab());
    return 1;
}

INT_PTR CPlugInEntry::OnCreateEmptyDoc(const Args& a)
{
    CPlugInInputDlg* pDlg = FindInputDlg(a.nValue[0]);
    if (pDlg == NULL)
        return 0;
    // A new position of the dialog's program with the module's defaults; the dialog's own data
    // and document stay as they are.
    const CBaseData& shown = pDlg->GetPositionData();
    std::unique_ptr<CBaseData> pData(NewData());
    if (!shown.m_strProgName.IsEmpty()) {
        pData->m_strProgName = shown.m_strProgName;
        pData->m_strModuleName = shown.m_strModuleName;
    }
    const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgram(pData->m_strProgName, pData->m_strModuleName);
    if (pEntry != NULL)
        pData->m_dVersion = pEntry->m_dProgVersion;
    const int hDoc = NORVIK_CreateDoc("");
    if (hDoc == 0)
        return 0;
    pData->m_hDoc = hDoc;
    pData->WriteDocument(hDoc);
    return hDoc;
}

INT_PTR CPlugInEntry::OnSilentCalc(const Args& a)
{
    const int hDoc = static_cast<int>(a.nValue[0]);
    if (!IsOwnDocument(hDoc))
        return 1;
    std::unique_ptr<CBaseData> pData(NewData());
    pData->m_bSilent = true;
    pData->m_hDoc = hDoc;
    // A refused position is neither calculated nor changed: the host tells why.
    CString strRefusal;
    if (ReadPosition(*pData, hDoc, strRefusal))
        pData->Export();
    return 1;
}

INT_PTR CPlugInEntry::OnAnnotation(const Args& a)
{
    CPlugInInputDlg* pDlg = FindInputDlg(a.nValue[0]);
    CString* pText = reinterpret_cast<CString*>(a.nValue[1]);
    if (pDlg == NULL || pText == NULL)
        return 1;
    const int nTab = pDlg->GetCurrentTab();
    if (a.nValue[2] != 0)
        pDlg->GetPositionData().SetAnnotation(nTab, *pText);
    else
        pDlg->GetPositionData().GetAnnotation(nTab, pText);
    return 1;
}

INT_PTR CPlugInEntry::OnPosAnnotation(const Args& a)
{
    CPlugInInputDlg* pDlg = FindInputDlg(a.nValue[0]);
    CString* pText = reinterpret_cast<CString*>(a.nValue[1]);
    if (pDlg == NULL || pText == NULL)
        return 1;
    if (a.nValue[2] != 0)
        pDlg->GetPositionData().m_strPosDesc = *pText;
    else
        *pText = pDlg->GetPositionData().m_strPosDesc;
    return 1;
}

INT_PTR CPlugInEntry::OnRegisterShowRtfTip(const Args& a)
{
    // The pages and main dialogs call the same routine (ShowRtfTip of the dialog layer).
    ShowRtfTipCallback = reinterpret_cast<TYPE_SHOWRTFTIP>(reinterpret_cast<void*>(a.nValue[0]));
    return 1;
}

INT_PTR CPlugInEntry::OnCanExportTo(const Args& a)
{
    vecExportToStruct* pTargets = reinterpret_cast<vecExportToStruct*>(a.nValue[0]);
    if (pTargets == NULL)
        return 1;
    pTargets->clear();
    for (const ExportCode& code : m_codes)
        pTargets->push_back(MakeStringPair(code.pszProgName, code.pszModuleName));
    return 1;
}

INT_PTR CPlugInEntry::OnExport(const Args& a)
{
    const int hSource = static_cast<int>(a.nValue[0]);
    const CString* pProgName = reinterpret_cast<const CString*>(a.nValue[1]);
    const CString* pModuleName = reinterpret_cast<const CString*>(a.nValue[2]);
    const CString* pPath = reinterpret_cast<const CString*>(a.nValue[3]);
    if (pProgName == NULL || pModuleName == NULL || pPath == NULL || !IsOwnDocument(hSource))
        return 0;
    const int nCode = FindCode(*pProgName, *pModuleName);
    if (nCode < 0 && !m_bExportForeignCodes)
        return 0;
    // The copy would take the place of the position it is made of.
    if (IsSameFile(NORVIK_GetCompleteFileName(hSource), *pPath)) {
        CString strText;
        strText.Format(kMsgExportOntoItself, (LPCSTR)*pPath);
        AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    std::unique_ptr<CBaseData> pData(NewData());
    // No window: nothing is asked while the documents are read.
    pData->m_bSilent = true;
    const int hTarget = NORVIK_CreateDoc(*pPath);
    if (hTarget == 0)
        return 0;
    pData->ReadDocument(hTarget);
    CString strRefusal;
    if (!ReadPosition(*pData, hSource, strRefusal)) {
        // Nothing comes of a refused source: the host tells why.
        NORVIK_CloseDoc(hTarget);
        return 0;
    }
    pData->m_hDoc = hTarget;
    if (nCode >= 0 && m_codes[static_cast<size_t>(nCode)].pszSetModuleName != NULL)
        pData->m_strModuleName = m_codes[static_cast<size_t>(nCode)].pszSetModuleName;
    pData->WriteDocument(hTarget);
    // A target that was not saved is no export, whatever the code, and says why: the host's
    // answer to 0 may be that the code was not this module's.
    const BOOL bSaved = NORVIK_SaveDocAs(hTarget, *pPath);
    if (!bSaved)
        AfxMessageBox(CannotSavePositionText(*pPath), MB_OK | MB_ICONEXCLAMATION);
    NORVIK_CloseDoc(hTarget);
    return nCode >= 0 && bSaved ? 1 : 0;
}
