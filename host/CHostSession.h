#pragma once

#include <afxwin.h>

#include <vector>

#include "CHostFrame.h"
#include "CProgDB.h"

// One use of a plug-in by the host: a position opened in a window (input and preview dialogs
// in the frame, saved on close), or a command without a window (calculate, create, export).
// The plug-in is driven only through the command stubs of its program entry.
class CHostSession
{
public:
    explicit CHostSession(CProgDB& db);
    // Closes an open position without saving it.
    ~CHostSession();

    CHostSession(const CHostSession&) = delete;
    CHostSession& operator=(const CHostSession&) = delete;

    // Window session: finds the entry by the document's "progname" and "modulename", creates the
    // frame and the dialogs, opens the document and hands it to the input dialog. FALSE with a
    // message when any step fails; what was built is taken down again.
    BOOL Open(const char* pszPath, BOOL bVisible = TRUE);
    // Takes the data back ("GetData"), saves when bSave, deletes the preview and then the input
    // dialog, closes the document and destroys the frame. When the save fails the user is told
    // (naming the copy of the old content when the file may be damaged) and chooses: save under
    // another name (closed, TRUE), close without saving (closed, FALSE) or keep the position
    // open (FALSE, nothing closed; the default, and the only way without a user).
    BOOL Close(BOOL bSave);
    // The user closes the window: a window that the user has to answer first (a dialog or a
    // message box of this program, even one that lies behind) is brought to the front and named,
    // and the position stays open until it is answered, when Run's loop closes it; otherwise the
    // position is saved and closed as by Close(TRUE). A main window left disabled with nothing
    // holding it is enabled again. TRUE when closed.
    BOOL RequestClose();
    // The visible dialog or message box of this thread that the user has to answer before the
    // position can close (tool windows do not hold it); NULL when there is none.
    HWND FindHoldingWindow() const;
    BOOL IsOpen() const { return m_pInputDlg != NULL; }

    // Annotation of the input dialog's current tab, or with bPosition of the whole position
    // ("Annotation", "PosAnnotation"). FALSE when no position is open.
    BOOL GetAnnotation(CString& strText, BOOL bPosition);
    BOOL SetAnnotation(const CString& strText, BOOL bPosition);

    // Offers every waiting message to the plug-in, then dispatches it unless the plug-in used it;
    // idle afterwards (temporary wrappers go).
    void PumpUntilIdle();
    // Message loop until the frame is closed; the process's exit code (1 when the position was
    // closed without being saved).
    int Run();
    // The file the position was last saved under after the user chose another name for it (its
    // own could not be written); "" when it was never saved under another name.
    const CString& GetSavedElsewhere() const { return m_strSavedElsewhere; }
    // Whether the position, when the window last saved it, held a result calculated from the
    // input it was saved with (complete or broken off); and whether the result document beside
    // it was that result's. FALSE when it was not saved.
    BOOL SavedWithOwnResult() const { return m_bSavedOwnResult; }
    BOOL SavedWithOwnDocument() const { return m_bSavedOwnDocument; }
    // The result document of the position as last saved; "" when it was not saved.
    const CString& GetSavedDocument() const { return m_strSavedDocument; }

    // The exit statuses of CalculatePosition.
    enum CalcStatus
    {
        calcAllMet = 0,         // calculated, every proof met
        calcNoResult = 1,       // no result: not opened, input refused, not calculated (broken off) or
                                // not saved
        calcNotMet = 3,         // calculated, a proof not met
        calcNotShown = 4,       // calculated, every proof shown met, but one not shown (or loads in no
                                // combination, a precondition not met, a value or loads kept because
                                // their source gave none: the result's warning)
    };
    // Without a window: "SilentCalc", and a save where the run changed the position (not where
    // its stored result is the one the run gives, nor where the run refused the input: then the
    // file and its result document stay as they were); a CalcStatus. The proofs not met and the
    // warning of the calculation are written to the error output.
    int CalculatePosition(const char* pszPath);
    // A new position of a module ("CreateEmptyDoc" on a hidden input dialog) saved under pszTarget.
    int CreatePosition(const char* pszProgName, const char* pszModuleName, const char* pszTarget);
    // "Export" of a position to pszTarget with the given program code, when the module lists the
    // code ("CanExportTo"); 0 when the module took the code as its own.
    int ExportPosition(const char* pszSource, const char* pszProgName, const char* pszModuleName,
                       const char* pszTarget);

    CHostFrame& GetFrame() { return m_frame; }
    CWnd* GetInputDlg() const { return m_pInputDlg; }
    CWnd* GetPreviewDlg() const { return m_pPreviewDlg; }
    int GetDocument() const { return m_hDoc; }
    CProgDB::CProgEntry* GetEntry() const { return m_pEntry; }

    // The tip callback handed to the plug-ins: shows "<inst>\tips\<name>" in the open
    // session's frame when the file exists; never calls back into the plug-in.
    static void ShowRtfTip(const char* pszTipFile);
    // Names the plug-ins asked to show through the tip callback, in order.
    static const std::vector<CString>& GetTipNames();
    static void ClearTipNames();

private:

    // The entry named by the document's root "progname" and "modulename"; NULL with a message.
    CProgDB::CProgEntry* FindEntryOfDoc(int hDoc);
    // The position document; 0 with a message when the file is missing or unreadable.
    int OpenPosition(const char* pszPath);
    BOOL DispatchWithPlugIn(MSG& msg);
    void DeleteDialogs();
    // Brings the window in front, on the screen too, and says that it holds the closing.
    void ShowHoldingWindow(HWND hHolder);
    // The host's own loop is idle, so no dialog runs: a disabled main window is a left-over.
    void EnableLeftDisabledFrame();
    // The host's own loop is idle: a close that waited for a window to be answered goes on once
    // no window holds it.
    void ResumeClose();
    enum SaveOutcome { savedElsewhere, closedUnsaved, keptOpen };
    // The position could not be saved: what the user makes of it (another file, unsaved, open).
    SaveOutcome SaveAfterFailure();

    CProgDB& m_db;
    CProgDB::CProgEntry* m_pEntry;
    CHostFrame m_frame;
    CWnd* m_pInputDlg;
    CWnd* m_pPreviewDlg;
    int m_hDoc;
    CString m_strPath;
    CString m_strSavedElsewhere;
    BOOL m_bSaveFailed;
    BOOL m_bSavedOwnResult;
    BOOL m_bSavedOwnDocument;
    CString m_strSavedDocument;
    BOOL m_bClosing;            // Close is taking the data back and saving
    BOOL m_bCloseWhenAnswered;  // the user closed while a window held it: closed once answered
};
