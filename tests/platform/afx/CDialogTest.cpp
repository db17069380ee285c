// Dialogs: modeless and modal from templates, the modal loop and its test hook, and the form
// of the tests shown, filled, read back and pictured.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFormDlg.h"
#include "CWindowPicture.h"

namespace {

// A top-level owner window for modal dialogs.
struct Owner
{
    CWnd wnd;
    Owner()
    {
        // A visible popup STATIC window that only serves as owner. Making it foreground lets the
        // test check that it is active again once a modal dialog closes.
        EXPECT_TRUE(wnd.CreateEx(0, "STATIC", "Hauptfenster", WS_POPUP | WS_VISIBLE, 20, 20, 500, 400,
                                 nullptr, nullptr));
        wnd.SetForegroundWindow();
    }
};

// Ends itself from a timer and records what it saw meanwhile.
class CTimerDlg : public CDialog
{
public:
    explicit CTimerDlg(CWnd* pParent) : CDialog(IDD_AFXTEST_EMPTY, pParent) {}
    // Starts TRUE, so a FALSE afterwards proves the owner was seen disabled.
    BOOL m_bOwnerWasEnabled = TRUE;
    BOOL m_bWasVisible = FALSE;
    int m_nTicks = 0;

protected:
    virtual BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Timer id 7 fires every 30 ms, and OnTimer ends the dialog on its second tick.
        SetTimer(7, 30);
        return TRUE;
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        // Other timer ids return before the counter moves. The first tick of id 7 only raises
        // m_nTicks to 1; the second goes on to end the dialog.
        if (nIDEvent != 7 || ++m_nTicks < 2)
            return;
        // Killed before EndDialog so that no later tick is counted, which keeps m_nTicks at
        // exactly 2.
        KillTimer(7);
        m_bOwnerWasEnabled = m_pParentWnd->IsWindowEnabled();
        m_bWasVisible = IsWindowVisible();
        // DoModal returns the value passed here.
        EndDialog(4711);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimerDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// Ends before it is shown.
class CEndsAtOnceDlg : public CDialog
{
public:
    CEndsAtOnceDlg() : CDialog(IDD_AFXTEST_EMPTY) {}
    // Set by any WM_SHOWWINDOW with bShow TRUE; it stays FALSE if the dialog is never shown.
    BOOL m_bEverVisible = FALSE;

protected:
    virtual BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // Ending inside OnInitDialog must make DoModal return IDCANCEL without the window ever
        // being shown.
        EndDialog(IDCANCEL);
        return TRUE;
    }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus)
    {
        m_bEverVisible |= bShow;
        CDialog::OnShowWindow(bShow, nStatus);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CEndsAtOnceDlg, CDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

std::string ItemText(HWND hDlg, int nID)
{
    // A fixed 256-byte buffer, so longer texts come back cut.
    char szText[256] = "";
    ::GetDlgItemTextA(hDlg, nID, szText, sizeof szText);
    return szText;
}

}  // namespace

// Runs the modal loop until the timer calls EndDialog. It then checks that the owner was disabled
// meanwhile, is enabled and active again, and that the dialog's window is gone (m_hWnd is null).
TEST(CDialogTest, ModalLoopEndsByEndDialogFromATimer)
{
    Owner owner;
    CTimerDlg dlg(&owner.wnd);
    EXPECT_EQ(4711, dlg.DoModal());
    EXPECT_EQ(2, dlg.m_nTicks);
    EXPECT_FALSE(dlg.m_bOwnerWasEnabled) << "the owner is disabled while the dialog runs";
    EXPECT_TRUE(dlg.m_bWasVisible) << "the template is visible";
    EXPECT_TRUE(owner.wnd.IsWindowEnabled()) << "and enabled again afterwards";
    EXPECT_EQ(owner.wnd.m_hWnd, ::GetActiveWindow()) << "and active again";
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

namespace {

// An owner that counts the idle notifications of modal dialogs.
class CIdleOwner : public CWnd
{
public:
    int m_nIdle = 0;
    HWND m_hDlgSeen = nullptr;

protected:
    afx_msg LRESULT OnEnterIdle(WPARAM wParam, LPARAM lParam)
    {
        // WM_ENTERIDLE with MSGF_DIALOGBOX in wParam comes from a dialog's modal loop, and lParam
        // then holds that dialog's handle. Notices from other sources are ignored.
        if (wParam == MSGF_DIALOGBOX) {
            ++m_nIdle;
            m_hDlgSeen = reinterpret_cast<HWND>(lParam);
        }
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CIdleOwner, CWnd)
    ON_MESSAGE(WM_ENTERIDLE, OnEnterIdle)
END_MESSAGE_MAP()

}  // namespace

TEST(CDialogTest, OwnerHearsWhenTheModalLoopIsIdle)
{
    CIdleOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "Hauptfenster", WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, nullptr,
                               nullptr));
    owner.SetForegroundWindow();
    CDialog dlg(IDD_AFXTEST_EMPTY, &owner);
    HWND hDlg = nullptr;
    // The hook ends the dialog at once with IDOK. The owner must still have heard at least one
    // idle notice, from the same handle the hook saw.
    ModalHookScope hook([&](CDialog* pDlg) {
        hDlg = pDlg->m_hWnd;
        pDlg->EndDialog(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_GE(owner.m_nIdle, 1);
    EXPECT_EQ(hDlg, owner.m_hDlgSeen);
}

TEST(CDialogTest, EndDialogDuringInitialisationEndsAtOnce)
{
    CEndsAtOnceDlg dlg;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_FALSE(dlg.m_bEverVisible);
}

TEST(CDialogTest, MissingTemplateGivesMinusOne)
{
    CDialog dlg(IDD_AFXTEST_MISSING);
    // The template id has no resource, so DoModal gives -1 and Create gives FALSE.
    EXPECT_EQ(-1, dlg.DoModal());
    EXPECT_FALSE(dlg.Create(IDD_AFXTEST_MISSING));
}

TEST(CDialogTest, TemplateComesFromTheCurrentModuleOnly)
{
    // The library's own module has no such template: the process's is not taken instead.
    AFX_MANAGE_STATE(AfxGetModuleStateOf(::GetModuleHandleA("trxafx.dll")));
    CDialog dlg(IDD_AFXTEST_EMPTY);
    EXPECT_EQ(-1, dlg.DoModal());
}

TEST(CDialogTest, ModalHookAnswersWithANestedMessageBox)
{
    Owner owner;
    CMessageBoxRecorder boxes;
    // The hook fires once, with the form visible and m_nCount 3 already loaded. An invalid count
    // makes OK show one box and keep the dialog open; a valid count then ends it, and 4 is read
    // into m_nCount.
    CTestFormDlg dlg(&owner.wnd);
    dlg.m_nCount = 3;
    int nHookCalls = 0;
    ModalHookScope hook([&](CDialog* pDlg) {
        ++nHookCalls;
        EXPECT_EQ(&dlg, pDlg);
        EXPECT_TRUE(pDlg->IsWindowVisible());
        EXPECT_EQ("3", ItemText(pDlg->m_hWnd, IDC_AFXTEST_COUNT)) << "initialised";
        // A bad number: OK tells the user (the box is answered) and the dialog stays open.
        pDlg->SetDlgItemText(IDC_AFXTEST_COUNT, "drei");
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(pDlg->GetDlgItem(IDOK)->m_hWnd));
        EXPECT_TRUE(::IsWindow(pDlg->m_hWnd));
        EXPECT_EQ(1u, CMessageBoxRecorder::Boxes().size());
        pDlg->SetDlgItemText(IDC_AFXTEST_COUNT, "4");
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                          reinterpret_cast<LPARAM>(pDlg->GetDlgItem(IDOK)->m_hWnd));
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, nHookCalls);
    EXPECT_EQ(4, dlg.m_nCount);
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Bitte eine ganze Zahl eingeben.", CMessageBoxRecorder::Boxes()[0].text);
    EXPECT_TRUE(owner.wnd.IsWindowEnabled());
}

TEST(CDialogTest, EscapeAndCloseBoxCancel)
{
    Owner owner;
    struct Case
    {
        const char* what;
        std::function<void(CDialog*)> act;
    };
    const Case kCases[] = {
        { "Escape", [](CDialog* pDlg) {
              CMessageDriver::KeyPress(pDlg->GetDlgItem(IDC_AFXTEST_OTHER)->m_hWnd, VK_ESCAPE);
          } },
        { "close box", [](CDialog* pDlg) { pDlg->PostMessage(WM_SYSCOMMAND, SC_CLOSE); } },
        { "Enter on the default button", [](CDialog* pDlg) {
              CMessageDriver::KeyPress(pDlg->GetDlgItem(IDC_AFXTEST_OTHER)->m_hWnd, VK_RETURN);
          } },
    };
    // Results in the same order as kCases, matched by index.
    const INT_PTR kExpected[] = { IDCANCEL, IDCANCEL, IDOK };
    // Keys the driver sends pass through AfxPreTranslateMessage first. It is reset to null at the
    // end so that later tests get the driver unchanged.
    CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; ++i) {
        SCOPED_TRACE(kCases[i].what);
        CDialog dlg(IDD_AFXTEST_EMPTY, &owner.wnd);
        ModalHookScope hook([&](CDialog* pDlg) {
            // The focus goes into the edit first, so the key lands in a control of the dialog.
            pDlg->GotoDlgCtrl(pDlg->GetDlgItem(IDC_AFXTEST_OTHER));
            kCases[i].act(pDlg);
        });
        EXPECT_EQ(kExpected[i], dlg.DoModal());
    }
    CMessageDriver::SetPreTranslate(nullptr);
}

TEST(CDialogTest, QuitEndsTheLoopAndIsPostedAgain)
{
    CDialog dlg(IDD_AFXTEST_EMPTY);
    // WM_QUIT inside the modal loop ends it with -1 and is posted again with the same exit code,
    // so an outer loop still sees it. Removing it below keeps it from ending later tests.
    ModalHookScope hook([](CDialog*) { ::PostQuitMessage(5); });
    EXPECT_EQ(-1, dlg.DoModal());
    MSG msg;
    ASSERT_TRUE(::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(5u, msg.wParam);
}

TEST(CDialogTest, ModelessEndDialogHidesWithoutDestroying)
{
    CDialog dlg(IDD_AFXTEST_EMPTY);
    ASSERT_TRUE(dlg.Create(IDD_AFXTEST_EMPTY));
    EXPECT_TRUE(dlg.IsWindowVisible());
    // EndDialog on a modeless dialog only hides it; the window stays valid and can be shown again.
    dlg.EndDialog(IDOK);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.IsWindowVisible());
}

TEST(CDialogTest, DeletingADialogDestroysItsWindow)
{
    CDialog* pDlg = new CDialog(IDD_AFXTEST_EMPTY);
    ASSERT_TRUE(pDlg->Create(IDD_AFXTEST_EMPTY));
    HWND hWnd = pDlg->m_hWnd;
    EXPECT_EQ(pDlg, CWnd::FromHandlePermanent(hWnd));
    // Deleting the object also destroys its window, which was found through the permanent handle
    // map just before.
    delete pDlg;
    EXPECT_FALSE(::IsWindow(hWnd));
}

// Drives the whole form as a user would: check the loaded texts, type, tick, pick, click the
// custom control and save a picture. It then presses Enter and checks what was read back into the
// members.
TEST(CDialogTest, FormIsShownFilledReadBackAndPictured)
{
    Owner owner;
    CTestFormDlg dlg(&owner.wnd);
    dlg.m_strName = "Pfahl 1";
    dlg.m_dLength = 12.0;
    dlg.m_nKind = 0;
    dlg.m_nSoil = 0;
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(sizeof szTemp, szTemp);
    const std::string strPicture = std::string(szTemp) + "afx_tests_form.png";
    ::DeleteFileA(strPicture.c_str());

    CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    ModalHookScope hook([&](CDialog* pDlg) {
        HWND hDlg = pDlg->m_hWnd;
        EXPECT_EQ("Bohrpfahl – Eingabe", [&] { CString s; pDlg->GetWindowText(s); return std::string(s); }());
        EXPECT_EQ("Bezeichnung:", ItemText(hDlg, IDC_AFXTEST_LABEL));
        EXPECT_EQ("Pfahl 1", ItemText(hDlg, IDC_AFXTEST_NAME));
        EXPECT_EQ("12", ItemText(hDlg, IDC_AFXTEST_LENGTH));

        // The user types, ticks and picks.
        HWND hName = ::GetDlgItem(hDlg, IDC_AFXTEST_NAME);
        pDlg->GotoDlgCtrl(CWnd::FromHandle(hName));
        ::SendMessageA(hName, EM_SETSEL, 7, 7);   // after the text, which the focus selected
        // Appended after the seven characters of "Pfahl 1", giving "Pfahl 1 – Süd".
        CMessageDriver::TypeText(hName, " – Süd");
        HWND hLength = ::GetDlgItem(hDlg, IDC_AFXTEST_LENGTH);
        ::SendMessageA(hLength, EM_SETSEL, 0, -1);
        // The whole text was selected first, so "17,75" replaces "12" and reads back as 17.75.
        CMessageDriver::TypeText(hLength, "17,75");
        CMessageDriver::Click(::GetDlgItem(hDlg, IDC_AFXTEST_WATER), 5, 5);
        // DRIVEN is the second radio, so m_nKind, loaded as 0, reads back as 1.
        CMessageDriver::Click(::GetDlgItem(hDlg, IDC_AFXTEST_DRIVEN), 5, 5);
        ::SendMessageA(::GetDlgItem(hDlg, IDC_AFXTEST_SOIL), CB_SETCURSEL, 2, 0);
        CMessageDriver::Click(::GetDlgItem(hDlg, IDC_AFXTEST_CUSTOM), 10, 10);
        // Saved while the dialog is open and filled; the file must end up larger than 10000 bytes.
        EXPECT_TRUE(CWindowPicture::SavePng(hDlg, strPicture.c_str()));

        // Enter in an edit presses the default button.
        CMessageDriver::KeyPress(hLength, VK_RETURN);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    CMessageDriver::SetPreTranslate(nullptr);

    EXPECT_EQ(std::string("Pfahl 1 – Süd"), static_cast<const char*>(dlg.m_strName));
    EXPECT_DOUBLE_EQ(17.75, dlg.m_dLength);
    EXPECT_EQ(1, dlg.m_nWater);
    EXPECT_EQ(1, dlg.m_nKind);
    EXPECT_EQ(2, dlg.m_nSoil);
    EXPECT_EQ(1, dlg.m_custom.m_nClicks);
    EXPECT_EQ(1, dlg.m_custom.m_nPreSubclass);
    EXPECT_EQ(nullptr, dlg.m_custom.m_hWnd) << "detached with its window";

    WIN32_FILE_ATTRIBUTE_DATA data = {};
    ASSERT_TRUE(::GetFileAttributesExA(strPicture.c_str(), GetFileExInfoStandard, &data));
    EXPECT_GT(data.nFileSizeLow, 10000u);
}

namespace {

// An embedded page: Enter and Escape reach it and change nothing.
class CTestPage : public CDialog
{
public:
    // A child template, so Create needs a parent, as the first check of the page test shows.
    CTestPage() : CDialog(IDD_AFXTEST_PAGE) {}
    std::vector<std::string> m_log;

protected:
    // Both only record the call and never end the page, which is why it stays visible after Enter
    // and Escape.
    virtual void OnOK() override { m_log.push_back("OnOK"); }
    virtual void OnCancel() override { m_log.push_back("OnCancel"); }
};

}  // namespace

TEST(CDialogTest, PageIsAChildThatKeepsEnterAndEscape)
{
    CDialog orphan;
    EXPECT_FALSE(orphan.Create(IDD_AFXTEST_PAGE)) << "a child template needs a parent";

    Owner owner;
    CTestPage page;
    ASSERT_TRUE(page.Create(IDD_AFXTEST_PAGE, &owner.wnd));
    page.ShowWindow(SW_SHOW);
    EXPECT_EQ(owner.wnd.m_hWnd, ::GetParent(page.m_hWnd));
    EXPECT_NE(0u, page.GetStyle() & WS_CHILD);
    EXPECT_NE(nullptr, page.GetFont()) << "the template's font";
    EXPECT_EQ(nullptr, owner.wnd.GetFont()) << "system font";

    CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    HWND hEdit = ::GetDlgItem(page.m_hWnd, IDC_AFXTEST_OTHER);
    ::SetFocus(hEdit);
    // Enter and then Escape in the page's edit must reach OnOK and OnCancel, in that order.
    CMessageDriver::KeyPress(hEdit, VK_RETURN);
    CMessageDriver::KeyPress(hEdit, VK_ESCAPE);
    CMessageDriver::SetPreTranslate(nullptr);
    ASSERT_EQ(2u, page.m_log.size());
    EXPECT_EQ("OnOK", page.m_log[0]);
    EXPECT_EQ("OnCancel", page.m_log[1]);
    EXPECT_TRUE(page.IsWindowVisible());
}

TEST(CDialogTest, TemporariesOfTheCallerSurviveTheModalLoop)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());   // as inside an entry of a plug-in
    // Under the static module state the caller wraps the black pen as a temporary. The dialog
    // idles until its timer has ticked twice, and the hook makes another temporary meanwhile;
    // getting the same pointer afterwards shows the loop did not free the caller's temporaries.
    CGdiObject* pPen = CGdiObject::FromHandle(::GetStockObject(BLACK_PEN));
    Owner owner;
    CTimerDlg dlg(&owner.wnd);   // idles until its timer has ticked twice
    ModalHookScope hook([](CDialog*) { CGdiObject::FromHandle(::GetStockObject(WHITE_PEN)); });
    EXPECT_EQ(4711, dlg.DoModal());
    EXPECT_EQ(pPen, CGdiObject::FromHandle(::GetStockObject(BLACK_PEN))) << "still the caller's wrapper";
}
