#include "CHostSession.h"

#include <afxdlgs.h>

#include <cstdio>
#include <cstring>

#include <norvik.h>

#include "BadNumberMessage.h"
#include "CKeptDocument.h"
#include "CPositionSnapshot.h"
#include "FileHelpers.h"
#include "NamedButtonBox.h"
#include "PlainFileName.h"
#include "PositionPaths.h"
#include "PositionSaveFailure.h"
#include "RefusedResults.h"
#include "ResultFingerprint.h"
#include "SystemFolders.h"
#include "WarningCauses.h"

namespace
{
// Texts of the host.
const char* const kTitle              = "Kalvon 2005 - %s";
const char* const kMsgUnknownProgram  = "Unbekannte Programm-Kennung %s/%s";
const char* const kMsgCannotOpen      = "Die Position %s kann nicht geöffnet werden.";
const char* const kMsgSaveElsewhere   = "\n\nSoll sie unter einem anderen Namen gespeichert werden?";
// The question's buttons: IDYES, IDNO, IDCANCEL.
const char* const kSaveElsewhereButtons[] = { "Speichern unter ...", "Schließen ohne Speichern", "Geöffnet lassen" };
const char* const kMsgNotCalculated   = "Die Position %s ist nicht berechnet: %s";
const char* const kMsgNoResult        = "Die Berechnung hat kein Ergebnis geschrieben.";
const char* const kMsgBrokenOff       = "Die Berechnung wurde abgebrochen.";
const char* const kMsgNotMet          = "Position %s: nicht erfüllt: %s\n";
const char* const kMsgWarning         = "Position %s: %s\n";
const char* const kPositionFilter     = "Positionen (*.kvx)|*.kvx|Alle Dateien (*.*)|*.*||";
const char* const kPositionExtension  = "kvx";
const char* const kMsgNoInputDlg      = "Das Modul %s/%s hat keinen Eingabedialog erstellt.";
const char* const kMsgNoEmptyDoc      = "Das Modul %s/%s hat keine leere Position erstellt.";
const char* const kMsgNoFrame         = "Das Hauptfenster kann nicht erstellt werden.";
const char* const kMsgCannotExport    = "Das Modul %s/%s kann nicht als %s/%s exportieren.";
const char* const kMsgCloseHeld       = "Die Position wird erst gespeichert und geschlossen, wenn das Fenster „%s“ beantwortet ist.";

// Document names.
const char* const kProgName   = "progname";
const char* const kModuleName = "modulename";
const char* const kJustLoaded = "bJustLoaded";
const char* const kResult     = "result";
const char* const kAbbruch    = "abbruch";
const char* const kMessage    = "message";
const char* const kWarning    = "warnung";
const char* const kNotMet     = "nicht_erfuellt";
const char* const kInput      = "input";

// The window session the tip callback shows its texts in.
CHostSession* g_pTipSession = NULL;

std::vector<CString>& TipNames()
{
    static std::vector<CString> names;
    return names;
}

void Report(const char* pszFormat, const char* pszArg1, const char* pszArg2 = "")
{
    CString strText;
    strText.Format(pszFormat, pszArg1, pszArg2);
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}

CString ReadTextFile(const CString& strPath)
{
    CString strText;
    FILE* pFile = fopen(strPath, "rb");
    if (pFile == NULL)
        return strText;
    char buf[4096];
    size_t nRead = 0;
    while ((nRead = fread(buf, 1, sizeof(buf), pFile)) > 0)
        strText += CString(buf, static_cast<int>(nRead));
    fclose(pFile);
    return strText;
}

// Counts the boxes shown while it lives, the called module's too (they go through the one
// message-box function of the class library), each shown as before.
class CBoxesShown
{
public:
    CBoxesShown() : m_nBefore(s_nShown), m_pfnBefore(AfxSetMessageBoxFunc(&CountAndShow)) { s_pfnShow = m_pfnBefore; }
    ~CBoxesShown() { AfxSetMessageBoxFunc(m_pfnBefore); }
    CBoxesShown(const CBoxesShown&) = delete;
    CBoxesShown& operator=(const CBoxesShown&) = delete;

    bool Any() const { return s_nShown != m_nBefore; }

private:
    static int CountAndShow(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
    {
        ++s_nShown;
        return s_pfnShow(hWndOwner, lpszText, lpszCaption, nType);
    }

    static int s_nShown;
    static AFX_MSGBOX_FUNC s_pfnShow;
    const int m_nBefore;
    const AFX_MSGBOX_FUNC m_pfnBefore;
};
int CBoxesShown::s_nShown = 0;
AFX_MSGBOX_FUNC CBoxesShown::s_pfnShow = &AfxDefaultMessageBox;

// Whether a file stands under the name, as given or as its full path, where a save writes (Wine
// forms the full path of a "\\?\" name as of any other: "Ziel.kvx." is saved as "Ziel.kvx").
bool FileStandsAt(const char* pszPath)
{
    if (GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES)
        return true;
    char szFull[MAX_PATH * 4] = "";
    const DWORD nFull = GetFullPathNameA(pszPath, sizeof szFull, szFull, NULL);
    return nFull > 0 && nFull < sizeof szFull && GetFileAttributesA(szFull) != INVALID_FILE_ATTRIBUTES;
}
}

CHostSession::CHostSession(CProgDB& db)
    : m_db(db)
    , m_pEntry(NULL)
    , m_pInputDlg(NULL)
    , m_pPreviewDlg(NULL)
    , m_hDoc(0)
    , m_bSaveFailed(FALSE)
    , m_bSavedOwnResult(FALSE)
    , m_bSavedOwnDocument(FALSE)
    , m_bClosing(FALSE)
    , m_bCloseWhenAnswered(FALSE)
{
}

CHostSession::~CHostSession()
{
    if (IsOpen())
        Close(FALSE);
    if (g_pTipSession == this)
        g_pTipSession = NULL;
}

CProgDB::CProgEntry* CHostSession::FindEntryOfDoc(int hDoc)
{
    // Read from the whole root element: the attributes may stand anywhere in it.
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const CString strProg = NORVIK_GetString(hRoot, kProgName);
    const CString strModule = NORVIK_GetString(hRoot, kModuleName);
    CProgDB::CProgEntry* pEntry = m_db.FindProgram(strProg, strModule);
    if (pEntry == NULL)
        Report(kMsgUnknownProgram, strProg, strModule);
    return pEntry;
}

int CHostSession::OpenPosition(const char* pszPath)
{
    const int hDoc = GetFileAttributesA(pszPath) == INVALID_FILE_ATTRIBUTES ? 0 : NORVIK_OpenDoc(pszPath);
    if (hDoc == 0)
        Report(kMsgCannotOpen, pszPath);
    return hDoc;
}

BOOL CHostSession::Open(const char* pszPath, BOOL bVisible)
{
    if (IsOpen() && !Close(TRUE) && IsOpen())
        return FALSE;
    // The document is read first, so that an unreadable file or an unknown program is reported
    // before the plug-in builds any window; the plug-in sees it only with "SetData".
    const int hDoc = OpenPosition(pszPath);
    if (hDoc == 0)
        return FALSE;
    m_pEntry = FindEntryOfDoc(hDoc);
    if (m_pEntry == NULL) {
        NORVIK_CloseDoc(hDoc);
        return FALSE;
    }

    CString strTitle;
    strTitle.Format(kTitle, pszPath);
    if (!m_frame.CreateFrame(this, strTitle, bVisible)) {
        Report(kMsgNoFrame, "");
        NORVIK_CloseDoc(hDoc);
        return FALSE;
    }
    g_pTipSession = this;

    // The plug-in's order: tip callback, input dialog, preview dialog, and only then the data.
    m_pEntry->CallRegisterShowRtfTip(&CHostSession::ShowRtfTip);
    m_pInputDlg = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&m_frame));
    if (m_pInputDlg == NULL) {
        Report(kMsgNoInputDlg, m_pEntry->m_strShortProgName, m_pEntry->m_strShortModuleName);
        m_frame.CloseFrame();
        NORVIK_CloseDoc(hDoc);
        return FALSE;
    }
    BOOL bPreviewFlag = TRUE;
    m_pPreviewDlg = reinterpret_cast<CWnd*>(
        m_pEntry->CallCreatePreviewDlg(&m_frame, m_pInputDlg, bPreviewFlag));
    m_frame.SetDialogs(m_pInputDlg, m_pPreviewDlg);

    m_hDoc = hDoc;
    m_strPath = pszPath;
    // A freshly loaded position starts on the geometry tab.
    NORVIK_SetInt(NORVIK_GetRootElement(m_hDoc), kJustLoaded, 1);
    NORVIK_ClearBadNumber(m_hDoc);
    m_pEntry->CallSetData(m_pInputDlg, m_hDoc);
    // A position with a number that is no number is refused by the plug-in, which has said
    // why: the file is not written.
    CString strRefusal;
    if (GetBadNumberMessage(m_hDoc, strRefusal)) {
        Close(FALSE);
        return FALSE;
    }
    // The frame's field shows the description the plug-in read.
    CString strDescription;
    GetAnnotation(strDescription, TRUE);
    m_frame.ShowDescription(strDescription);
    return TRUE;
}

void CHostSession::DeleteDialogs()
{
    // The dialogs are the host's since their creation: preview first, it uses the input's data.
    delete m_pPreviewDlg;
    m_pPreviewDlg = NULL;
    delete m_pInputDlg;
    m_pInputDlg = NULL;
    if (m_frame.GetSafeHwnd() != NULL)
        m_frame.SetDialogs(NULL, NULL);
}

BOOL CHostSession::Close(BOOL bSave)
{
    if (!IsOpen() || m_bClosing)
        return !m_bClosing;
    BOOL bSaved = TRUE;
    m_bSaveFailed = FALSE;
    m_bSavedOwnResult = FALSE;
    m_bSavedOwnDocument = FALSE;
    m_strSavedDocument.Empty();
    if (bSave) {
        // Taking the data back may ask the user (a value the page refuses): a close meanwhile
        // must not take them back a second time.
        m_bClosing = TRUE;
        m_pEntry->CallGetData(m_pInputDlg, m_hDoc);
        m_bClosing = FALSE;
        // The marker is for the plug-in's first look only; it is not stored.
        NORVIK_DeleteAttr(NORVIK_GetRootElement(m_hDoc), kJustLoaded);
        if (!NORVIK_SaveDoc(m_hDoc)) {
            const SaveOutcome outcome = SaveAfterFailure();
            if (outcome == savedElsewhere) {
                bSaved = TRUE;
            }
            else if (outcome == keptOpen) {
                return FALSE;
            }
            else {
                bSaved = FALSE;
                m_bSaveFailed = TRUE;
            }
        }
        // What the saved file holds: a result of its input, and the result document of that
        // result beside it (a script tells a result the user calculated from an old one).
        if (bSaved) {
            const int hRoot = NORVIK_GetRootElement(m_hDoc);
            m_strSavedDocument = DerivePositionFilePath(NORVIK_GetCompleteFileName(m_hDoc), ".rtf");
            m_bSavedOwnResult = HoldsResultOfItsInput(hRoot);
            m_bSavedOwnDocument = m_bSavedOwnResult && IsResultDocumentOfResult(hRoot, m_strSavedDocument);
        }
    }
    m_bCloseWhenAnswered = FALSE;
    DeleteDialogs();
    NORVIK_CloseDoc(m_hDoc);
    m_hDoc = 0;
    if (g_pTipSession == this)
        g_pTipSession = NULL;
    if (m_frame.GetSafeHwnd() != NULL)
        m_frame.CloseFrame();
    return bSaved;
}

CHostSession::SaveOutcome CHostSession::SaveAfterFailure()
{
    CString strFailed = m_strPath;
    // Why the last save failed, and where the old contents of files damaged on the way lie, of
    // every failure so far.
    CString strSentence = CannotSavePositionSentence(strFailed);
    CString strNotes = LastSaveOldContentNote();
    // Without a user nobody can choose another file: the position is not saved.
    if (AfxIsUnattended()) {
        AfxMessageBox(strSentence + strNotes, MB_OK | MB_ICONEXCLAMATION);
        return keptOpen;
    }
    for (;;) {
        // Keeping it open is the default: nothing is lost by an answer given in haste.
        const int nAnswer = NamedButtonBox(strSentence + strNotes + kMsgSaveElsewhere,
                                           MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3, kSaveElsewhereButtons, 3);
        if (nAnswer == IDNO)
            return closedUnsaved;
        if (nAnswer != IDYES)
            return keptOpen;
        CFileDialog dlg(FALSE, kPositionExtension, strFailed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR,
                        kPositionFilter, m_frame.GetSafeHwnd() != NULL ? &m_frame : NULL);
        if (dlg.DoModal() != IDOK)
            continue;
        if (NORVIK_SaveDocAs(m_hDoc, dlg.GetPathName())) {
            m_strPath = dlg.GetPathName();
            m_strSavedElsewhere = NORVIK_GetCompleteFileName(m_hDoc);
            return savedElsewhere;
        }
        strFailed = dlg.GetPathName();
        strSentence = CannotSavePositionSentence(strFailed);
        strNotes += LastSaveOldContentNote();
    }
}

HWND CHostSession::FindHoldingWindow() const
{
    struct Search
    {
        HWND hFrame;
        HWND hFound;
    } search = { m_frame.GetSafeHwnd(), NULL };
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            char szClass[16] = "";
            ::GetClassNameA(hWnd, szClass, sizeof szClass);
            // Dialogs and message boxes are of the dialog class; tool windows hold nothing.
            if (hWnd == pSearch->hFrame || strcmp(szClass, "#32770") != 0 || !::IsWindowVisible(hWnd) ||
                !::IsWindowEnabled(hWnd) || (::GetWindowLongA(hWnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0)
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

void CHostSession::ShowHoldingWindow(HWND hHolder)
{
    ::SetForegroundWindow(hHolder);
    ::SetActiveWindow(hHolder);
    // Wine may show the main window over it although its own stack has it in front: moves
    // that change the stack, which the display follows.
    ::SetWindowPos(hHolder, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SetWindowPos(hHolder, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    char szCaption[256] = "";
    ::GetWindowTextA(hHolder, szCaption, sizeof szCaption);
    CString strText;
    strText.Format(kMsgCloseHeld, szCaption);
    AfxMessageBox(strText, MB_OK | MB_ICONINFORMATION);
}

BOOL CHostSession::RequestClose()
{
    if (!IsOpen())
        return TRUE;
    const HWND hHolder = FindHoldingWindow();
    if (hHolder != NULL) {
        // The host's loop closes once nothing holds it any more (ResumeClose).
        m_bCloseWhenAnswered = TRUE;
        ShowHoldingWindow(hHolder);
        return FALSE;
    }
    // Nothing to answer while the data are taken back: the close is already under way.
    if (m_bClosing)
        return FALSE;
    EnableLeftDisabledFrame();
    return Close(TRUE);
}

void CHostSession::ResumeClose()
{
    if (!m_bCloseWhenAnswered || !IsOpen() || m_bClosing || FindHoldingWindow() != NULL)
        return;
    m_bCloseWhenAnswered = FALSE;
    RequestClose();
}

void CHostSession::EnableLeftDisabledFrame()
{
    if (m_frame.GetSafeHwnd() != NULL && !m_frame.IsWindowEnabled() && FindHoldingWindow() == NULL)
        m_frame.EnableWindow(TRUE);
}

BOOL CHostSession::DispatchWithPlugIn(MSG& msg)
{
    if (m_frame.TakeDescriptionKey(msg))
        return TRUE;
    // Grid keys, dialog navigation and accelerators of the plug-in depend on seeing the
    // message first.
    if (m_pEntry != NULL && m_pInputDlg != NULL && m_pEntry->CallPreTranslateMessage(&msg) != 0)
        return TRUE;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    return FALSE;
}

void CHostSession::PumpUntilIdle()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        DispatchWithPlugIn(msg);
    }
    AfxFreeTemporaryObjects();
}

int CHostSession::Run()
{
    MSG msg;
    while (m_frame.GetSafeHwnd() != NULL) {
        // Idle: the class library's temporary wrappers made by the loop's own code go. No dialog
        // runs beneath the host's own loop: a main window still disabled was left so, and a
        // close that waited for a window to be answered goes on.
        if (!PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            AfxFreeTemporaryObjects();
            EnableLeftDisabledFrame();
            ResumeClose();
            if (m_frame.GetSafeHwnd() == NULL)
                break;
        }
        const BOOL bGot = GetMessageA(&msg, NULL, 0, 0);
        if (bGot == 0 || bGot == -1) {
            // Ended from outside: the position is saved, unless the user keeps it open after a
            // failed save (the loop then goes on).
            if (!IsOpen() || Close(TRUE) || !IsOpen())
                break;
            continue;
        }
        DispatchWithPlugIn(msg);
    }
    return m_bSaveFailed ? 1 : 0;
}

int CHostSession::CalculatePosition(const char* pszPath)
{
    const int hDoc = OpenPosition(pszPath);
    if (hDoc == 0)
        return calcNoResult;
    CProgDB::CProgEntry* pEntry = FindEntryOfDoc(hDoc);
    if (pEntry == NULL) {
        NORVIK_CloseDoc(hDoc);
        return calcNoResult;
    }
    // A stored result of the same input that is not the one this version calculated for it is
    // calculated again, and said so once.
    const CString strStoredNote = StoredResultNote(NORVIK_GetRootElement(hDoc));
    // The calculation writes the result document before the position is saved: the document as
    // it was is kept, so that a position that cannot be saved, or is not, finds its own beside
    // it again.
    CKeptDocument document(DerivePositionFilePath(NORVIK_GetCompleteFileName(hDoc), ".rtf"));
    // What the file holds: the position is saved only where the run changed it.
    const CPositionSnapshot asRead(hDoc);
    NORVIK_ClearBadNumber(hDoc);
    pEntry->CallSilentCalc(hDoc);
    // A position with a number that is no number is neither calculated nor saved.
    CString strRefusal;
    if (GetBadNumberMessage(hDoc, strRefusal)) {
        Report("%s", strRefusal);
        NORVIK_CloseDoc(hDoc);
        return calcNoResult;
    }
    if (!strStoredNote.IsEmpty()) {
        fprintf(stderr, kMsgWarning, pszPath, (LPCSTR)strStoredNote);
        fflush(stderr);
    }
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = NORVIK_FindFirstChild(hRoot, kResult);
    // Input the check or the calculation's reading of it refused leaves the file as it was, and
    // the result document beside it: the refusal is said, and nothing of it is written.
    if (HoldsRefusalOfInput(hRoot)) {
        document.PutBack();
        Report(kMsgNotCalculated, pszPath, NORVIK_GetString(hResult, kMessage));
        NORVIK_CloseDoc(hDoc);
        return calcNoResult;
    }
    // A result that is the file's already (its input, result and result document unchanged)
    // is not written again: a read-only position answers with it too.
    const CPositionSnapshot asCalculated(hDoc);
    const bool bChanged = asCalculated != asRead;
    int nExit = calcAllMet;
    bool bSaved = true;
    if (bChanged && !NORVIK_SaveDoc(hDoc)) {
        Report("%s", CannotSavePositionText(pszPath));
        bSaved = false;
        document.PutBack();
    }
    // A calculation that wrote no result failed as much as one that broke off; either says why
    // (the result's message: a result document that cannot be written, ...). A stored result
    // whose "abbruch" is missing or no whole number is no result either.
    int nAbbruch = 1;
    if (hResult == 0 || NORVIK_ReadInt(hResult, kAbbruch, &nAbbruch) <= 0 || nAbbruch != 0) {
        CString strWhy = hResult != 0 ? NORVIK_GetString(hResult, kMessage) : kMsgNoResult;
        if (strWhy.IsEmpty())
            strWhy = kMsgBrokenOff;
        Report(kMsgNotCalculated, pszPath, strWhy);
        nExit = calcNoResult;
    }
    else {
        // Calculated: what a script must not take for a proven pile is said on the error output,
        // and the exit status tells it apart; a proof not met before one not shown.
        const CString strNotMet = NORVIK_GetString(hResult, kNotMet);
        if (!strNotMet.IsEmpty()) {
            fprintf(stderr, kMsgNotMet, pszPath, (LPCSTR)strNotMet);
            nExit = calcNotMet;
        }
        // A warning mark that is no whole number counts as a warning. What the reading changed
        // (rows dropped from the load-case table, a code replaced) is said by the run that read the
        // file so (it changed the input or the result): a result stored with such warnings alone
        // answers with its proofs.
        int nWarning = 0;
        bool bWarned = NORVIK_ReadInt(hResult, kWarning, &nWarning) < 0 || nWarning != 0;
        if (bWarned && asCalculated.SameElements(asRead, kResult) && asCalculated.SameElements(asRead, kInput) &&
            HoldsOnlyCausesOfTheReading(hResult))
            bWarned = false;
        if (bWarned) {
            fprintf(stderr, kMsgWarning, pszPath, NORVIK_GetString(hResult, kMessage));
            if (nExit == calcAllMet)
                nExit = calcNotShown;
        }
        fflush(stderr);
    }
    NORVIK_CloseDoc(hDoc);
    // A result that is not on the disk is none.
    return bSaved ? nExit : calcNoResult;
}

int CHostSession::CreatePosition(const char* pszProgName, const char* pszModuleName,
                                 const char* pszTarget)
{
    CProgDB::CProgEntry* pEntry = m_db.FindProgram(pszProgName, pszModuleName);
    if (pEntry == NULL) {
        Report(kMsgUnknownProgram, pszProgName, pszModuleName);
        return 1;
    }
    CHostFrame frame;
    if (!frame.CreateFrame(NULL, "Kalvon 2005", FALSE)) {
        Report(kMsgNoFrame, "");
        return 1;
    }
    CWnd* pInputDlg = reinterpret_cast<CWnd*>(pEntry->CallCreateInputDlg(&frame));
    if (pInputDlg == NULL) {
        Report(kMsgNoInputDlg, pszProgName, pszModuleName);
        return 1;
    }
    const int hDoc = static_cast<int>(pEntry->CallCreateEmptyDoc(pInputDlg));
    delete pInputDlg;
    if (hDoc == 0) {
        Report(kMsgNoEmptyDoc, pszProgName, pszModuleName);
        return 1;
    }
    int nExit = 0;
    if (!NORVIK_SaveDocAs(hDoc, pszTarget)) {
        Report("%s", CannotSavePositionText(pszTarget));
        nExit = 1;
    }
    NORVIK_CloseDoc(hDoc);
    return nExit;
}

int CHostSession::ExportPosition(const char* pszSource, const char* pszProgName,
                                 const char* pszModuleName, const char* pszTarget)
{
    const int hSource = OpenPosition(pszSource);
    if (hSource == 0)
        return 1;
    int nExit = 1;
    CProgDB::CProgEntry* pEntry = FindEntryOfDoc(hSource);
    if (pEntry != NULL) {
        // Only to a code the module lists; the comparison ignores case as the modules' own does.
        vecExportToStruct targets;
        CString strUnused;
        pEntry->CallCanExportTo(&targets, &strUnused);
        bool bListed = false;
        for (const StringPair& target : targets) {
            if (target.first.CompareNoCase(pszProgName) == 0 && target.second.CompareNoCase(pszModuleName) == 0)
                bListed = true;
        }
        if (bListed) {
            CString strProg = pszProgName;
            CString strModule = pszModuleName;
            CString strTarget = pszTarget;
            const bool bExisted = FileStandsAt(pszTarget);
            // The plug-in saves and closes the target itself; its answer tells only whether the
            // code was its own, so a target that did not come into being is looked for here.
            // A module that says why it wrote nothing (a target read-only or a folder) is not
            // said again; one that says nothing has its failure said here.
            NORVIK_ClearBadNumber(hSource);
            bool bExported = false;
            bool bSaid = false;
            {
                const CBoxesShown boxes;
                bExported = pEntry->CallExport(hSource, &strProg, &strModule, &strTarget) != 0;
                bSaid = boxes.Any();
            }
            nExit = bExported ? 0 : 1;
            CString strRefusal;
            if (GetBadNumberMessage(hSource, strRefusal)) {
                Report("%s", strRefusal);
                nExit = 1;
            }
            else if (!bExisted && !FileStandsAt(pszTarget)) {
                if (!bSaid)
                    Report("%s", CannotSavePositionText(pszTarget));
                nExit = 1;
            }
            else if (!bExported && !bSaid) {
                Report("%s", CannotSavePositionText(pszTarget));
            }
        }
        else {
            CString strText;
            strText.Format(kMsgCannotExport, (LPCSTR)pEntry->m_strShortProgName,
                           (LPCSTR)pEntry->m_strShortModuleName, pszProgName, pszModuleName);
            AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
        }
    }
    NORVIK_CloseDoc(hSource);
    return nExit;
}

BOOL CHostSession::GetAnnotation(CString& strText, BOOL bPosition)
{
    if (!IsOpen())
        return FALSE;
    if (bPosition)
        m_pEntry->CallPosAnnotation(m_pInputDlg, &strText, FALSE);
    else
        m_pEntry->CallAnnotation(m_pInputDlg, &strText, FALSE);
    return TRUE;
}

BOOL CHostSession::SetAnnotation(const CString& strText, BOOL bPosition)
{
    if (!IsOpen())
        return FALSE;
    CString strCopy = strText;
    if (bPosition)
        m_pEntry->CallPosAnnotation(m_pInputDlg, &strCopy, TRUE);
    else
        m_pEntry->CallAnnotation(m_pInputDlg, &strCopy, TRUE);
    return TRUE;
}

void CHostSession::ShowRtfTip(const char* pszTipFile)
{
    const CString strName = pszTipFile != NULL ? pszTipFile : "";
    TipNames().push_back(strName);
    if (g_pTipSession == NULL || g_pTipSession->m_frame.GetSafeHwnd() == NULL)
        return;
    CString strText;
    if (IsPlainFileName(strName)) {
        const CString strPath = GetInstallDir() + "\\tips\\" + strName;
        if (GetFileAttributesA(strPath) != INVALID_FILE_ATTRIBUTES)
            strText = ReadTextFile(strPath);
    }
    g_pTipSession->m_frame.ShowTipText(strText);
}

const std::vector<CString>& CHostSession::GetTipNames()
{
    return TipNames();
}

void CHostSession::ClearTipNames()
{
    TipNames().clear();
}
