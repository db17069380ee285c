#pragma once

#include <afxwin.h>

#include <shlobj.h>

// The shell's folder-choice dialog: keeps its parameters, turns its callback into the virtual
// OnInit and OnSelChanged, and gives the chosen folder back as a path. Used for one choice on
// the caller's stack. Derived classes set up the dialog; the class cannot be used by itself.
class CBrowseForFolder
{
public:
    CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, const CString& strTitle);
    // The title is loaded from the string table when nTitleId is greater than 0.
    CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, int nTitleId);
    virtual ~CBrowseForFolder() = 0;

    CBrowseForFolder(const CBrowseForFolder&) = delete;
    CBrowseForFolder& operator=(const CBrowseForFolder&) = delete;

    // Shows the dialog; TRUE when the user chose a folder of the file system, which is then
    // GetSelectedFolder. Cancel, or an item without a path, gives FALSE.
    BOOL SelectFolder();
    CString GetSelectedFolder() const;

    // Parameters; ignored while the dialog is shown.
    CString GetTitle() const;
    void SetTitle(const CString& strTitle);
    BOOL SetTitle(int nStringId);          // FALSE when the string cannot be loaded
    void SetFlags(UINT nFlags);
    void SetOwner(HWND hOwner);
    void SetRoot(LPCITEMIDLIST pidlRoot);

    // Only while the dialog is shown.
    void EnableOK(BOOL bEnable);
    void SetSelection(const CString& strPath);
    void SetSelection(LPCITEMIDLIST pidl);
    void SetStatusText(const CString& strText);

protected:
    // Called when the dialog is shown, and when its selection changed.
    virtual void OnInit();
    virtual void OnSelChanged(LPCITEMIDLIST pidl);

    HWND GetDialogWindow() const { return m_hWndDialog; }

private:
    static int CALLBACK BrowseCallback(HWND hWnd, UINT nMessage, LPARAM lParam, LPARAM lpData);
    void Init(HWND hOwner, LPCITEMIDLIST pidlRoot);
    // Takes the item's file-system path; frees the item. FALSE when it has none.
    BOOL TakePath(LPITEMIDLIST pidl);

    char* m_pszTitle;               // owned
    BROWSEINFOA m_bi;
    char m_szPath[MAX_PATH];
    CString m_strSelected;
    HWND m_hWndDialog;              // the dialog while it is shown
};

// The shell's item id list of a file-system path; NULL (after the message "Fehler beim
// Erzeugen der ItemIDList") when the shell cannot parse it. The caller frees it with the
// shell's allocator.
LPITEMIDLIST PidlFromPath(const char* pszPath);
