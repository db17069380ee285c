// File dialogs: answered by the common-dialog hook, and the real one with a derived class.
#include "afxdlgs.h"

#include <gtest/gtest.h>

#include <string>

#include "AfxHookScopes.h"

namespace {

// Turns a CString into a std::string so EXPECT_EQ compares contents and prints them.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

}  // namespace

TEST(CFileDialogTest, HookAnswersWithAPath)
{
    std::string strKind;
    // The hook stands in for the system dialog. It receives the kind ("save" for a dialog built
    // with FALSE) and the path in and out, and its return value becomes what DoModal returns.
    CommonDialogHookScope hook([&](const char* pszKind, CString& strPath) -> INT_PTR {
        strKind = pszKind;
        EXPECT_EQ("Vorgabe.kvx", Str(strPath)) << "the hook sees the given name";
        strPath = "C:\\Daten\\Pfähle\\Pfahl 7.kvx";
        return IDOK;
    });
    CFileDialog dlg(FALSE, "kvx", "Vorgabe.kvx", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "Positionen (*.kvx)|*.kvx|Alle Dateien (*.*)|*.*||");
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ("save", strKind);
    // The returned path is split into file name, extension, and title without the extension.
    EXPECT_EQ("C:\\Daten\\Pfähle\\Pfahl 7.kvx", Str(dlg.GetPathName()));
    EXPECT_EQ("Pfahl 7.kvx", Str(dlg.GetFileName()));
    EXPECT_EQ("kvx", Str(dlg.GetFileExt()));
    EXPECT_EQ("Pfahl 7", Str(dlg.GetFileTitle()));
}

TEST(CFileDialogTest, CancelKeepsTheName)
{
    // On IDCANCEL the path the hook wrote is dropped, and the given name stays.
    CommonDialogHookScope hook([](const char*, CString& strPath) -> INT_PTR {
        strPath = "anders.txt";
        return IDCANCEL;
    });
    CFileDialog dlg(TRUE, nullptr, "alt.txt");
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ("alt.txt", Str(dlg.GetPathName()));
    EXPECT_EQ("", Str(dlg.GetFileExt().Mid(3)));
}

namespace {

// A derived dialog: the object becomes the system dialog's child while it is open.
class CRecordingFileDialog : public CFileDialog
{
public:
    CRecordingFileDialog() : CFileDialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "Alle Dateien (*.*)|*.*||") {}
    int m_nInits = 0;
    HWND m_hSystem = nullptr;

    // The thread timer's callback has no object, so it reaches the open dialog through this
    // pointer; it is set before DoModal and cleared after.
    static CRecordingFileDialog* s_pOpen;
    static void CALLBACK CloseIt(HWND, UINT, UINT_PTR, DWORD)
    {
        // Once the object has a window, its parent is the system dialog, which is recorded and
        // told to cancel. Before that, every visible dialog of this thread is cancelled instead.
        if (s_pOpen != nullptr && s_pOpen->m_hWnd != nullptr) {
            s_pOpen->m_hSystem = ::GetParent(s_pOpen->m_hWnd);
            ::PostMessageA(s_pOpen->m_hSystem, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // Whatever else the system shows meanwhile is closed too, so the test cannot hang.
        ::EnumThreadWindows(::GetCurrentThreadId(), &CloseDialog, 0);
    }
    static BOOL CALLBACK CloseDialog(HWND hWnd, LPARAM)
    {
        char szClass[16] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        // "#32770" is the system's window class for dialogs.
        if (::IsWindowVisible(hWnd) && lstrcmpA(szClass, "#32770") == 0)
            ::PostMessageA(hWnd, WM_COMMAND, IDCANCEL, 0);
        return TRUE;
    }

protected:
    virtual BOOL OnInitDialog() override
    {
        ++m_nInits;
        return CFileDialog::OnInitDialog();
    }
};

CRecordingFileDialog* CRecordingFileDialog::s_pOpen = nullptr;

}  // namespace

TEST(CFileDialogTest, RealDialogMakesTheObjectItsChild)
{
    CRecordingFileDialog dlg;
    CRecordingFileDialog::s_pOpen = &dlg;
    // A thread timer with no window, repeating every 300 ms until it is killed after DoModal.
    const UINT_PTR nTimer = ::SetTimer(nullptr, 0, 300, &CRecordingFileDialog::CloseIt);
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    ::KillTimer(nullptr, nTimer);
    CRecordingFileDialog::s_pOpen = nullptr;
    EXPECT_EQ(1, dlg.m_nInits);
    EXPECT_NE(nullptr, dlg.m_hSystem);
    // After DoModal the object's handle is detached, so m_hWnd is null.
    EXPECT_EQ(nullptr, dlg.m_hWnd) << "let go with the dialog";
}
