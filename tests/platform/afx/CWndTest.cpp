// Window objects: association, routing and reflection, pre-translation, self-deletion and the
// exception barrier of the window procedure.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "HangGuard.h"
#include "CWindowPicture.h"

namespace {

// Written by most window classes below and cleared before the steps a test checks; tests compare
// it joined.
std::vector<std::string> g_log;

// Puts ", " only between items: {"a", "b"} gives "a, b" and an empty vector gives "".
std::string Joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

const UINT ID_REFLECTING = 201;
const UINT ID_PLAIN = 202;
const UINT ID_MENU_SAVE = 301;
const UINT ID_MENU_FIRST = 310;
const UINT ID_MENU_LAST = 312;

// A button that handles its own clicks and notifications (reflection).
class CReflectingButton : public CButton
{
protected:
    // Handled by the button itself through reflection; the routing test expects no parent entry
    // for this click.
    afx_msg void OnClickedReflect() { g_log.push_back("Knopf: geklickt"); }
    // The result 7 set here is what the parent's SendMessage of WM_NOTIFY returns.
    afx_msg void OnClickReflect(NMHDR*, LRESULT* pResult)
    {
        g_log.push_back("Knopf: NM_CLICK");
        *pResult = 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClickedReflect)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClickReflect)
END_MESSAGE_MAP()

// A parent that records what reaches its map.
class CRoutingParent : public CWnd
{
public:
    // Set by the fixture after the plain button exists; DoDataExchange only dereferences m_pPlain
    // when the flag is TRUE.
    BOOL m_bClickDuringExchange = FALSE;
    CButton* m_pPlain = nullptr;

protected:
    // Clicks the plain button during UpdateData, so a test can check whether BN_CLICKED sent
    // during the parent's own exchange is dispatched.
    virtual void DoDataExchange(CDataExchange*) override
    {
        if (m_bClickDuringExchange)
            m_pPlain->SendMessage(BM_CLICK);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        g_log.push_back("WM_CREATE");
        return CWnd::OnCreate(lpcs);
    }
    // Default hands WM_NCCREATE to the window procedure and returns its result; a zero result
    // would make the window creation fail.
    afx_msg LRESULT OnNcCreate(WPARAM wParam, LPARAM lParam)
    {
        g_log.push_back("WM_NCCREATE");
        return Default();
    }
    // Logged first, which shows the object is attached to the window before WM_NCCREATE arrives.
    virtual void PreSubclassWindow() override { g_log.push_back("PreSubclassWindow"); }
    afx_msg void OnClickedReflecting() { g_log.push_back("Eltern: 201 geklickt"); }
    afx_msg void OnClickedPlain() { g_log.push_back("Eltern: 202 geklickt"); }
    // Mapped for both button ids; the test expects it only for the plain one, since the reflecting
    // button's own handler takes its NM_CLICK first.
    afx_msg void OnClickPlain(NMHDR* pNMHDR, LRESULT* pResult)
    {
        g_log.push_back("Eltern: NM_CLICK " + std::to_string(pNMHDR->idFrom));
        *pResult = -3;
    }
    // Returning FALSE lets routing go on to the next entry for the same code and id,
    // OnDblClkSecond, whose 11 replaces the 99 set here.
    afx_msg BOOL OnDblClkFirst(UINT nID, NMHDR*, LRESULT* pResult)
    {
        g_log.push_back("Eltern: NM_DBLCLK erster");
        *pResult = 99;
        return FALSE;   // let later entries see it
    }
    afx_msg void OnDblClkSecond(NMHDR*, LRESULT* pResult)
    {
        g_log.push_back("Eltern: NM_DBLCLK zweiter");
        *pResult = 11;
    }
    afx_msg void OnSave() { g_log.push_back("Eltern: Speichern"); }
    // One handler for the ids 310 to 312; nID tells which command came.
    afx_msg void OnMenuRange(UINT nID) { g_log.push_back("Eltern: Bereich " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRoutingParent, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_NCCREATE, OnNcCreate)
    ON_BN_CLICKED(ID_REFLECTING, OnClickedReflecting)
    ON_BN_CLICKED(ID_PLAIN, OnClickedPlain)
    ON_NOTIFY(NM_CLICK, ID_REFLECTING, OnClickPlain)
    ON_NOTIFY(NM_CLICK, ID_PLAIN, OnClickPlain)
    ON_NOTIFY_EX(NM_DBLCLK, ID_PLAIN, OnDblClkFirst)
    ON_NOTIFY(NM_DBLCLK, ID_PLAIN, OnDblClkSecond)
    ON_COMMAND(ID_MENU_SAVE, OnSave)
    ON_COMMAND_RANGE(ID_MENU_FIRST, ID_MENU_LAST, OnMenuRange)
END_MESSAGE_MAP()

// A parent window with one reflecting and one plain button.
struct RoutingFixture
{
    CRoutingParent parent;
    CReflectingButton reflecting;
    CButton plain;

    // The parent's own creation messages are logged, so the log is cleared again once the buttons
    // are made.
    RoutingFixture()
    {
        g_log.clear();
        EXPECT_TRUE(parent.CreateEx(0, "STATIC", "Eltern", WS_POPUP | WS_VISIBLE, CRect(10, 10, 310, 210),
                                    nullptr, 0));
        EXPECT_TRUE(reflecting.Create("Reflektiert", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                      CRect(5, 5, 105, 30), &parent, ID_REFLECTING));
        EXPECT_TRUE(plain.Create("Einfach", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 40, 105, 65),
                                 &parent, ID_PLAIN));
        // Needed before any test sets m_bClickDuringExchange, since DoDataExchange clicks through
        // this pointer.
        parent.m_pPlain = &plain;
        g_log.clear();
    }

    // Sends WM_NOTIFY to the parent as if from the given control: idFrom is the control's id, and
    // wParam is passed apart so a test can give a value that does not match it.
    LRESULT Notify(CWnd& from, WPARAM wParam, UINT code)
    {
        NMHDR nm = {};
        nm.hwndFrom = from.m_hWnd;
        nm.idFrom = static_cast<UINT_PTR>(from.GetDlgCtrlID());
        nm.code = code;
        return parent.SendMessage(WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(&nm));
    }
};

}  // namespace

TEST(CWndTest, ObjectIsAssociatedBeforeTheFirstMessage)
{
    g_log.clear();
    CRoutingParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // The object must be attached before WM_NCCREATE, so the first handled messages already reach
    // its map.
    EXPECT_EQ("PreSubclassWindow, WM_NCCREATE, WM_CREATE", Joined(g_log));
    EXPECT_EQ(&parent, CWnd::FromHandlePermanent(parent.m_hWnd));
}

TEST(CWndTest, RoutesCommandsAndNotificationsWithReflectionFirst)
{
    struct Case
    {
        const char* what;
        const char* expectedLog;
        LRESULT expectedResult;   // of WM_NOTIFY
    };
    RoutingFixture f;

    f.reflecting.SendMessage(BM_CLICK);
    EXPECT_EQ("Knopf: geklickt", Joined(g_log)) << "reflected click stays with the control";
    g_log.clear();

    f.plain.SendMessage(BM_CLICK);
    EXPECT_EQ("Eltern: 202 geklickt", Joined(g_log)) << "unreflected click reaches the parent";
    g_log.clear();

    EXPECT_EQ(7, f.Notify(f.reflecting, ID_REFLECTING, NM_CLICK));
    EXPECT_EQ("Knopf: NM_CLICK", Joined(g_log)) << "reflected notification";
    g_log.clear();

    // Matched by the sender's id, not by wParam; the handler's result reaches the sender.
    EXPECT_EQ(-3, f.Notify(f.plain, 4711, NM_CLICK));
    EXPECT_EQ("Eltern: NM_CLICK 202", Joined(g_log));
    g_log.clear();

    // Both entries for NM_DBLCLK run in map order, and the last handler's result wins.
    EXPECT_EQ(11, f.Notify(f.plain, ID_PLAIN, NM_DBLCLK));
    EXPECT_EQ("Eltern: NM_DBLCLK erster, Eltern: NM_DBLCLK zweiter", Joined(g_log));
    g_log.clear();

    f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_SAVE, 0), 0);
    // A high word of 1 marks an accelerator; 311 lies in the 310 to 312 range, and the range
    // handler gets that id.
    f.parent.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_FIRST + 1, 1), 0);   // accelerator
    EXPECT_EQ("Eltern: Speichern, Eltern: Bereich 311", Joined(g_log));
}

TEST(CWndTest, NotificationsAreDroppedDuringTheWindowsOwnExchange)
{
    RoutingFixture f;
    f.parent.m_bClickDuringExchange = TRUE;
    // UpdateData(FALSE) runs DoDataExchange, which clicks the plain button; the click must not
    // reach OnClickedPlain, so the log stays empty.
    EXPECT_TRUE(f.parent.UpdateData(FALSE));
    EXPECT_EQ("", Joined(g_log));
    f.parent.m_bClickDuringExchange = FALSE;

    // Menu commands are not affected, and after the exchange clicks arrive again.
    f.plain.SendMessage(BM_CLICK);
    EXPECT_EQ("Eltern: 202 geklickt", Joined(g_log));
}

namespace {

// Records its pre-translation.
class CTranslatingWnd : public CWnd
{
public:
    explicit CTranslatingWnd(const char* pszName) : m_strName(pszName) {}
    BOOL m_bAnswer = FALSE;

    // Logs this window's name and returns m_bAnswer; TRUE ends the walk at this window.
    virtual BOOL PreTranslateMessage(MSG*) override
    {
        g_log.push_back(m_strName);
        return m_bAnswer;
    }

private:
    std::string m_strName;
};

}  // namespace

TEST(CWndTest, PreTranslateWalksUpTheParentsOfTheCurrentModule)
{
    CTranslatingWnd top("oben");
    CTranslatingWnd middle("Mitte");
    CTranslatingWnd child("Kind");
    ASSERT_TRUE(top.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    ASSERT_TRUE(middle.Create("STATIC", "", WS_CHILD, CRect(0, 0, 100, 100), &top, 1));
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD, CRect(0, 0, 50, 50), &middle, 2));
    MSG msg = {};
    msg.hwnd = child.m_hWnd;
    msg.message = WM_KEYDOWN;

    struct Case
    {
        BOOL middleAnswers;
        HWND hStop;
        BOOL expected;
        const char* expectedLog;
    };
    // Nobody answers: all three are asked. The middle answers TRUE: the walk ends there and the
    // result is TRUE. The middle is the stop window: it is still asked, then the walk ends with
    // its FALSE.
    const Case kCases[] = {
        { FALSE, nullptr, FALSE, "Kind, Mitte, oben" },
        { TRUE, nullptr, TRUE, "Kind, Mitte" },
        { FALSE, middle.m_hWnd, FALSE, "Kind, Mitte" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expectedLog);
        g_log.clear();
        middle.m_bAnswer = c.middleAnswers;
        EXPECT_EQ(c.expected, CWnd::WalkPreTranslateTree(c.hStop, &msg));
        EXPECT_EQ(c.expectedLog, Joined(g_log));
    }
    middle.m_bAnswer = FALSE;
    g_log.clear();
    // With no application object the walk has no stop window and climbs to the top window.
    EXPECT_FALSE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ("Kind, Mitte, oben", Joined(g_log)) << "without an application object: to the top";
}

TEST(CWndTest, PreTranslateSkipsWindowsOfAnotherModule)
{
    CTranslatingWnd top("oben");
    CTranslatingWnd foreign("fremd");
    CTranslatingWnd child("Kind");
    ASSERT_TRUE(top.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    {
        // The middle window belongs to another module (the library's own here).
        AFX_MANAGE_STATE(AfxGetModuleStateOf(::GetModuleHandleA("trxafx.dll")));
        // Created while the library's state is current, so its permanent entry is in the library's
        // map and visible only under that state.
        ASSERT_TRUE(foreign.Create("STATIC", "", WS_CHILD, CRect(0, 0, 100, 100), &top, 1));
        EXPECT_EQ(&foreign, CWnd::FromHandlePermanent(foreign.m_hWnd));
    }
    ASSERT_TRUE(child.Create("STATIC", "", WS_CHILD, CRect(0, 0, 50, 50), &foreign, 2));
    // Back in the executable's state the window has no permanent object here.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign.m_hWnd));
    // FromHandle makes a temporary wrapper instead, a different object from foreign; a second call
    // returns the same one.
    CWnd* pWrapper = CWnd::FromHandle(foreign.m_hWnd);
    EXPECT_NE(&foreign, pWrapper);
    EXPECT_EQ(pWrapper, CWnd::FromHandle(foreign.m_hWnd)) << "one wrapper per window";
    EXPECT_EQ(foreign.m_hWnd, pWrapper->m_hWnd);

    MSG msg = {};
    msg.hwnd = child.m_hWnd;
    msg.message = WM_CHAR;
    g_log.clear();
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(nullptr, &msg));
    // The walk passes over the window whose object belongs to the other module, but keeps climbing
    // to the top window.
    EXPECT_EQ("Kind, oben", Joined(g_log));
}

namespace {

// An in-place editor: ends itself when it loses the focus and deletes its own object.
class CSelfDeletingEdit : public CEdit
{
public:
    // The counter outlives the object, so the test can see the destructor ran.
    explicit CSelfDeletingEdit(int* pnDeleted) : m_pnDeleted(pnDeleted) {}
    virtual ~CSelfDeletingEdit() { ++*m_pnDeleted; }

protected:
    // The base handler runs first; WM_CLOSE's default handling destroys the window and
    // PostNcDestroy deletes the object, so nothing may touch this object after SendMessage
    // returns.
    afx_msg void OnKillFocus(CWnd* pNewWnd)
    {
        CEdit::OnKillFocus(pNewWnd);
        SendMessage(WM_CLOSE);
    }
    // The last message the window gets; the object goes with it.
    virtual void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    int* m_pnDeleted;
};

BEGIN_MESSAGE_MAP(CSelfDeletingEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

}  // namespace

TEST(CWndTest, WindowDeletesItselfInItsOwnKillFocusHandler)
{
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, "STATIC", "Rahmen", WS_POPUP | WS_VISIBLE, 50, 50, 300, 100, nullptr, nullptr));
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 40, 200, 60), &frame, 2));
    int nDeleted = 0;
    // Made with new because PostNcDestroy deletes it; a stack object here would be deleted twice.
    CSelfDeletingEdit* pEdit = new CSelfDeletingEdit(&nDeleted);
    ASSERT_TRUE(pEdit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 200, 25), &frame, 1));
    HWND hEdit = pEdit->m_hWnd;
    // Brings the frame to the foreground so SetFocus can move the focus among its children.
    frame.SetForegroundWindow();
    pEdit->SetFocus();
    ASSERT_EQ(hEdit, ::GetFocus());

    // Moving the focus sends WM_KILLFOCUS to the editor, which closes and deletes itself during
    // this call: the destructor ran once, the handle is no longer a window, and no permanent
    // object remains for it.
    other.SetFocus();
    EXPECT_EQ(1, nDeleted);
    EXPECT_FALSE(::IsWindow(hEdit));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hEdit));
}

TEST(CWndTest, DeletingTheObjectDestroysItsWindow)
{
    CWnd* pWnd = new CWnd;
    ASSERT_TRUE(pWnd->CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    HWND hWnd = pWnd->m_hWnd;
    // Deleting a CWnd that still has a window must destroy the window too.
    delete pWnd;
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(CWndTest, SubclassAndDetach)
{
    // A window made without the library, so no object is attached to it yet.
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "roh", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hWnd);
    CWnd first;
    CWnd second;
    EXPECT_TRUE(first.SubclassWindow(hWnd));
    // The window already has an object, so a second one may not subclass it; a null handle also
    // fails.
    EXPECT_FALSE(second.SubclassWindow(hWnd)) << "a window has one object";
    EXPECT_FALSE(second.SubclassWindow(nullptr));
    CString text;
    first.GetWindowText(text);
    // The text message passes through the object's procedure and on to the STATIC procedure, which
    // returns the caption "roh".
    EXPECT_EQ(std::string("roh"), static_cast<const char*>(text)) << "default processing reaches the old procedure";
    // Returns the handle and clears m_hWnd while the window lives on, so another object can
    // subclass it.
    EXPECT_EQ(hWnd, first.UnsubclassWindow());
    EXPECT_EQ(nullptr, first.m_hWnd);
    EXPECT_TRUE(second.SubclassWindow(hWnd));
    EXPECT_TRUE(second.DestroyWindow());
    EXPECT_EQ(nullptr, second.m_hWnd);
    // With no window left, a second DestroyWindow returns FALSE.
    EXPECT_FALSE(second.DestroyWindow());
}

TEST(CWndTest, SafeGettersAcceptNullObjects)
{
    CWnd* volatile pWnd = nullptr;
    CGdiObject* volatile pObject = nullptr;
    CDC* volatile pDC = nullptr;
    CMenu* volatile pMenu = nullptr;
    CImageList* volatile pList = nullptr;
    // Each GetSafe getter must give null when called through a null object pointer.
    EXPECT_EQ(nullptr, pWnd->GetSafeHwnd());
    EXPECT_EQ(nullptr, pObject->GetSafeHandle());
    EXPECT_EQ(nullptr, pDC->GetSafeHdc());
    EXPECT_EQ(nullptr, pMenu->GetSafeHmenu());
    EXPECT_EQ(nullptr, pList->GetSafeHandle());
    CWnd noWindow;
    // An object without a window gets no device context.
    EXPECT_EQ(nullptr, noWindow.GetDC());
}

namespace {

// Raises from its handlers.
class CThrowingWnd : public CWnd
{
public:
    int m_nKind = 0;   // 1: library exception in WM_CREATE, 2: other exception in WM_PAINT, 3: user exception

protected:
    // Throws for kind 1; returning 0 otherwise lets creation go on.
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        if (m_nKind == 1)
            AfxThrowInvalidArgException();
        return 0;
    }
    afx_msg void OnPaint()
    {
        if (m_nKind == 2)
            throw std::runtime_error("kaputt");
        if (m_nKind == 3)
            AfxThrowUserException();
        CWnd::OnPaint();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

}  // namespace

TEST(CWndTest, ExceptionBarrierReportsAndContinues)
{
    CMessageBoxRecorder boxes;
    {
        CThrowingWnd wnd;
        wnd.m_nKind = 1;
        // An exception in WM_CREATE makes creation fail with no window and one error box of type
        // MB_OK | MB_ICONERROR.
        EXPECT_FALSE(wnd.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr))
            << "an exception in WM_CREATE makes creation fail";
        EXPECT_EQ(nullptr, wnd.m_hWnd);
        ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONERROR), CMessageBoxRecorder::Boxes()[0].type);
    }
    for (int nKind : { 2, 3 }) {
        SCOPED_TRACE(nKind);
        // Boxes() is static and kept across cases, so each kind starts with an empty record.
        CMessageBoxRecorder::Boxes().clear();
        CThrowingWnd wnd;
        wnd.m_nKind = nKind;
        ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
        // Invalidate and UpdateWindow deliver WM_PAINT at once; the handler throws before any
        // painting, and the update region must still be validated, or WM_PAINT would keep coming.
        wnd.Invalidate();
        wnd.UpdateWindow();
        EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, nullptr, FALSE)) << "validated: no endless repainting";
        // A std::runtime_error gets the general error box; a user exception gets none.
        if (nKind == 2) {
            ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
            EXPECT_EQ("Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.",
                      CMessageBoxRecorder::Boxes()[0].text);
        } else {
            EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty()) << "the user was told already";
        }
    }
}

TEST(CWndTest, TemporaryWrappersOfDestroyedWindowsGoAtIdle)
{
    HWND hWnd = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // The window has no object, so FromHandle makes a temporary wrapper.
    CWnd* pWrapper = CWnd::FromHandle(hWnd);
    ASSERT_NE(nullptr, pWrapper);
    AfxFreeTemporaryObjects();
    // Freeing temporaries keeps the wrapper of a window that still exists, so the same pointer
    // comes back.
    EXPECT_EQ(pWrapper, CWnd::FromHandle(hWnd)) << "kept while the window exists";
    ::DestroyWindow(hWnd);
    AfxFreeTemporaryObjects();
    // Once the window is destroyed, the next freeing removes its wrapper, and no object for it is
    // left.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

namespace {

const UINT WM_AFXTEST_WRAP = WM_USER + 7;

// Makes and uses temporary wrappers of its own while it handles a message.
class CWrappingWnd : public CWnd
{
protected:
    // Makes temporary font and brush wrappers while the library handles a message; the test checks
    // that this does not free wrappers made before the message.
    afx_msg LRESULT OnWrap(WPARAM, LPARAM)
    {
        CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)))->GetSafeHandle();
        CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH)))->GetSafeHandle();
        return 1;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CWrappingWnd, CWnd)
    ON_MESSAGE(WM_AFXTEST_WRAP, OnWrap)
END_MESSAGE_MAP()

}  // namespace

TEST(CWndTest, WrappersMadeOutsideTheLibrarySurviveItsMessages)
{
    CWrappingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 20, 20), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    CMenu sub;
    ASSERT_TRUE(sub.CreatePopupMenu());
    // Detached so the menu alone owns the submenu and GetSubMenu must wrap its handle.
    const HMENU hSub = sub.Detach();
    ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hSub), "Ansicht"));
    CImageList list;
    ASSERT_TRUE(list.Create(16, 16, ILC_COLOR8, 1, 1));
    // Detached so FromHandle must make a wrapper of its own; it is attached again at the end so
    // the list's destructor destroys the image list.
    const HIMAGELIST hList = list.Detach();
    const HFONT hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    const HDC hScreen = ::GetDC(nullptr);

    // Made here, outside every library entry, as a host's loop or a timer callback would.
    CFont* pFont = CFont::FromHandle(hFont);
    CDC* pDC = CDC::FromHandle(hScreen);
    CMenu* pSub = menu.GetSubMenu(0);
    CImageList* pList = CImageList::FromHandle(hList);
    ASSERT_NE(nullptr, pSub);

    // Handled inside the library; afterwards each wrapper made before must still hold its handle
    // and still be the one FromHandle or GetSubMenu returns.
    EXPECT_EQ(1, wnd.SendMessage(WM_AFXTEST_WRAP));

    EXPECT_EQ(hFont, pFont->GetSafeHandle());
    EXPECT_EQ(pFont, CFont::FromHandle(hFont));
    EXPECT_EQ(hScreen, pDC->GetSafeHdc());
    EXPECT_EQ(pDC, CDC::FromHandle(hScreen));
    EXPECT_EQ(hSub, pSub->GetSafeHmenu());
    EXPECT_EQ(pSub, menu.GetSubMenu(0));
    EXPECT_EQ(hList, pList->GetSafeHandle());
    EXPECT_EQ(pList, CImageList::FromHandle(hList));

    // Freed here, while the screen DC is still valid, before it is released.
    AfxFreeTemporaryObjects();
    ::ReleaseDC(nullptr, hScreen);
    list.Attach(hList);
}

namespace {

const UINT ID_TIPPED = 210;

// Gives the tip texts of its controls and records what it was asked.
class CTipParent : public CWnd
{
public:
    std::vector<std::string> m_asked;   // "<notification id> <control id>"

protected:
    // Answers only requests whose id is a window handle; others return FALSE and routing goes on.
    // It records nID, the notifying id, and the dialog id of the control that handle names, then
    // points lpszText at a string literal that outlives the call.
    afx_msg BOOL OnNeedText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
    {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        if (!(pInfo->uFlags & TTF_IDISHWND))
            return FALSE;
        const int nCtl = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
        m_asked.push_back(std::to_string(nID) + " " + std::to_string(nCtl));
        pInfo->lpszText = const_cast<LPSTR>("Länge des Pfahls über Gelände");
        *pResult = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipParent, CWnd)
    ON_NOTIFY_EX(TTN_NEEDTEXTA, 0, OnNeedText)
END_MESSAGE_MAP()

// The visible tip window of the thread, if any.
HWND FindShownTip()
{
    HWND hFound = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), [](HWND hWnd, LPARAM lParam) -> BOOL {
        // The lambda captures nothing, so it converts to the callback type; on the first visible
        // tip it writes the handle through lParam and returns FALSE to stop the enumeration.
        char szClass[64] = "";
        ::GetClassNameA(hWnd, szClass, sizeof szClass);
        if (lstrcmpiA(szClass, TOOLTIPS_CLASSA) == 0 && ::IsWindowVisible(hWnd)) {
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&hFound));
    return hFound;
}

}  // namespace

TEST(CWndTest, ToolTipsAskTheWindowForTheTextOfTheControlPointedAt)
{
    CTipParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(100, 100, 400, 250), nullptr, 0));
    CButton button;
    ASSERT_TRUE(button.Create("Länge", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 20, 140, 50), &parent,
                              ID_TIPPED));
    // Returns the earlier setting: FALSE now, TRUE when switched off below.
    EXPECT_FALSE(parent.EnableToolTips(TRUE));
    // Pumped messages then go through the library's pre-translation, as in an application's loop;
    // the previous hook is restored at the end.
    CMessageDriver::PreTranslate previous =
        CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });

    // The user rests the mouse on the button.
    POINT pt = { 60, 35 };
    ::ClientToScreen(parent.m_hWnd, &pt);
    ::SetCursorPos(pt.x, pt.y);
    ::PostMessageA(button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(40, 15));
    // The move is posted at (40, 15) in the button's client area, which is the parent's point (60,
    // 35) less the button's origin (20, 20).
    HWND hTip = nullptr;
    // hTip is set inside the predicate; pumping ends when a visible tip exists or the hang-guard
    // time runs out.
    EXPECT_TRUE(CMessageDriver::PumpUntil([&] { return (hTip = FindShownTip()) != nullptr; }, kHangGuardMs));
    ASSERT_FALSE(parent.m_asked.empty());
    // The first request carries id 0, the tip window's, and a handle whose control id is 210.
    EXPECT_EQ("0 " + std::to_string(ID_TIPPED), parent.m_asked.front()) << "id 0 (the tip window), then the control";
    if (hTip != nullptr) {
        EXPECT_TRUE(CWindowPicture::SavePng(hTip, "afx_tooltip.png"));
    }

    // A key hides it; switched off, pointing shows nothing.
    CMessageDriver::KeyPress(button.m_hWnd, VK_SHIFT);
    EXPECT_EQ(nullptr, FindShownTip());
    EXPECT_TRUE(parent.EnableToolTips(FALSE));
    parent.m_asked.clear();
    ::PostMessageA(button.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(41, 16));
    // 800 ms of pumping gives a tip time to appear, if one would.
    CMessageDriver::PumpFor(800);
    EXPECT_TRUE(parent.m_asked.empty());
    EXPECT_EQ(nullptr, FindShownTip());
    CMessageDriver::SetPreTranslate(previous);
}

namespace {

const UINT ID_GRAPH = 401;

// Contains a graph control and takes its events.
class CGraphContainer : public CWnd
{
public:
    std::vector<std::string> m_events;

protected:
    // Parameter types follow the VTS_ list of its entry: long, two doubles and two BOOLs.
    void OnPointPicked(long nID, double x, double y, BOOL bShift, BOOL bCtrl)
    {
        m_events.push_back("Punkt " + std::to_string(nID) + " " + std::to_string(x) + " " + std::to_string(y) +
                           (bShift ? " Umschalt" : "") + (bCtrl ? " Strg" : ""));
    }
    void OnMoved(double dx, double dy) { m_events.push_back("verschoben " + std::to_string(dx) + " " + std::to_string(dy)); }
    void OnSelected(long nID)
    {
        // A negative id throws; the test expects one error box and still a TRUE result from the
        // firing call.
        if (nID < 0)
            throw std::runtime_error("ungültig");
        m_events.push_back("gewählt " + std::to_string(nID));
    }
    DECLARE_EVENTSINK_MAP()
};

// Each entry ties an event number of the control with id 401 to a handler and its argument types;
// events 3, 2 and 7 are known, others are not.
BEGIN_EVENTSINK_MAP(CGraphContainer, CWnd)
    ON_EVENT(CGraphContainer, ID_GRAPH, 3, OnPointPicked, VTS_I4 VTS_R8 VTS_R8 VTS_BOOL VTS_BOOL)
    ON_EVENT(CGraphContainer, ID_GRAPH, 2, OnMoved, VTS_R8 VTS_R8)
    ON_EVENT(CGraphContainer, ID_GRAPH, 7, OnSelected, VTS_I4)
END_EVENTSINK_MAP()

}  // namespace

TEST(CWndTest, ControlEventsReachTheContainersSinkMap)
{
    CMessageBoxRecorder boxes;
    CGraphContainer container;
    ASSERT_TRUE(container.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CWnd graph;
    ASSERT_TRUE(graph.Create("STATIC", "", WS_CHILD, CRect(0, 0, 50, 50), &container, ID_GRAPH));

    // Literals are typed to fit the entries: 5L for VTS_I4 and doubles for VTS_R8.
    EXPECT_TRUE(AfxFireControlEvent(graph.m_hWnd, 3, 5L, 1.5, -2.25, TRUE, FALSE));
    EXPECT_TRUE(AfxFireControlEvent(graph.m_hWnd, 2, 0.5, 4.0));
    EXPECT_TRUE(AfxFireControlEvent(graph.m_hWnd, 7, 12L));
    // Neither call reaches a handler: 9 has no entry, and 7 without its long does not match its
    // types.
    EXPECT_FALSE(AfxFireControlEvent(graph.m_hWnd, 9, 12L)) << "no entry for the event";
    EXPECT_FALSE(AfxFireControlEvent(graph.m_hWnd, 7)) << "arguments do not fit";
    // std::to_string prints doubles with six decimals, so 1.5 becomes "1.500000".
    EXPECT_EQ("Punkt 5 1.500000 -2.250000 Umschalt, verschoben 0.500000 4.000000, gewählt 12",
              Joined(container.m_events));

    EXPECT_TRUE(AfxFireControlEvent(graph.m_hWnd, 7, -1L));
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size()) << "an exception is reported, not passed on";
    EXPECT_EQ("Ein unerwarteter Fehler ist aufgetreten. Der Vorgang wurde abgebrochen.",
              CMessageBoxRecorder::Boxes()[0].text);
}

TEST(CWndTest, PseudoWindowsFocusAndTimers)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    // wndTopMost sets WS_EX_TOPMOST and wndNoTopMost clears it; the SWP_ flags keep position, size
    // and activation as they are.
    ASSERT_TRUE(wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_NE(0u, wnd.GetExStyle() & WS_EX_TOPMOST);
    ASSERT_TRUE(wnd.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(0u, wnd.GetExStyle() & WS_EX_TOPMOST);

    CEdit first;
    CEdit second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 90, 20), &wnd, 1));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 90, 50), &wnd, 2));
    wnd.SetForegroundWindow();
    first.SetFocus();
    EXPECT_EQ(&first, CWnd::GetFocus());
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(&first, second.SetFocus()) << "answers the previous focus";
    EXPECT_EQ(&second, CWnd::GetFocus());

    // With a window, SetTimer returns the id it was given.
    EXPECT_EQ(5u, wnd.SetTimer(5, 10));
    MSG msg = {};
    const DWORD start = ::GetTickCount();
    // Polls with PeekMessageA for this window's WM_TIMER, 5 ms apart, until one comes or the
    // hang-guard time passes; unsigned subtraction keeps the elapsed time right when the tick
    // count wraps.
    while (!::PeekMessageA(&msg, wnd.m_hWnd, WM_TIMER, WM_TIMER, PM_REMOVE) && ::GetTickCount() - start < kHangGuardMs)
        ::Sleep(5);
    EXPECT_EQ(static_cast<UINT>(WM_TIMER), msg.message);
    EXPECT_EQ(5u, msg.wParam);
    EXPECT_TRUE(wnd.KillTimer(5));
    // The timer is gone after the first call, so the second fails.
    EXPECT_FALSE(wnd.KillTimer(5));
}

namespace {

const UINT ID_RADIO_FIRST = 501;
const UINT ID_RADIO_LAST = 503;

// An edit that colours itself (reflected WM_CTLCOLOR...) only while m_hbr is set.
class CColouringEdit : public CEdit
{
public:
    HBRUSH m_hbr = nullptr;

protected:
    // A non-null brush ends the colour request here; null lets the parent's OnCtlColor answer, as
    // the second case expects.
    afx_msg HBRUSH CtlColor(CDC*, UINT nCtlColor)
    {
        g_log.push_back("Feld: Farbe " + std::to_string(nCtlColor));
        return m_hbr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouringEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

// Base of the parent: handles what the derived class leaves alone.
class CRangeParentBase : public CWnd
{
protected:
    afx_msg void OnLButtonDown(UINT, CPoint point)
    {
        g_log.push_back("Basis: Maus " + std::to_string(point.x) + " " + std::to_string(point.y));
    }
    afx_msg void OnRButtonDown(UINT, CPoint) { g_log.push_back("Basis: rechts"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRangeParentBase, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

// Radio groups by range, colours for its controls, the mouse partly for itself.
class CRangeParent : public CRangeParentBase
{
public:
    HBRUSH m_hbr = nullptr;
    bool m_bLogColours = true;   // painting buttons asks for colours too

protected:
    afx_msg void OnRadio(UINT nID) { g_log.push_back("Eltern: Radio " + std::to_string(nID)); }
    // Gets the id of the notifying control in the range and returns it as the WM_NOTIFY result.
    afx_msg void OnRangeNotify(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
    {
        g_log.push_back("Eltern: Bereich " + std::to_string(nID) + " Code " + std::to_string(pNMHDR->code));
        *pResult = static_cast<LRESULT>(nID);
    }
    // Logs the control's id and nCtlColor; 1 is CTLCOLOR_EDIT, which appears in the expected log.
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
    {
        if (m_bLogColours)
            g_log.push_back("Eltern: Farbe " + std::to_string(pWnd->GetDlgCtrlID()) + " " + std::to_string(nCtlColor));
        return m_hbr;
    }
    // Logs, then calls the base handler itself, so both entries appear for one click.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        g_log.push_back("Eltern: Maus " + std::to_string(point.x) + " " + std::to_string(point.y));
        CRangeParentBase::OnLButtonDown(nFlags, point);
    }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        g_log.push_back("Eltern: Rad " + std::to_string(nFlags) + " " + std::to_string(zDelta) + " " +
                        std::to_string(pt.x) + " " + std::to_string(pt.y));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

// No WM_RBUTTONDOWN entry here, so that message falls through to the base class's map.
BEGIN_MESSAGE_MAP(CRangeParent, CRangeParentBase)
    ON_CONTROL_RANGE(BN_CLICKED, ID_RADIO_FIRST, ID_RADIO_LAST, OnRadio)
    ON_NOTIFY_RANGE(NM_SETFOCUS, ID_RADIO_FIRST, ID_RADIO_LAST, OnRangeNotify)
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

}  // namespace

TEST(CWndTest, ColoursAskTheControlFirstAndRangesGiveTheId)
{
    g_log.clear();
    CRangeParent parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    CColouringEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 100, 25), &parent, 77));
    CButton radios[3];
    for (UINT i = 0; i < 3; ++i)
        ASSERT_TRUE(radios[i].Create("Wahl", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON,
                                     CRect(5, 30 + 25 * static_cast<int>(i), 100, 50 + 25 * static_cast<int>(i)),
                                     &parent, ID_RADIO_FIRST + i));
    CBrush brushEdit(RGB(255, 255, 0));
    CBrush brushParent(RGB(0, 255, 255));
    // The edit's DC goes in wParam of the WM_CTLCOLOREDIT sent below and is released after the
    // cases.
    HDC hDC = ::GetDC(edit.m_hWnd);
    const WPARAM wDC = reinterpret_cast<WPARAM>(hDC);
    const LPARAM lEdit = reinterpret_cast<LPARAM>(edit.m_hWnd);

    struct Case
    {
        HBRUSH hbrEdit;
        HBRUSH hbrParent;
        HBRUSH expected;
        const char* expectedLog;
    };
    // First case: the edit returns its brush and the parent is not asked. Second case: the edit
    // returns null, the parent is asked and its brush is the result.
    const Case kCases[] = {
        { brushEdit, brushParent, brushEdit, "Feld: Farbe 1" },
        { nullptr, brushParent, brushParent, "Feld: Farbe 1, Eltern: Farbe 77 1" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.expectedLog);
        g_log.clear();
        edit.m_hbr = c.hbrEdit;
        parent.m_hbr = c.hbrParent;
        EXPECT_EQ(reinterpret_cast<LRESULT>(c.expected), parent.SendMessage(WM_CTLCOLOREDIT, wDC, lEdit));
        EXPECT_EQ(c.expectedLog, Joined(g_log));
    }
    ::ReleaseDC(edit.m_hWnd, hDC);

    parent.m_bLogColours = false;
    g_log.clear();
    // Clicking the middle radio sends BN_CLICKED with id 502 through the range entry.
    radios[1].SendMessage(BM_CLICK);
    NMHDR nm = {};
    nm.hwndFrom = radios[2].m_hWnd;
    nm.idFrom = ID_RADIO_LAST;
    nm.code = NM_SETFOCUS;
    // Matched by idFrom 503, within the range; the handler's return of its id becomes the result.
    EXPECT_EQ(static_cast<LRESULT>(ID_RADIO_LAST), parent.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm)));
    EXPECT_EQ("Eltern: Radio 502, Eltern: Bereich 503 Code " + std::to_string(NM_SETFOCUS), Joined(g_log));

    // Client points are sign-extended (a captured drag above or left of the window); the
    // derived handler calls the base explicitly, the base map serves what the derived lacks;
    // the wheel gets its screen point as sent.
    g_log.clear();
    // MAKELPARAM keeps 16 bits per coordinate; the handler must read them as signed -5 and -20,
    // not 65531 and 65516.
    parent.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, -20));
    parent.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 4));
    // The high word of wParam, -120, is the signed wheel delta and the low word the key flags;
    // lParam carries the screen point (-1, 700).
    parent.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, -WHEEL_DELTA), MAKELPARAM(-1, 700));
    EXPECT_EQ("Eltern: Maus -5 -20, Basis: Maus -5 -20, Basis: rechts, Eltern: Rad " + std::to_string(MK_SHIFT) +
                  " -120 -1 700",
              Joined(g_log));
}

namespace {

// Changes its window class before creation, or refuses to be created.
class CPreCreatingWnd : public CWnd
{
public:
    BOOL m_bRefuse = FALSE;

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Replaces the requested STATIC class with EDIT and adds ES_READONLY; when m_bRefuse is
        // set it returns FALSE, so CreateEx fails with no window.
        cs.lpszClass = "EDIT";
        cs.style |= ES_READONLY;
        return !m_bRefuse && CWnd::PreCreateWindow(cs);
    }
};

}  // namespace

TEST(CWndTest, PreCreateWindowChangesClassAndStyleOrCancels)
{
    CPreCreatingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "STATIC", "Text", WS_POPUP, 0, 0, 100, 30, nullptr, nullptr));
    char szClass[32] = "";
    ::GetClassNameA(wnd.m_hWnd, szClass, sizeof szClass);
    // The system reports the class name as "Edit".
    EXPECT_STREQ("Edit", szClass);
    EXPECT_NE(0u, wnd.GetStyle() & ES_READONLY);

    CPreCreatingWnd refusing;
    refusing.m_bRefuse = TRUE;
    EXPECT_FALSE(refusing.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(nullptr, refusing.m_hWnd);
}

TEST(CWndTest, OwnersAndTheOwnerOfMessageBoxes)
{
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, "STATIC", "Hauptfenster", WS_POPUP | WS_VISIBLE, 20, 20, 300, 200, nullptr, nullptr));
    CWnd page;
    ASSERT_TRUE(page.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), &top, 1));
    CWnd grid;
    ASSERT_TRUE(grid.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &page, 2));

    // Without an owner of its own the parent is the owner; an editor made "with the grid as
    // parent and owner" reports to the grid.
    EXPECT_EQ(&page, grid.GetOwner());
    CWnd other;
    ASSERT_TRUE(other.Create("STATIC", "", WS_CHILD, CRect(0, 0, 10, 10), &top, 3));
    grid.SetOwner(&other);
    EXPECT_EQ(&other, grid.GetOwner());
    EXPECT_EQ(&page, grid.GetParent());
    EXPECT_EQ(&top, grid.GetTopLevelParent());

    // The safe owner is the first window at or above the given one that is not a child.
    HWND hTop = nullptr;
    // Climbs from the grid past the child windows to top, and gives top's handle through the
    // second argument.
    EXPECT_EQ(&top, CWnd::GetSafeOwner(&grid, &hTop));
    EXPECT_EQ(top.m_hWnd, hTop);

    // Without a parent: the last active popup of the active top-level window, which also owns
    // the library's boxes; their caption is the application title.
    CWnd popup;
    // A popup made with top as parent handle, which makes top its owner.
    ASSERT_TRUE(popup.CreateEx(0, "STATIC", "Fortschritt", WS_POPUP | WS_VISIBLE, 60, 60, 100, 50, top.m_hWnd,
                               nullptr));
    top.SetForegroundWindow();
    popup.SetActiveWindow();
    ASSERT_EQ(popup.m_hWnd, ::GetActiveWindow());
    // With no window given, the active popup of the active top-level window is the safe owner.
    EXPECT_EQ(&popup, CWnd::GetSafeOwner(nullptr));

    CMessageBoxRecorder boxes;
    EXPECT_EQ(IDOK, AfxMessageBox("Die Position wurde gespeichert.", MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(IDOK, grid.MessageBox("Wert fehlt."));
    EXPECT_EQ(IDOK, grid.MessageBox("Wert fehlt.", "Prüfung", MB_OK));
    // Three boxes: AfxMessageBox owned by the popup, then two from the grid, owned by the grid
    // itself.
    ASSERT_EQ(3u, CMessageBoxRecorder::Boxes().size());
    const CMessageBoxRecorder::Box& first = CMessageBoxRecorder::Boxes()[0];
    EXPECT_EQ(popup.m_hWnd, first.hOwner);
    EXPECT_EQ("afx_tests", first.caption);
    EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONINFORMATION), first.type);
    EXPECT_EQ(grid.m_hWnd, CMessageBoxRecorder::Boxes()[1].hOwner);
    EXPECT_EQ("afx_tests", CMessageBoxRecorder::Boxes()[1].caption) << "no caption: the application title";
    EXPECT_EQ("Prüfung", CMessageBoxRecorder::Boxes()[2].caption);
}

namespace {

const UINT WM_AFXTEST_INNER = WM_USER + 5;

// Handles a message, sends itself another one meanwhile and then asks for default processing.
class CNestingEdit : public CEdit
{
protected:
    // Sends itself an inner message first, then checks that the current message is
    // WM_GETTEXTLENGTH again; Default works on the outer message, so "abc" gives 3, plus 100 is
    // 103.
    afx_msg LRESULT OnGetTextLength(WPARAM, LPARAM)
    {
        SendMessage(WM_AFXTEST_INNER, 7, 8);
        const MSG* pMsg = GetCurrentMessage();
        g_log.push_back("außen " + std::to_string(pMsg->message == WM_GETTEXTLENGTH));
        return Default() + 100;
    }
    // Logs whether its current message is the inner one, with its parameters 7 and 8.
    afx_msg LRESULT OnInner(WPARAM, LPARAM)
    {
        const MSG* pMsg = GetCurrentMessage();
        g_log.push_back("innen " + std::to_string(pMsg->message == WM_AFXTEST_INNER) + " " +
                        std::to_string(pMsg->wParam) + " " + std::to_string(pMsg->lParam));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestingEdit, CEdit)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
    ON_MESSAGE(WM_AFXTEST_INNER, OnInner)
END_MESSAGE_MAP()

}  // namespace

TEST(CWndTest, NestedMessagesKeepTheirOwnCurrentMessage)
{
    HWND hEdit = ::CreateWindowExA(0, "EDIT", "abc", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, hEdit);
    CNestingEdit edit;
    // The raw EDIT window gets this object, so its map handles both messages and Default reaches
    // the EDIT procedure.
    ASSERT_TRUE(edit.SubclassWindow(hEdit));
    g_log.clear();
    EXPECT_EQ(103, edit.SendMessage(WM_GETTEXTLENGTH)) << "default processing of the outer message";
    // The inner entry comes first because it is logged during the outer handler, before that
    // handler's own entry.
    EXPECT_EQ("innen 1 7 8, außen 1", Joined(g_log));
    EXPECT_TRUE(edit.DestroyWindow());
}
