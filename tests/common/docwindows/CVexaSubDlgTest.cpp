// The document editor page on a host window under Xvfb, driven by input through the message
// driver with the host's pre-translation (as the host forwards "PreTranslateMessage").
#include <gtest/gtest.h>

#include <string>

#include "AfxHookScopes.h"
#include "CBaseData.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRegSettings.h"
#include "CVexaSubDlg.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "MenuDump.h"

namespace
{
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";

class CPagePosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// Holds modifier keys in the thread's key state, as the accelerators read them.
class CHeldModifiers
{
public:
    CHeldModifiers(bool bCtrl, bool bShift, bool bAlt)
    {
        ::GetKeyboardState(m_saved);
        BYTE state[256];
        ::GetKeyboardState(state);
        state[VK_CONTROL] = bCtrl ? 0x80 : 0;
        state[VK_SHIFT] = bShift ? 0x80 : 0;
        state[VK_MENU] = bAlt ? 0x80 : 0;
        ::SetKeyboardState(state);
    }
    ~CHeldModifiers() { ::SetKeyboardState(m_saved); }

private:
    BYTE m_saved[256];
};

class CVexaSubDlgTest : public testing::Test
{
public:
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }
    static void TearDownTestSuite() { CRegSettings::DestroyGlobal(); }

protected:
    void SetUp() override
    {
        m_previous = CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
        ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "Position", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                                    CRect(0, 0, 900, 560), nullptr, 0));
        m_pPage = new CVexaSubDlg(&m_host);
        m_pPage->m_pSubData = &m_position.m_subDoc;
        m_position.m_subDoc.m_pEditorPage = m_pPage;
        ASSERT_TRUE(m_pPage->Create(CVexaSubDlg::IDD, &m_host));
        m_pPage->MoveWindow(0, 0, 900, 560);
        m_pPage->ShowWindow(SW_SHOW);
        CMessageDriver::PumpUntilIdle();
    }
    void TearDown() override
    {
        delete m_pPage;
        m_position.m_subDoc.m_pEditorPage = nullptr;
        if (m_host.GetSafeHwnd() != NULL)
            m_host.DestroyWindow();
        CMessageDriver::SetPreTranslate(m_previous);
    }

    CVexaSubDlg& Page() { return *m_pPage; }
    CVexaRichEditCtrl& Editor() { return m_pPage->GetEditor(); }
    HWND EditorWnd() { return Editor().GetSafeHwnd(); }

    // Loads the text into the page through the sub-document.
    void LoadDocument(const std::string& body)
    {
        SetChunkText(m_position.m_subDoc.m_rtfText, std::string(kHeader) + body + "}");
        Page().ExchangeData(FALSE);
        CMessageDriver::PumpUntilIdle();
    }
    std::string SavedText()
    {
        Page().ExchangeData(TRUE);
        return ChunkText(m_position.m_subDoc.m_rtfText);
    }
    // Clicks the button of the bar, as the user does.
    void ClickButton(CToolBar& bar, UINT nID)
    {
        CRect rc;
        bar.GetItemRect(bar.CommandToIndex(nID), &rc);
        CMessageDriver::Click(bar.GetSafeHwnd(), rc.CenterPoint().x, rc.CenterPoint().y);
    }
    void KeyWith(UINT vk, bool bCtrl, bool bShift, bool bAlt)
    {
        CHeldModifiers held(bCtrl, bShift, bAlt);
        const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
        const UINT down = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = bAlt ? WM_SYSKEYUP : WM_KEYUP;
        const LPARAM context = bAlt ? 0x20000000 : 0;
        ::PostMessageA(EditorWnd(), down, vk, static_cast<LPARAM>(1 | (scan << 16)) | context);
        ::PostMessageA(EditorWnd(), up, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u) | context);
        CMessageDriver::PumpUntilIdle();
    }
    // Types the text at the end of the document and selects it.
    void TypeAndSelect(const char* pszText)
    {
        Editor().SetFocus();
        const long nStart = static_cast<long>(PlainText(Editor()).size());
        Editor().SelectRange(nStart, nStart);
        CMessageDriver::TypeText(EditorWnd(), pszText);
        Editor().SelectRange(nStart, nStart + static_cast<long>(strlen(pszText)));
        CMessageDriver::PumpUntilIdle();
    }
    DWORD SelectionEffects(DWORD& mask)
    {
        DWORD effects = 0;
        COLORREF colour = 0, back = 0;
        CString face;
        LONG height = 0;
        Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        return effects;
    }

    CMessageDriver::PreTranslate m_previous;
    CWnd m_host;
    CPagePosition m_position;
    CVexaSubDlg* m_pPage = nullptr;
};
}  // namespace

TEST_F(CVexaSubDlgTest, ToolbarsHoldTheirButtonsAndCombos)
{
    CToolBar& bar1 = Page().GetFirstToolBar();
    CToolBar& bar2 = Page().GetSecondToolBar();
    ASSERT_EQ(29, bar1.GetToolBarCtrl().GetButtonCount());
    ASSERT_EQ(21, bar2.GetToolBarCtrl().GetButtonCount());
    // Check buttons: positions 18 to 24 of the first bar, 5 to 8 of the second.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(i >= 18 && i <= 24, (bar1.GetButtonStyle(i) & TBSTYLE_CHECK) != 0) << i;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(i >= 5 && i <= 8, (LOWORD(bar2.GetButtonStyle(i)) & TBSTYLE_CHECK) != 0) << i;
    EXPECT_EQ(static_cast<UINT>(ID_VEXA_FORMULA), bar1.GetItemID(18));
    EXPECT_EQ(static_cast<UINT>(ID_VEXA_HELP), bar1.GetItemID(28));
    // The output button is for a page that is not embedded.
    EXPECT_FALSE(bar2.GetToolBarCtrl().IsButtonEnabled(ID_VEXA_OPEN_OUTPUT));
    EXPECT_TRUE(bar2.GetToolBarCtrl().IsButtonEnabled(ID_VEXA_SCRIPT));

    CVexaSubDlg::CSecondToolBar& bars = Page().GetSecondToolBar();
    ASSERT_EQ(10, bars.m_cbStyle.GetCount());
    CString text;
    bars.m_cbStyle.GetLBText(9, text);
    EXPECT_STREQ("\xdc" "berschrift 9", text);
    ASSERT_EQ(13, bars.m_cbHeight.GetCount());
    bars.m_cbHeight.GetLBText(12, text);
    EXPECT_STREQ("36", text);
    ASSERT_EQ(19, bars.m_cbZoom.GetCount());
    bars.m_cbZoom.GetWindowText(text);
    EXPECT_STREQ("100 %", text);
    // The combo boxes lie over the separators they replaced, inside their bar.
    CRect rcItem, rcCombo;
    bars.GetItemRect(16, &rcItem);
    bars.m_cbZoom.GetWindowRect(&rcCombo);
    bars.ScreenToClient(&rcCombo);
    EXPECT_EQ(rcItem.left, rcCombo.left);
    EXPECT_EQ(90, rcItem.Width());
    // The editor begins below both bars.
    CRect rcBar2, rcEditor;
    bars.GetWindowRect(&rcBar2);
    Editor().GetWindowRect(&rcEditor);
    EXPECT_LE(rcBar2.bottom, rcEditor.top);
    // The page button is hidden in the embedded page.
    EXPECT_FALSE(Page().m_btnPage.IsWindowVisible());
}

TEST_F(CVexaSubDlgTest, DataExchangeMovesTheDocumentBothWays)
{
    LoadDocument("Erste Zeile\\par {\\b fett} und normal\\par");
    EXPECT_EQ("Erste Zeile\rfett und normal", PlainText(Editor()));
    // The page's own typing goes back into the sub-document.
    Editor().SetFocus();
    Editor().SelectRange(0, 0);
    CMessageDriver::TypeText(EditorWnd(), "Neu: ");
    const std::string saved = SavedText();
    EXPECT_NE(std::string::npos, saved.find("Neu: Erste Zeile"));
    EXPECT_NE(std::string::npos, saved.find("\\b fett"));
    EXPECT_EQ(0, m_position.m_subDoc.m_bEmpty);

    // Only the closing paragraph mark: empty; one character: not.
    Editor().SelectRange(0, -1);
    Editor().ReplaceSel("", FALSE);
    SavedText();
    EXPECT_EQ(1, m_position.m_subDoc.m_bEmpty);
    CMessageDriver::TypeText(EditorWnd(), "x");
    SavedText();
    EXPECT_EQ(0, m_position.m_subDoc.m_bEmpty);
}

TEST_F(CVexaSubDlgTest, FormulaMarkedByKeyIsCalculated)
{
    LoadDocument("Text\\par");
    TypeAndSelect("x = 2*3 = 1");
    KeyWith(VK_F9, false, false, false);
    EXPECT_TRUE(Page().m_bFormula);
    KeyWith(VK_F5, false, false, false);
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("x = 2*3 = 6")) << PlainText(Editor());
    // The calculation saved the result into the sub-document.
    EXPECT_NE(std::string::npos, ChunkText(m_position.m_subDoc.m_rtfText).find("= 6"));
}
