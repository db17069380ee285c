// The symbol window: its buttons and their characters, a click inserting into a real editor
// control, the size increase and its spin, and the place kept in the registry.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CShownWindowDriver.h"
#include "CVexaDlgSymbol.h"
#include "CVexaRichEditCtrl.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "IVexaSymbolHost.h"
#include "ToolDialogsTestSupport.h"

namespace
{
// Plain text "Winkel " in Arial at \fs20, i.e. 10 pt or 200 twips. Position 7 is the place right
// after the space.
const char* const kText = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 Winkel \\par}";

// The editor page as the symbol window sees it.
class CTestPage : public IVexaSymbolHost
{
public:
    CVexaRichEditCtrl* GetSymbolEditor() override { return m_pEdit; }
    void OnSymbolDlgClosed() override { ++m_nClosed; }

    CVexaRichEditCtrl* m_pEdit = nullptr;
    int m_nClosed = 0;
};

struct SFormat
{
    std::string face;
    LONG height;
};

// Selects the range, then reads the selection's face name and height; the height is in twips, as
// the 200 for \fs20 shows.
SFormat FormatOf(CVexaRichEditCtrl& edit, long start, long end)
{
    edit.SelectRange(start, end);
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    edit.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    return SFormat{ std::string(face), height };
}

class CVexaDlgSymbolTest : public CEditorTest<CVexaRichEditCtrl>
{
protected:
    void SetUp() override
    {
        // The base SetUp creates the editor control, which must exist before the page points at it
        // and the text is loaded.
        CEditorTest<CVexaRichEditCtrl>::SetUp();
        m_page.m_pEdit = &Ctrl();
        Load(kText);
    }

    // A new window of the page, shown.
    std::unique_ptr<CVexaDlgSymbol> Open()
    {
        // The window is modeless: it is created, then shown with SW_SHOWNA so the editor keeps the
        // activation.
        std::unique_ptr<CVexaDlgSymbol> pDlg(new CVexaDlgSymbol(&m_host.m_parent));
        pDlg->SetPage(&m_page);
        EXPECT_TRUE(pDlg->Create());
        pDlg->ShowWindow(SW_SHOWNA);
        // The page's loop lets the window handle its keys.
        CVexaDlgSymbol* pWindow = pDlg.get();
        // Routes each pumped message through IsDialogMessage for this window, so Enter, Escape and
        // the arrow keys reach its controls. Only the hook that was in place before the first Open
        // is saved, so TearDown restores the state from before the test even when a test opens
        // several windows.
        CMessageDriver::PreTranslate old = CMessageDriver::SetPreTranslate([pWindow](MSG* pMsg) {
            return ::IsWindow(pWindow->m_hWnd) && ::IsDialogMessageA(pWindow->m_hWnd, pMsg);
        });
        if (!m_bPreTranslateSet)
            m_oldPreTranslate = old;
        m_bPreTranslateSet = true;
        CMessageDriver::PumpUntilIdle();
        return pDlg;
    }

    CRect WindowRect(CWnd& wnd)
    {
        CRect rect;
        wnd.GetWindowRect(&rect);
        return rect;
    }

    // Puts back the message hook saved by the first Open.
    void TearDown() override { CMessageDriver::SetPreTranslate(m_oldPreTranslate); }

    CPrivateSettingsKey m_key;
    CTestPage m_page;
    CMessageDriver::PreTranslate m_oldPreTranslate;
    bool m_bPreTranslateSet = false;
};
}

TEST_F(CVexaDlgSymbolTest, FirstOpeningShowsTheSymbolsAtTheDefaultPlace)
{
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    // With nothing stored, the window opens at (300, 200) with a size increase of 2.
    EXPECT_EQ(CPoint(300, 200), WindowRect(*pDlg).TopLeft());
    EXPECT_EQ("2", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));
    CString strCaption;
    pDlg->GetWindowText(strCaption);
    EXPECT_STREQ("  Sonderzeichen einfügen", strCaption);

    struct
    {
        int index;
        const char* text;
    } const cases[] = { { 0, "a" },     { 25, "z" },     { 26, "A" },     { 51, "Z" },
                        { 52, "\xA1" }, { 95, "\xCC" }, { 143, "\xFC" }, { 144, "^" } };
    // Each case pairs a button index with the text on that button. Indexes 0 to 25 and 26 to 51
    // carry letters, and every button is drawn in the "Symbol" font.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.text, ControlText(pDlg.get(), IDC_SYMBOL_FIRST + c.index));
        LOGFONTA lf = {};
        CFont* pFont = pDlg->Button(c.index).GetFont();
        ASSERT_NE(nullptr, pFont);
        pFont->GetLogFont(&lf);
        EXPECT_STREQ("Symbol", lf.lfFaceName);
    }
    // There are 145 buttons, 0 to 144. Asking for button 145 gives 0.
    EXPECT_EQ(145, CVexaDlgSymbol::kButtonCount);
    EXPECT_EQ(0, CVexaDlgSymbol::SymbolOfButton(145));
    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "docwindows_symbol.png", true));
}

TEST_F(CVexaDlgSymbolTest, TheSymbolFontHasACharacterForEveryButton)
{
    // Greek letters, signs and the diameter are drawn, not boxes, in the prefix's "Symbol".
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    CClientDC dc(&pDlg->Button(0));
    // The buttons' font is selected into a device context of button 0 so GDI can look up the
    // glyphs of that font.
    CFont* pOld = dc.SelectObject(pDlg->Button(0).GetFont());
    std::string strMissing;
    for (int i = 0; i < CVexaDlgSymbol::kButtonCount; ++i) {
        const char ch = static_cast<char>(CVexaDlgSymbol::SymbolOfButton(i));
        // The Symbol encoding has no character at 0xF0.
        if (static_cast<unsigned char>(ch) == 0xF0)
            continue;
        WORD nGlyph = 0;
        // With GGI_MARK_NONEXISTING_GLYPHS, a character the font lacks gets glyph 0xFFFF. Its code
        // goes into strMissing so a failure names every missing one.
        if (GetGlyphIndicesA(dc.GetSafeHdc(), &ch, 1, &nGlyph, GGI_MARK_NONEXISTING_GLYPHS) != 1 || nGlyph == 0xFFFF)
            strMissing += std::to_string(static_cast<unsigned char>(ch)) + " ";
    }
    // The previous font is put back before the device context is released.
    dc.SelectObject(pOld);
    EXPECT_EQ("", strMissing);
}

TEST_F(CVexaDlgSymbolTest, AClickInsertsTheSymbolLargerAndTypingGoesOnInArial)
{
    struct
    {
        int increase;
        int button;
        const char* rtfChar;
    } const cases[] = { { 0, 0, "a" }, { 2, 6, "g" }, { 5, 26, "A" }, { 2, 144, "^" }, { 2, 52, "\\'a1" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Load(kText);
        std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
        CWnd* pSize = pDlg->GetDlgItem(IDC_SYMBOL_SIZE);
        // The size text is set directly in the field. The click reads it, as GetSizeIncrease then
        // confirms.
        pSize->SetWindowText(std::to_string(c.increase).c_str());
        Ctrl().SelectRange(7, 7);
        ClickControl(pDlg.get(), IDC_SYMBOL_FIRST + c.button);
        EXPECT_EQ(c.increase, pDlg->GetSizeIncrease());
        CMessageDriver::TypeText(Ctrl().m_hWnd, "x");

        const SFormat symbol = FormatOf(Ctrl(), 7, 8);
        EXPECT_EQ("Symbol", symbol.face);
        // The symbol's height is 200 twips plus 20 per step, so an increase of 5 gives 300.
        EXPECT_EQ(200 + 20 * c.increase, symbol.height);
        const SFormat typed = FormatOf(Ctrl(), 8, 9);
        // The "x" typed after the symbol is back in Arial at 200. The inserted symbol's format
        // does not carry on at the caret.
        EXPECT_EQ("Arial", typed.face);
        EXPECT_EQ(200, typed.height);
        // PlainText shows the inserted symbol as '?'.
        EXPECT_EQ("Winkel ?x", PlainText(Ctrl()).substr(0, 9));
        const std::string rtf = Out();
        EXPECT_NE(std::string::npos, rtf.find(std::string(" ") + c.rtfChar)) << rtf;
        if (c.button == 6)
            EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_symbol_inserted.png"));
    }
}

TEST_F(CVexaDlgSymbolTest, WithoutAnEditorAClickInsertsNothing)
{
    // Without an editor from the page, a click inserts nothing.
    m_page.m_pEdit = nullptr;
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    ClickControl(pDlg.get(), IDC_SYMBOL_FIRST);
    EXPECT_EQ("Winkel ", PlainText(Ctrl()).substr(0, 7));
    EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find('?'));
}

TEST_F(CVexaDlgSymbolTest, EnterKeepsTheWindowOpenAndTheSpinStopsAtItsEnds)
{
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    HWND hSize = pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->m_hWnd;
    // Enter in the size field neither hides the window nor reports it closed.
    CMessageDriver::KeyPress(hSize, VK_RETURN);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    EXPECT_EQ(0, m_page.m_nClosed);

    // Forty presses run past both ends: the spin stops at 32 going up and at 0 going down.
    for (int i = 0; i < 40; ++i)
        CMessageDriver::KeyPress(hSize, VK_UP);
    EXPECT_EQ("32", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));
    for (int i = 0; i < 40; ++i)
        CMessageDriver::KeyPress(hSize, VK_DOWN);
    EXPECT_EQ("0", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));

    // A number the spin does not allow is not taken.
    pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->SetWindowText("3");
    // StoreSizeIncrease answers the increase it now keeps. 3 is taken, while 99 and each non-whole
    // text leave it at 3.
    EXPECT_EQ(3, pDlg->StoreSizeIncrease());
    pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->SetWindowText("99");
    EXPECT_EQ(3, pDlg->StoreSizeIncrease());
    // Only a whole number (a pasted text may be anything).
    for (const char* pszText : { "4abc", "2.5", "1,0,0", "" }) {
        pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->SetWindowText(pszText);
        EXPECT_EQ(3, pDlg->StoreSizeIncrease()) << pszText;
    }
    // Blanks around a whole number are accepted, so " 5 " gives 5.
    pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->SetWindowText(" 5 ");
    EXPECT_EQ(5, pDlg->StoreSizeIncrease());
}

TEST_F(CVexaDlgSymbolTest, EscapeHidesTheWindowAndTellsThePage)
{
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    // Escape hides the window without destroying it and tells the page exactly once.
    CMessageDriver::KeyPress(pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->m_hWnd, VK_ESCAPE);
    EXPECT_EQ(1, m_page.m_nClosed);
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_TRUE(::IsWindow(pDlg->m_hWnd));
}

TEST_F(CVexaDlgSymbolTest, TheWindowRemembersItsPlaceAndSizeIncrease)
{
    {
        // The window is destroyed at the end of this block. By then its place and the field's "5"
        // are stored under symbolDlgPosX, symbolDlgPosY and symbolH.
        std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
        pDlg->SetWindowPos(NULL, 420, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        pDlg->GetDlgItem(IDC_SYMBOL_SIZE)->SetWindowText("5");
    }
    EXPECT_EQ("420", CPrivateSettingsKey::Value("symbolDlgPosX"));
    EXPECT_EQ("310", CPrivateSettingsKey::Value("symbolDlgPosY"));
    EXPECT_EQ("5", CPrivateSettingsKey::Value("symbolH"));
    // A new window opens at the stored place with the stored size.
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    EXPECT_EQ(CPoint(420, 310), WindowRect(*pDlg).TopLeft());
    EXPECT_EQ("5", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));
}

TEST_F(CVexaDlgSymbolTest, APlaceOutsideEveryScreenIsMovedBackOntoTheDesktop)
{
    // The desktop is taken as the primary screen's size from GetSystemMetrics.
    const CRect desktop(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    struct
    {
        int x, y, size;
    } const cases[] = { { 5000, 5000, 2 }, { -3000, 200, 2 }, { 300, -500, 2 }, { 200, 100000, -7 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        CPrivateSettingsKey::SetValue("symbolDlgPosX", c.x);
        CPrivateSettingsKey::SetValue("symbolDlgPosY", c.y);
        CPrivateSettingsKey::SetValue("symbolH", c.size);
        std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
        const CRect rect = WindowRect(*pDlg);
        CRect inside;
        // The intersection equals the window's rectangle only when the whole window lies on the
        // desktop.
        EXPECT_TRUE(inside.IntersectRect(&rect, &desktop));
        EXPECT_EQ(rect, inside);
        EXPECT_EQ("2", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));
    }
}

// A size that is no whole number from 0 to 32 is refused with a message, in the words of the
// number fields, when a symbol is to take it or Enter is pressed in it: nothing is inserted, the
// size stays, and the field keeps the text marked for correction. Escape gives the size back.
TEST_F(CVexaDlgSymbolTest, ASizeThatIsNoWholeNumberIsRefusedWithAMessage)
{
    std::unique_ptr<CVexaDlgSymbol> pDlg = Open();
    CWnd* pSize = pDlg->GetDlgItem(IDC_SYMBOL_SIZE);
    pSize->SetWindowText("3");
    EXPECT_EQ(3, pDlg->StoreSizeIncrease());

    // The message as the user sees it, and the window behind it.
    pSize->SetWindowText("4abc");
    // When the message box, titled with the application name, appears, its picture is saved and OK
    // is posted to it, so the click below can return.
    CShownWindowDriver::WhenShown(AfxGetAppName(), [&](HWND hBox) {
        EXPECT_TRUE(CWindowPicture::SavePng(hBox, "docwindows_symbol_size_refused.png", true));
        ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    });
    ClickControl(pDlg.get(), IDC_SYMBOL_FIRST);
    EXPECT_TRUE(CShownWindowDriver::HasRun());
    CMessageDriver::PumpUntilIdle();
    // Once the box is gone, the picture shows the field with its text marked.
    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "docwindows_symbol_size_marked.png", true));

    // From here on the recorder catches the messages, so each case can compare its exact texts.
    CMessageBoxRecorder boxes;
    const struct
    {
        const char* pszText;
        const char* pszMessage;
    } cases[] = {
        { "4abc", "Texthöhe der Sonderzeichen vergrößern um: Fehlerhaftes Zahlenformat: '4abc'" },
        { "1,0,0", "Texthöhe der Sonderzeichen vergrößern um: Fehlerhaftes Zahlenformat: '1,0,0'" },
        { "1e400", "Texthöhe der Sonderzeichen vergrößern um: Fehlerhaftes Zahlenformat: '1e400'" },
        { "2.5", "Texthöhe der Sonderzeichen vergrößern um: Hier ist nur eine ganze Zahl von 0 bis 32 erlaubt: '2.5'" },
        { "99", "Texthöhe der Sonderzeichen vergrößern um: Hier ist nur eine ganze Zahl von 0 bis 32 erlaubt: '99'" },
        { "-1", "Texthöhe der Sonderzeichen vergrößern um: Hier ist nur eine ganze Zahl von 0 bis 32 erlaubt: '-1'" },
        { "", "Texthöhe der Sonderzeichen vergrößern um: Hier ist nur eine ganze Zahl von 0 bis 32 erlaubt: ''" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszText);
        Load(kText);
        pSize->SetWindowText(c.pszText);
        Ctrl().SelectRange(7, 7);
        // Clearing the list gives each case only its own messages.
        boxes.Boxes().clear();
        ClickControl(pDlg.get(), IDC_SYMBOL_FIRST);
        EXPECT_EQ(std::vector<std::string>{ c.pszMessage }, boxes.Texts());
        EXPECT_EQ(3, pDlg->GetSizeIncrease());
        EXPECT_EQ("Winkel ", PlainText(Ctrl()).substr(0, 7));
        EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find('?')) << "nothing inserted";
        // Focus goes back to the field, with its whole text selected from 0 to its length.
        EXPECT_EQ(pSize->m_hWnd, ::GetFocus()) << "the field, to type it again";
        DWORD nStart = 1, nEnd = 0;
        pSize->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        EXPECT_EQ(0u, nStart);
        EXPECT_EQ(static_cast<DWORD>(strlen(c.pszText)), nEnd);
        // Enter in the field says it again.
        CMessageDriver::KeyPress(pSize->m_hWnd, VK_RETURN);
        // Enter in the field repeats the message, making two, and the window stays visible.
        EXPECT_EQ(2u, boxes.Boxes().size());
        EXPECT_TRUE(pDlg->IsWindowVisible());
    }
    // A size that can be taken: Enter says nothing, the symbol takes it.
    boxes.Boxes().clear();
    pSize->SetWindowText(" 5 ");
    // " 5 " is accepted, so Enter shows nothing and the next symbol takes 5.
    CMessageDriver::KeyPress(pSize->m_hWnd, VK_RETURN);
    Ctrl().SelectRange(7, 7);
    ClickControl(pDlg.get(), IDC_SYMBOL_FIRST);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(5, pDlg->GetSizeIncrease());
    EXPECT_EQ("Winkel ?", PlainText(Ctrl()).substr(0, 8));

    // Escape gives the size back, without a word.
    pSize->SetWindowText("4abc");
    // Escape hides the window and puts the field back to the last accepted 5, with no message.
    CMessageDriver::KeyPress(pSize->m_hWnd, VK_ESCAPE);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(pDlg->IsWindowVisible());
    EXPECT_EQ("5", ControlText(pDlg.get(), IDC_SYMBOL_SIZE));
    EXPECT_EQ(5, pDlg->GetSizeIncrease());
}
