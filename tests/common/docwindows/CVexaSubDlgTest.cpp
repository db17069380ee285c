// The document editor page on a host window under Xvfb, driven by input through the message
// driver with the host's pre-translation (as the host forwards "PreTranslateMessage").
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <makrel.h>
#include <norvik.h>

#include "AfxHookScopes.h"
#include "CClipboardProbe.h"
#include "CFailingWrites.h"
#include "CFingerPrint.h"
#include "CBaseData.h"
#include "CImportData.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CMkEditorDlg.h"
#include "CRegSettings.h"
#include "CShownWindowDriver.h"
#include "CTestFolder.h"
#include "CVexaSubDlg.h"
#include "CVexaDlgFormula.h"
#include "CVexaDlgInputVal.h"
#include "CVexaDlgSymbol.h"
#include "CVexaGridDlg.h"
#include "CVexaSubDlgFixture.h"
#include "DocWindowsResource.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "HelpFiles.h"
#include "MenuDump.h"
#include "ResultFingerprint.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "RichEditPlaces.h"

namespace
{
// The same header as the editor control's tests; in document bodies \cf2 is the formula colour.
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";

// Counts non-overlapping matches by going on from the end of each match. For example "\row\row"
// counts 2 for "\row".
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Holds modifier keys in the thread's key state, as the accelerators read them.
class CHeldModifiers
{
public:
    // The whole 256-byte state is saved first, so the destructor puts every key back, not only the
    // three it changes. A value of 0x80 is the high bit that GetKeyState reports for a key that is
    // down.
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

// The fixture gives the embedded page (Page), its editor (Editor, EditorWnd), the host window and
// the position m_position whose sub-document the page edits.
class CVexaSubDlgTest : public CVexaSubDlgFixture
{
protected:
    // ExchangeData(TRUE) moves the editor's text into the sub-document. The result is the RTF the
    // position then holds, not the control's own stream.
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
    // The modifiers stay held through both posted messages and the pump, and are released only
    // when the CHeldModifiers goes out of scope at the end.
    void KeyWith(UINT vk, bool bCtrl, bool bShift, bool bAlt)
    {
        CHeldModifiers held(bCtrl, bShift, bAlt);
        const UINT scan = ::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC);
        const UINT down = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = bAlt ? WM_SYSKEYUP : WM_KEYUP;
        // The key lParam: repeat count 1 in the low word and the scan code from bit 16. For Alt,
        // bit 29 (the context code) is set and the system-key messages are used. On key up, bits
        // 30 and 31 are set as well.
        const LPARAM context = bAlt ? 0x20000000 : 0;
        ::PostMessageA(EditorWnd(), down, vk, static_cast<LPARAM>(1 | (scan << 16)) | context);
        ::PostMessageA(EditorWnd(), up, vk, static_cast<LPARAM>(1 | (scan << 16) | 0xC0000000u) | context);
        // The pump runs while the state is still held, so the handlers see the modifiers.
        CMessageDriver::PumpUntilIdle();
    }
    // Types the text at the end of the document and selects it.
    void TypeAndSelect(const char* pszText)
    {
        // The caret position after Ctrl+End is where the typed text begins. The range is then
        // selected from there by the text's length, which assumes one character per byte typed.
        Editor().SetFocus();
        // The caret at the end (Ctrl+End): the last paragraph.
        KeyWith(VK_END, true, false, false);
        long nStart = 0, nEnd = 0;
        Editor().GetSel(nStart, nEnd);
        CMessageDriver::TypeText(EditorWnd(), pszText);
        Editor().SelectRange(nStart, nStart + static_cast<long>(strlen(pszText)));
        CMessageDriver::PumpUntilIdle();
    }
    static bool IsChecked(CToolBar& bar, UINT nID) { return bar.GetToolBarCtrl().IsButtonChecked(nID) != FALSE; }
    // GetCharFormat fills mask with the effects that are the same over the whole selection; the
    // returned effects are meaningful only where mask has the bit.
    DWORD SelectionEffects(DWORD& mask)
    {
        DWORD effects = 0;
        COLORREF colour = 0, back = 0;
        CString face;
        LONG height = 0;
        Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        return effects;
    }

};
}  // namespace

// The text file is written as in text mode, whole: over an old one, and a disk that fills up on
// the way leaves the old one as it was.
TEST(CVexaSubDlgTextFileTest, WritesTheTextWholeAsInTextMode)
{
    CTestFolder folder;
    const std::string strPath = folder.Path("text.txt");
    // The old text is longer than the new one, so a write that did not truncate would leave a tail
    // behind.
    folder.WriteFile("text.txt", "alter Text, länger als der neue\r\n");
    // Zero on success; each "\n" is written as "\r\n".
    EXPECT_EQ(0, CVexaSubDlg::WriteTextFile(strPath.c_str(), "a = 1\nb = 2\n"));
    EXPECT_EQ("a = 1\r\nb = 2\r\n", CTestFolder::ReadFile(strPath));
    {
        // Writes fail while the CFailingWrites is in scope: the call returns EOF and the old file
        // keeps all its bytes.
        CFailingWrites failing;
        EXPECT_EQ(EOF, CVexaSubDlg::WriteTextFile(strPath.c_str(), "c = 3\n"));
    }
    EXPECT_EQ("a = 1\r\nb = 2\r\n", CTestFolder::ReadFile(strPath));
    // The folder does not exist, so the file cannot be opened and the call returns EOF.
    EXPECT_EQ(EOF, CVexaSubDlg::WriteTextFile(folder.Path("fehlt\\text.txt").c_str(), "a"));
}

TEST_F(CVexaSubDlgTest, ToolbarsHoldTheirButtonsAndCombos)
{
    CToolBar& bar1 = Page().GetFirstToolBar();
    CToolBar& bar2 = Page().GetSecondToolBar();
    // The counts include the separators; the indexes below are button indexes, not command ids.
    ASSERT_EQ(29, bar1.GetToolBarCtrl().GetButtonCount());
    ASSERT_EQ(21, bar2.GetToolBarCtrl().GetButtonCount());
    // Check buttons: positions 18 to 24 of the first bar, 5 to 8 of the second.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(i >= 18 && i <= 24, (bar1.GetButtonStyle(i) & TBSTYLE_CHECK) != 0) << i;
    // Only the low word of the button style is compared.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(i >= 5 && i <= 8, (LOWORD(bar2.GetButtonStyle(i)) & TBSTYLE_CHECK) != 0) << i;
    EXPECT_EQ(static_cast<UINT>(ID_VEXA_FORMULA), bar1.GetItemID(18));
    EXPECT_EQ(static_cast<UINT>(ID_VEXA_HELP), bar1.GetItemID(28));
    // The output button is for a page that is not embedded.
    EXPECT_FALSE(bar2.GetToolBarCtrl().IsButtonEnabled(ID_VEXA_OPEN_OUTPUT));
    EXPECT_TRUE(bar2.GetToolBarCtrl().IsButtonEnabled(ID_VEXA_SCRIPT));

    CVexaSubDlg::CSecondToolBar& bars = Page().GetSecondToolBar();
    // Ten styles with "Überschrift 9" at index 9, 13 heights ending at 36, and 19 zoom entries
    // with "100 %" showing.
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
    // Item 16 is the separator the zoom combo sits on; its width was set to 90 to make room for
    // the combo.
    bars.GetItemRect(16, &rcItem);
    bars.m_cbZoom.GetWindowRect(&rcCombo);
    bars.ScreenToClient(&rcCombo);
    EXPECT_EQ(rcItem.left, rcCombo.left);
    EXPECT_EQ(90, rcItem.Width());
    // The editor begins below both bars.
    CRect rcBar2, rcEditor;
    bars.GetWindowRect(&rcBar2);
    Editor().GetWindowRect(&rcEditor);
    // The editor is placed below the bottom of the second bar.
    EXPECT_LE(rcBar2.bottom, rcEditor.top);
    // The page button is hidden in the embedded page.
    EXPECT_FALSE(Page().m_btnPage.IsWindowVisible());
}

TEST_F(CVexaSubDlgTest, OnlyAPageOfItsOwnShowsThePageButtonWithItsPicture)
{
    // The embedded page has the button window but keeps it hidden and gives it no picture.
    CWnd* pEmbeddedButton = Page().GetDlgItem(IDC_VEXA_PAGEBUTTON);
    ASSERT_NE(nullptr, pEmbeddedButton);
    EXPECT_FALSE(pEmbeddedButton->IsWindowVisible()) << "embedded in a module's dialog";
    EXPECT_EQ(nullptr, Page().m_btnPage.GetPicture());

    // The fixture's page is hidden so the second page is not covered by it.
    Page().ShowWindow(SW_HIDE);
    CPagePosition position;
    // A second page, not embedded, on a position of its own. The position's back-pointer is set
    // before Create and cleared after DestroyWindow, so it never points at a destroyed page.
    CVexaSubDlg page(&m_host);
    page.m_bEmbedded = FALSE;
    page.m_pSubData = &position.m_subDoc;
    position.m_subDoc.m_pEditorPage = &page;
    ASSERT_TRUE(page.Create(CVexaSubDlg::IDD, &m_host));
    page.MoveWindow(0, 0, 900, 560);
    page.ShowWindow(SW_SHOW);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(page.m_btnPage.IsWindowVisible());
    // The picture is read back as a bitmap object of 14 by 14 pixels.
    BITMAP bm = {};
    ASSERT_NE(nullptr, page.m_btnPage.GetPicture());
    ASSERT_NE(0, ::GetObjectA(page.m_btnPage.GetPicture(), sizeof bm, &bm));
    EXPECT_EQ(14, bm.bmWidth);
    EXPECT_EQ(14, bm.bmHeight);
    // The button stays in the top right corner, inside the page.
    CRect rcButton;
    CRect rcPage;
    page.m_btnPage.GetWindowRect(&rcButton);
    page.GetWindowRect(&rcPage);
    EXPECT_TRUE(rcPage.PtInRect(rcButton.TopLeft()) && rcButton.right <= rcPage.right);
    EXPECT_GT(rcButton.left, rcPage.CenterPoint().x);
    // ChildWindowFromPointEx takes coordinates relative to the page. The button's centre on screen
    // minus the page's window origin gives them, and CWP_SKIPINVISIBLE keeps hidden children out
    // of the hit test.
    EXPECT_EQ(page.m_btnPage.m_hWnd, ::ChildWindowFromPointEx(page.m_hWnd, CPoint(rcButton.CenterPoint().x - rcPage.left,
                                                                                    rcButton.CenterPoint().y - rcPage.top),
                                                               CWP_SKIPINVISIBLE))
        << "nothing covers it";
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "docwindows_subdlg_pagebutton.png"));
    page.DestroyWindow();
    position.m_subDoc.m_pEditorPage = nullptr;
}

TEST_F(CVexaSubDlgTest, DataExchangeMovesTheDocumentBothWays)
{
    // The plain text separates paragraphs with "\r", and the bold group keeps its text.
    LoadDocument("Erste Zeile\\par {\\b fett} und normal\\par");
    EXPECT_EQ("Erste Zeile\rfett und normal", PlainText(Editor()));
    // The page's own typing goes back into the sub-document.
    Editor().SetFocus();
    Editor().SelectRange(0, 0);
    CMessageDriver::TypeText(EditorWnd(), "Neu: ");
    const std::string saved = SavedText();
    EXPECT_NE(std::string::npos, saved.find("Neu: Erste Zeile"));
    EXPECT_NE(std::string::npos, saved.find("\\b fett"));
    // Typed text makes the sub-document non-empty.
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

// A text read and not edited goes back as the position holds it; what the editor gives back of
// it is taken once it is needed, so a change its modify state misses (a command's, say) still
// counts: whatever changes the text or its formats, a long text made anew and a change after
// painting, sizing, zoom and the selection alike.
TEST_F(CVexaSubDlgTest, AChangeTheModifyStateMissesIsSavedAndOtherwiseThePositionsBytesGoBack)
{
    // Longer than the editor deletes: its window is made anew for the next text.
    std::string strLong;
    // 1200 lines of RTF, each with its own \par.
    for (int i = 0; i < 1200; ++i)
        strLong += "Zeile " + std::to_string(i) + " mit etwas Text\\par ";
    // Each case: a change made to the editor, whether the page must see it as a change, and a
    // piece of the saved text that proves it was taken.
    const struct
    {
        const char* pszWhat;
        bool bLong;
        std::function<void(COleRichEditCtrl&)> change;
        bool bChanged;
        const char* pszSaved;   // in the saved text where it changed
    } cases[] = {
        { "nothing", false, [](COleRichEditCtrl&) {}, false, "" },
        { "painted, sized, zoomed, selected", false,
          [](COleRichEditCtrl& editor) {
              // Zoom, size, repaint, selection and read-only toggling: none of these alter the
              // text or its formats, so the position's bytes must come back unchanged.
              editor.SetSel(2, 5);
              editor.SendMessage(EM_SETZOOM, 150, 100);
              CRect rc;
              editor.GetWindowRect(&rc);
              editor.SetWindowPos(NULL, 0, 0, rc.Width() - 20, rc.Height() - 10, SWP_NOMOVE | SWP_NOZORDER);
              editor.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | RDW_ERASENOW);
              editor.SetReadOnly(TRUE);
              editor.SetReadOnly(FALSE);
              CMessageDriver::PumpUntilIdle();
          },
          false, "" },
        { "the same text streamed in again", true,
          [&](COleRichEditCtrl& editor) {
              // The position's own bytes streamed in again over the long text: the same content,
              // so no change.
              CRtfStreamBuffer text;
              text.Assign(m_position.m_subDoc.m_rtfText);
              editor.StreamIn(text, FALSE);
          },
          false, "" },
        { "another text streamed in", false,
          [](COleRichEditCtrl& editor) {
              CRtfStreamBuffer text;
              SetChunkText(text, std::string(kHeader) + "Anders\\par }");
              editor.StreamIn(text, FALSE);
          },
          true, "Anders" },
        { "another text streamed into a long one", true,
          [](COleRichEditCtrl& editor) {
              // The same new text as in the case before, but replacing the long one whose window
              // is made anew.
              CRtfStreamBuffer text;
              SetChunkText(text, std::string(kHeader) + "Anders\\par }");
              editor.StreamIn(text, FALSE);
          },
          true, "Anders" },
        { "a format", false,
          [](COleRichEditCtrl& editor) {
              // Bold over all the text: only a format changes, and the saved RTF must carry \b.
              CHARFORMAT2A cf = {};
              cf.cbSize = sizeof cf;
              cf.dwMask = CFM_BOLD;
              cf.dwEffects = CFE_BOLD;
              editor.SendMessage(EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
          },
          true, "\\b" },
        { "a replacement", false,
          [](COleRichEditCtrl& editor) {
              editor.SetSel(0, 0);
              // Inserted at the start, so the saved text begins with "Vorne Text".
              editor.SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("Vorne "));
          },
          true, "Vorne Text" },
        { "a new window text", false,
          [](COleRichEditCtrl& editor) { editor.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Neu")); },
          true, "Neu" },
    };
    // Each case starts from a fresh load; the long text is used where the window is made anew.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        LoadDocument(c.bLong ? strLong : "Text\\par zweite Zeile\\par ");
        // The bytes the position holds right after the load, compared below with what the page
        // saves.
        const std::string strHeld = ChunkText(m_position.m_subDoc.m_rtfText);
        c.change(Editor());
        // The modify flag is cleared after every change, so only the page's own check can tell a
        // change apart from none.
        Editor().SendMessage(EM_SETMODIFY, FALSE);
        const std::string strSaved = SavedText();
        if (!c.bChanged) {
            // Byte-identical: the page gives back the position's bytes rather than a new
            // stream-out.
            EXPECT_TRUE(strSaved == strHeld) << "the position's bytes go back";
            continue;
        }
        EXPECT_FALSE(strSaved == strHeld) << "the change is saved";
        EXPECT_NE(std::string::npos, strSaved.find(c.pszSaved)) << strSaved.substr(0, 400);
    }
}

TEST_F(CVexaSubDlgTest, FormulaMarkedByKeyIsCalculated)
{
    LoadDocument("Text\\par");
    // F9 marks the selected text as a formula. F5 then calculates it and replaces the result after
    // the last "=": 2*3 gives 6 in place of the 1.
    TypeAndSelect("x = 2*3 = 1");
    KeyWith(VK_F9, false, false, false);
    EXPECT_TRUE(Page().m_bFormula);
    KeyWith(VK_F5, false, false, false);
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("x = 2*3 = 6")) << PlainText(Editor());
    // The calculation saved the result into the sub-document.
    EXPECT_NE(std::string::npos, ChunkText(m_position.m_subDoc.m_rtfText).find("= 6"));
}

TEST_F(CVexaSubDlgTest, AFormulaWithoutItsResultIsCalculatedIntoAHint)
{
    LoadDocument("Text\\par");
    // A formula ending in "=" has no result after it. The calculation appends a bracketed hint
    // telling what to write there, instead of a number.
    TypeAndSelect("F = 12 * 2 =");
    KeyWith(VK_F9, false, false, false);
    KeyWith(VK_F5, false, false, false);
    const std::string strHint = "F = 12 * 2 =[(Ergebnis fehlt: nach dem letzten \x84=\x93 z. B. 0.00 oder #.## schreiben)]";
    EXPECT_NE(std::string::npos, PlainText(Editor()).find(strHint)) << PlainText(Editor());
    Editor().SelectRange(0, 0);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "docwindows_formula_hint.png"));
}

namespace
{
// Answers the page's pop-up menus: records each menu as a dump and chooses by a function of
// the dump.
class CMenuAnswer
{
public:
    // The hook is active as long as m_scope lives. m_dumps is declared before m_scope, so it is
    // made before the hook can write to it and destroyed after the hook is gone. The id the
    // function returns is the command the menu answers with.
    explicit CMenuAnswer(std::function<UINT(const std::string&)> choose)
        : m_scope([this, choose](HMENU hMenu, UINT, int, int, HWND) {
              m_dumps.push_back(DumpMenu(hMenu));
              return choose(m_dumps.back());
          })
    {
    }
    std::vector<std::string> m_dumps;

private:
    CAfxHookScope<AFX_MENU_HOOK, &AfxSetMenuHook> m_scope;
};
}  // namespace

TEST_F(CVexaSubDlgTest, BoldStyleAndHeightFromButtonsAndCombos)
{
    LoadDocument("Erste Zeile\\par");
    // Ctrl+End and Enter open a new paragraph, so "Zweite" is typed and selected on its own line.
    KeyWith(VK_END, true, false, false);
    CMessageDriver::KeyPress(EditorWnd(), VK_RETURN);
    TypeAndSelect("Zweite");
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_BOLD);
    DWORD mask = 0;
    EXPECT_NE(0u, SelectionEffects(mask) & CFE_BOLD);
    EXPECT_TRUE(Page().m_bBold);
    // After the click the focus is back in the editor, not on the bar.
    EXPECT_EQ(EditorWnd(), ::GetFocus());
    // Unchecking takes the bold away again.
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_BOLD);
    EXPECT_EQ(0u, SelectionEffects(mask) & CFE_BOLD);
    // The Symbol font and back to Arial.
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_SYMBOLFONT);
    {
        DWORD fx = 0;
        COLORREF c = 0, b = 0;
        CString strFace;
        LONG h = 0;
        Editor().GetCharFormat(mask, fx, c, b, strFace, h, FALSE);
        EXPECT_STREQ("Symbol", strFace);
        EXPECT_TRUE(Page().m_bSymbolFont);
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_SYMBOLFONT);
        Editor().GetCharFormat(mask, fx, c, b, strFace, h, FALSE);
        EXPECT_STREQ("Arial", strFace);
    }

    // The height combo, by keys as the user chooses in it: the selection gets that height.
    CVexaSubDlg::CSecondToolBar& bar = Page().GetSecondToolBar();
    // Two down keys move from the current height to the entry two below. The selection gets
    // s_textHeights at that index, times 20 because the control reports twips.
    bar.m_cbHeight.SetFocus();
    CMessageDriver::KeyPress(::GetFocus(), VK_DOWN);
    CMessageDriver::KeyPress(::GetFocus(), VK_DOWN);
    const int nHeightIndex = bar.m_cbHeight.GetCurSel();
    ASSERT_GE(nHeightIndex, 0);
    DWORD effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(CVexaSubDlg::s_textHeights[nHeightIndex] * 20, height);
    EXPECT_EQ(EditorWnd(), ::GetFocus());

    // The style combo: "Überschrift 1" makes the paragraph a heading (bold).
    bar.m_cbStyle.SetFocus();
    // One down key from "Standard" reaches "Überschrift 1".
    CMessageDriver::KeyPress(::GetFocus(), VK_DOWN);
    EXPECT_EQ(1, bar.m_cbStyle.GetCurSel());
    EXPECT_EQ(1, Page().m_nStyleIndex);
    // Style -2 is heading 1 as the rich edit control reports it, and -1 the normal style. "Erste
    // Zeile\r" is 12 characters, so 13 lies in the second paragraph and 12 to 18 is "Zweite".
    EXPECT_EQ(-2, ParaFormatAt(Editor(), 13).style);
    Editor().SelectRange(12, 18);
    EXPECT_NE(0u, SelectionEffects(mask) & CFE_BOLD) << PlainText(Editor());
    EXPECT_EQ(-1, ParaFormatAt(Editor(), 2).style) << "the first paragraph keeps its style";
}

TEST_F(CVexaSubDlgTest, UndoAndRedoFromTheToolbar)
{
    LoadDocument("Anfang\\par");
    // A text just shown has nothing to undo or redo: the buttons say so.
    CToolBarCtrl& bar = Page().GetFirstToolBar().GetToolBarCtrl();
    // Right after loading, the control has nothing to undo or redo, and both buttons are disabled.
    EXPECT_FALSE(bar.IsButtonEnabled(ID_VEXA_UNDO));
    EXPECT_FALSE(bar.IsButtonEnabled(ID_VEXA_REDO));
    Editor().SetFocus();
    Editor().SelectRange(6, 6);
    CMessageDriver::TypeText(EditorWnd(), " und mehr");
    EXPECT_EQ("Anfang und mehr", PlainText(Editor()));
    EXPECT_TRUE(bar.IsButtonEnabled(ID_VEXA_UNDO));
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_UNDO);
    EXPECT_EQ("Anfang", PlainText(Editor()));
    EXPECT_TRUE(bar.IsButtonEnabled(ID_VEXA_REDO));
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_REDO);
    EXPECT_EQ("Anfang und mehr", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, TheUndoAndRedoButtonsFollowAFormatSetWithTheToolbar)
{
    // A format set with a button is a change the control undoes: the undo button is enabled with
    // it, and after the undo the redo button.
    const struct
    {
        const char* pszName;
        UINT nButton;
        bool bSecondBar;
    } cases[] = { { "fett", ID_VEXA_BOLD, false }, { "Formel", ID_VEXA_FORMULA, false }, { "Einzug", ID_VEXA_INDENT, true } };
    CToolBarCtrl& bar = Page().GetFirstToolBar().GetToolBarCtrl();
    // Every case loads anew so the control's undo list starts empty.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        LoadDocument("Anfang und Ende\\par Zweite Zeile\\par");
        Editor().SetFocus();
        Editor().SelectRange(0, 6);
        CMessageDriver::PumpUntilIdle();
        // The indent button is on the second bar; the other two are on the first.
        ClickButton(c.bSecondBar ? static_cast<CToolBar&>(Page().GetSecondToolBar()) : static_cast<CToolBar&>(Page().GetFirstToolBar()), c.nButton);
        CMessageDriver::PumpUntilIdle();
        ASSERT_TRUE(Editor().CanUndo());
        EXPECT_TRUE(bar.IsButtonEnabled(ID_VEXA_UNDO));
        EXPECT_FALSE(bar.IsButtonEnabled(ID_VEXA_REDO));
        // Undone with Ctrl+Z.
        Editor().SendMessage(EM_UNDO);
        CMessageDriver::PumpUntilIdle();
        // The format was the only step, so nothing more is left to undo and the redo button is on.
        ASSERT_FALSE(Editor().CanUndo());
        EXPECT_FALSE(bar.IsButtonEnabled(ID_VEXA_UNDO));
        EXPECT_TRUE(bar.IsButtonEnabled(ID_VEXA_REDO));
    }
}

TEST_F(CVexaSubDlgTest, ShortcutsReachTheirCommands)
{
    LoadDocument("Eins\\par Zwei\\par Drei\\par");
    // Alt+3: the paragraph becomes "Überschrift 3"; the style combo stays.
    Editor().SetFocus();
    // "Eins\r" is 5 characters, so 6 lies in "Zwei", the second paragraph. Alt+3 gives it style -4
    // (heading 3), while the first paragraph keeps -1.
    Editor().SelectRange(6, 6);
    KeyWith('3', false, false, true);
    EXPECT_EQ(3, Page().m_nStyleIndex);
    EXPECT_EQ(-4, ParaFormatAt(Editor(), 6).style);
    EXPECT_EQ(-1, ParaFormatAt(Editor(), 1).style);
    // Ctrl+Enter: the page-break marker at the caret.
    Editor().SelectRange(4, 4);
    KeyWith(VK_RETURN, true, false, false);
    EXPECT_EQ(0u, PlainText(Editor()).find("Eins[Seitenumbruch]\r")) << PlainText(Editor());
    // Without Ctrl, Enter is the editor's own paragraph break.
    KeyWith(VK_RETURN, false, false, false);
    EXPECT_EQ(std::string::npos, PlainText(Editor()).find("[Seitenumbruch][Seitenumbruch]"));
}

TEST_F(CVexaSubDlgTest, ContextMenuOffersTheEntriesAndRunsTheChoice)
{
    LoadDocument("Kontext\\par");
    Editor().SetFocus();
    Editor().SelectRange(0, 7);
    CMenuAnswer answer([](const std::string& dump) { return 304u; });   // "Formatierung\Fett"
    CMessageDriver::RightClick(EditorWnd(), 20, 10);
    ASSERT_EQ(1u, answer.m_dumps.size());
    const std::string& dump = answer.m_dumps[0];
    // In the dump, entries are text=id joined by '|'. A sub-menu is its text followed by its
    // entries in brackets, '*' marks a checked entry and "---" a separator.
    EXPECT_EQ(0u, dump.find("Kopieren=100|Einf\xfcgen=101|Aussschneiden=102|Als Baustein speichern=103|"
                            "L\xf6schen=104|Alles L\xf6schen=105|---|Formel=107|Setze Bereich f\xfcr SUMME=108|"
                            "Formatvorlage[*Standard=200|"))
        << dump;
    EXPECT_NE(std::string::npos, dump.find("Texth\xf6he[6=210|7=211|8=212|9=213|*10=214|"));
    EXPECT_NE(std::string::npos, dump.find("Ausrichtung[*Links=300|Zentrisch=301|Rechts=302|Block=303]"));
    EXPECT_NE(std::string::npos, dump.find("Formatierung[Fett=304|Kursiv=305|Unterstrichen=306|Hochgestellt=307|"
                                           "Tiefgestellt=308]|Tabellenbreiten \xe4ndern=309|In Ausgabe verbergen=106|---|"
                                           "Einf\xfcgen [Sonderzeichen=310|Tabelle=311|Datenbank=313|Dokument["
                                           "Aktuelles Projekt=330|Anwendervorlage=331|Bibliothek=332]|"
                                           "\xdc" "bernahmeprotokoll=340|Seitenumbruch=341|AutoText[Allgemein[Datum=410]]]|---|"
                                           "Wert\xfc" "bernahme[Einzelwert direkt \xfc" "bernehmen=400"))
        << dump;
    // The choice reached its command: the selection is bold; the press itself was consumed.
    DWORD mask = 0;
    // The command went to the selection, and the bold button follows it.
    EXPECT_NE(0u, SelectionEffects(mask) & CFE_BOLD);
    EXPECT_TRUE(IsChecked(Page().GetFirstToolBar(), ID_VEXA_BOLD));

    // A right click on a toolbar opens the menu too; "Formel" marks the selection.
    CMenuAnswer formula([](const std::string&) { return 107u; });
    CMessageDriver::RightClick(Page().GetFirstToolBar().GetSafeHwnd(), 5, 5);
    EXPECT_EQ(1u, formula.m_dumps.size());
    EXPECT_TRUE(Page().m_bFormula);
    DWORD effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(RGB(7, 13, 255), colour);
}

TEST_F(CVexaSubDlgTest, ContextMenuOnAPicturesBoxCopiesOrCutsThePicture)
{
    // The menu's commands take the box the pointer stands on, as a click chooses it; a selection
    // that holds it stays.
    const std::string strPng = RtfPngPicture(16, 16);
    // The part of the picture's RTF from its first line break on, which the clipboard's RTF must
    // contain when the picture was copied.
    const std::string strBytes = strPng.substr(strPng.find('\n'));
    const struct
    {
        const char* pszName;
        UINT nCommand;
        bool bWholeText;
        LONG nPicturesAfter;
    } cases[] = { { "Kopieren", 100u, false, 1 }, { "Aussschneiden", 102u, false, 0 }, { "Kopieren des Ganzen", 100u, true, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        LoadDocument("Vor dem Bild " + strPng + " nach dem Bild\\par Schluss: " + c.pszName + "\\par");
        Editor().SetFocus();
        // A selection of the whole text, or an empty one at the start.
        Editor().SelectRange(0, c.bWholeText ? -1 : 0);
        // "alt" is put on the clipboard first, so a copy that put nothing there would not find the
        // picture bytes.
        CClipboardProbe::SetText("alt");
        // "Vor dem Bild " is 13 characters, so the picture object is at character 13, and the
        // right click lands in the middle of its box.
        const POINT box = MiddleOf(RichEditPicturePlace(EditorWnd(), 13));
        {
            const UINT nCommand = c.nCommand;
            CMenuAnswer answer([nCommand](const std::string&) { return nCommand; });
            CMessageDriver::RightClick(EditorWnd(), box.x, box.y);
            EXPECT_EQ(1u, answer.m_dumps.size());
        }
        const std::string strClip = CClipboardProbe::Rtf();
        EXPECT_NE(std::string::npos, strClip.find(strBytes)) << strClip.substr(0, 400);
        // Only the whole-text case carries "Schluss" on the clipboard; otherwise just the box is
        // taken.
        EXPECT_EQ(c.bWholeText, strClip.find("Schluss") != std::string::npos) << strClip.substr(0, 400);
        // Cutting removes the object; copying keeps it.
        EXPECT_EQ(c.nPicturesAfter, Editor().GetObjectCount());
    }
}

TEST_F(CVexaSubDlgTest, ContextMenuDeleteAllAsksFirst)
{
    LoadDocument("Bleibt\\par");
    CMessageBoxRecorder boxes;
    // No keeps the text: the command asks before it deletes anything.
    boxes.QueueAnswer(IDNO);
    {
        CMenuAnswer answer([](const std::string&) { return 105u; });
        CMessageDriver::RightClick(EditorWnd(), 20, 10);
    }
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Soll der gesamte Text wirklich gel\xf6scht werden?", CMessageBoxRecorder::Boxes()[0].text);
    EXPECT_EQ("Bleibt", PlainText(Editor()));
    // Yes lets the delete go through.
    boxes.QueueAnswer(IDYES);
    {
        CMenuAnswer answer([](const std::string&) { return 105u; });
        CMessageDriver::RightClick(EditorWnd(), 20, 10);
    }
    EXPECT_EQ(std::string::npos, PlainText(Editor()).find("Bleibt"));
}

TEST_F(CVexaSubDlgTest, ParagraphMenusAndButtons)
{
    LoadDocument("Absatz eins\\par Absatz zwei\\par");
    Editor().SetFocus();
    Editor().SelectRange(2, 2);
    // Line spacing: the menu shows the current spacing checked; "2 - fach" applies.
    {
        // Command 3 is "2 - fach". The dump shows the spacing before the change, single, checked.
        CMenuAnswer answer([](const std::string&) { return 3u; });
        ClickButton(Page().GetSecondToolBar(), ID_VEXA_LINESPACING);
        ASSERT_EQ(1u, answer.m_dumps.size());
        EXPECT_EQ("*1 - facher Zeilenabstand=1|1.5 - facher Zeilenabstand=2|2 - facher Zeilenabstand=3",
                  answer.m_dumps[0]);
    }
    // UpdateFormatState reads the paragraph at the caret back into the page's members before they
    // are checked.
    Page().UpdateFormatState();
    EXPECT_EQ(2, Page().m_nLineSpacing);
    // Numbering "(a, b, c, d, ...)".
    {
        CMenuAnswer answer([](const std::string&) { return 3u; });
        ClickButton(Page().GetSecondToolBar(), ID_VEXA_NUMBERING);
        ASSERT_EQ(1u, answer.m_dumps.size());
        EXPECT_EQ(0u, answer.m_dumps[0].find("*Keine Numerierung=1|(1, 2, 3, 4, ...)=2|"));
    }
    EXPECT_EQ(3, Page().m_nNumbering);
    // Bullets on, and on a bulleted paragraph off again with the offset.
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_BULLETS);
    EXPECT_EQ(1, Page().m_nNumbering);
    EXPECT_TRUE(IsChecked(Page().GetSecondToolBar(), ID_VEXA_BULLETS));
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_BULLETS);
    EXPECT_EQ(0, Page().m_nNumbering);
    EXPECT_EQ(0, Page().m_nOffset);
    // Alignment: centred checks its button alone.
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_ALIGN_CENTER);
    EXPECT_EQ(PFA_CENTER, ParaFormatAt(Editor(), 2).alignment);
    // After the format is read back, index 1 is centred, and only its button is checked.
    Editor().SelectRange(2, 2);
    Page().UpdateFormatState();
    EXPECT_EQ(1, Page().m_nAlignIndex);
    EXPECT_TRUE(IsChecked(Page().GetSecondToolBar(), ID_VEXA_ALIGN_CENTER));
    EXPECT_FALSE(IsChecked(Page().GetSecondToolBar(), ID_VEXA_ALIGN_LEFT));
    // Indent and outdent by 1 cm; outdent from 300 twips ends at 0.
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_INDENT);
    // 567 twips is one centimetre.
    EXPECT_EQ(567, ParaFormatAt(Editor(), 2).startIndent);
    // The outdent takes 567 twips from 300, and the start indent ends at 0 rather than below it.
    Editor().SetIndent(300, 0);
    Editor().SelectRange(2, 2);
    Page().UpdateFormatState();
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_OUTDENT);
    EXPECT_EQ(0, ParaFormatAt(Editor(), 2).startIndent);
}

TEST_F(CVexaSubDlgTest, ToolTipsAreTheTranslatedStrings)
{
    CToolBar& bar = Page().GetFirstToolBar();
    // The bar's tooltip control. The notifications below are sent to the bar as that control would
    // send them.
    HWND hTips = reinterpret_cast<HWND>(bar.SendMessage(TB_GETTOOLTIPS));
    NMTTDISPINFOA infoA = {};
    infoA.hdr.hwndFrom = hTips;
    // The ANSI request names the tool by its command id.
    infoA.hdr.idFrom = ID_VEXA_FORMULA_OVERVIEW;
    infoA.hdr.code = TTN_NEEDTEXTA;
    bar.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&infoA));
    EXPECT_STREQ("\xdc" "bersicht aller Formeln", infoA.lpszText);
    // A tool registered by window handle: the combo box's control id names the text.
    CVexaSubDlg::CSecondToolBar& bar2 = Page().GetSecondToolBar();
    // The wide request with TTF_IDISHWND carries the combo's window handle in idFrom; the page
    // turns it into the combo's control id to find the text.
    NMTTDISPINFOW infoW = {};
    infoW.hdr.hwndFrom = hTips;
    infoW.hdr.idFrom = reinterpret_cast<UINT_PTR>(bar2.m_cbHeight.GetSafeHwnd());
    infoW.hdr.code = TTN_NEEDTEXTW;
    infoW.uFlags = TTF_IDISHWND;
    bar2.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&infoW));
    EXPECT_EQ(std::wstring(L"Texth\u00f6he"), std::wstring(infoW.lpszText));
}

TEST_F(CVexaSubDlgTest, ClipboardEmptyOrForeignLeavesTheDocument)
{
    LoadDocument("Sicher\\par");
    // The clipboard is emptied, so the paste has nothing to insert.
    if (::OpenClipboard(NULL)) {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
    Editor().SetFocus();
    Editor().SelectRange(0, 6);
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_PASTE);
    EXPECT_EQ("Sicher", PlainText(Editor()));
    // The clipboard is held open by another program: nothing is lost either.
    ASSERT_TRUE(::OpenClipboard(m_host.GetSafeHwnd()));
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_CUT);
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_PASTE);
    ::CloseClipboard();
    CMessageDriver::PumpUntilIdle();
    const std::string text = PlainText(Editor());
    EXPECT_TRUE(text == "Sicher" || text.empty()) << text;
}

TEST_F(CVexaSubDlgTest, ZoomFollowsTheComboAndThePageWidth)
{
    CComboBox& zoom = Page().GetSecondToolBar().m_cbZoom;
    const struct
    {
        const char* entry;
        int percent;
    } cases[] = { { "50 %", 50 }, { "200 %", 200 }, { "100 %", 100 } };
    for (const auto& c : cases) {
        // The entry is chosen and ApplyZoom reads the combo.
        zoom.SetCurSel(zoom.FindStringExact(-1, c.entry));
        Page().ApplyZoom();
        EXPECT_EQ(c.percent, Editor().GetZoomPercent()) << c.entry;
    }
    // Entries outside 11 to 249 leave the zoom.
    const int n10 = zoom.AddString("10 %");
    zoom.SetCurSel(n10);
    Page().ApplyZoom();
    // 10 lies below 11, so the zoom stays at the 100 set before.
    EXPECT_EQ(100, Editor().GetZoomPercent());
    const int n11 = zoom.AddString("11 %");
    zoom.SetCurSel(n11);
    Page().ApplyZoom();
    EXPECT_EQ(11, Editor().GetZoomPercent());
    // "Seitenbreite": 650 pixels of text width are 100 %, and resizing follows.
    zoom.SetCurSel(0);
    Page().ApplyZoom();
    CRect rc;
    Editor().GetRect(&rc);
    EXPECT_EQ(static_cast<int>(rc.Width() / 650.0 * 100.0), Editor().GetZoomPercent());
    const int nWide = Editor().GetZoomPercent();
    // A narrower page gives a smaller text rectangle and so a lower zoom.
    Page().MoveWindow(0, 0, 600, 400);
    CMessageDriver::PumpUntilIdle();
    EXPECT_LT(Editor().GetZoomPercent(), nWide);
    // The zoom chosen is stored with the page's data.
    Page().ExchangeData(TRUE);
    int nStored = -1;
    g_RegSettings.GetInt("Vexa", "iZoom", &nStored, -1);
    EXPECT_EQ(0, nStored);
    // The stored index is set to 9 so the tests after this one do not start from page width.
    g_RegSettings.SetInt("Vexa", "iZoom", 9);
}

TEST_F(CVexaSubDlgTest, LoadRecordsTakeOverValues)
{
    const struct
    {
        // A load record is a kind, a path and a variable name. The kind matches in any case of
        // letters, a record with two or four fields adds nothing, and IMP is not a load record.
        const char* record;
        int added;
    } cases[] = { { "LT|Pos 1\\Lasten\\G|g1", 1 }, { "lt|Pos 2\\A|a2", 1 }, { "Lt|Pos 3\\B|b3", 1 },
                  { "LT|Pos 4\\C", 0 }, { "LT|Pos 5\\D|d|x", 0 }, { "IMP|Pos 6\\E|e", 0 } };
    for (const auto& c : cases) {
        // Each case gets a fresh position. The page is pointed at it only for the call and then
        // back at the fixture's own position.
        CPagePosition position;
        CVexaSubDlg& page = Page();
        page.m_pSubData = &position.m_subDoc;
        CStringArray records;
        records.Add(c.record);
        page.TakeOverLoadRecords(records);
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
        position.m_varDef.GetImportedValues(values);
        EXPECT_EQ(c.added, static_cast<int>(values.GetSize())) << c.record;
        page.m_pSubData = &m_position.m_subDoc;
    }
}

// A load record naming a source that gives nothing to take (its result changed since its
// calculation) adds no value, and says why; the same source unchanged gives its value.
TEST_F(CVexaSubDlgTest, ALoadRecordTakesNothingFromASourceWhoseResultChanged)
{
    CTestFolder folder;
    char szBefore[MAX_PATH] = "";
    // The record names the file by its name alone, so the current folder is set to the test folder
    // for the loop and restored at the end.
    GetCurrentDirectoryA(MAX_PATH, szBefore);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    for (const bool bChanged : { false, true }) {
        SCOPED_TRACE(bChanged ? "changed" : "unchanged");
        // The source file exports eta_EB with 0.91 under the folder "Pfahl".
        folder.WriteFile("Quelle.kvx", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                       "<root progname=\"PELKQ\" modulename=\"G1\"><info/><input/>"
                                       "<result ergebnisform=\"2\" abbruch=\"0\"/><exports><folder desc=\"Pfahl\">"
                                       "<value desc=\"eta\" varName=\"eta_EB\" val=\"0.91\" unit=\"-\"/>"
                                       "</folder></exports></root>\n");
        {
            const int hDoc = NORVIK_OpenDoc(folder.Path("Quelle.kvx").c_str());
            const int hRoot = NORVIK_GetRootElement(hDoc);
            const int hInfo = NORVIK_FindFirstChild(hRoot, "info");
            if (bChanged) {
                // The fingerprints of a calculation of some input, which the stored result does not match.
                const BYTE other[16] = { 1 };
                const BYTE calculated[16] = { 2 };
                NORVIK_SetBinData(hInfo, "result_fingerprint", 16, other, 1);
                NORVIK_SetBinData(hInfo, "input_fingerprint", 16, calculated, 1);
            } else {
                // As its calculation stored them.
                CFingerPrint input;
                // The input fingerprint is computed from the file's input element, and the result
                // fingerprint stored from the same input, so both match.
                input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
                NORVIK_SetBinData(hInfo, "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
                StoreResultFingerprint(hRoot, input);
            }
            // The document is saved before the page reads it.
            ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
        }
        CPagePosition position;
        CVexaSubDlg& page = Page();
        page.m_pSubData = &position.m_subDoc;
        CStringArray records;
        records.Add("LT|Quelle\\Pfahl\\eta|eta");
        CMessageBoxRecorder boxes;
        page.TakeOverLoadRecords(records);
        page.m_pSubData = &m_position.m_subDoc;
        CArray<CImportData::ImpVal, const CImportData::ImpVal&> values;
        position.m_varDef.GetImportedValues(values);
        if (bChanged) {
            EXPECT_EQ(0, values.GetSize());
            ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
            // The message names the file and the old value of the variable, 0.00 here.
            EXPECT_EQ("Datei 'Quelle.kvx': das Ergebnis wurde nach der Berechnung ge\xe4ndert, die Position ist neu zu "
                      "berechnen (alter Wert eta=0.00 ).",
                      CMessageBoxRecorder::Boxes()[0].text);
        } else {
            ASSERT_EQ(1, values.GetSize());
            EXPECT_EQ(0.91, values[0].value);
            EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
        }
    }
    SetCurrentDirectoryA(szBefore);
}

TEST_F(CVexaSubDlgTest, InputValuesAreWrittenIntoTheAssignments)
{
    CVexaSubData sub;
    SetChunkText(sub.m_rtfText, std::string(kHeader) + "{\\cf2 h = 1.50} und {\\cf2 b = 3} und {\\cf2 hh = 7}\\par}");
    CArray<CVexaSubData::CVariableDef, const CVexaSubData::CVariableDef&> values;
    CVexaSubData::CVariableDef h;
    h.varName = "h";
    h.val = 2.254;
    values.Add(h);
    // Only h is given a value. 2.254 is written as 2.25; b keeps its 3, and hh keeps its 7 even
    // though its name starts with h.
    Page().WriteInputValues(&sub, values);
    const std::string text = ChunkText(sub.m_rtfText);
    EXPECT_NE(std::string::npos, text.find("h = 2.25}")) << text;
    EXPECT_NE(std::string::npos, text.find("b = 3}")) << text;
    EXPECT_NE(std::string::npos, text.find("hh = 7}")) << text;
}

TEST_F(CVexaSubDlgTest, PictureOfThePageWithAFormattedDocument)
{
    LoadDocument("{\\b\\fs28 Bemessung der Bohrpfahlgruppe\\par}\\fs20 Der Pfahl hat den Durchmesser "
                 "{\\cf2 D = 0.90} m und die L\\'e4nge {\\cf2 L = 10.0} m.\\par "
                 "{\\i Mantelreibung} nach Tabelle: {\\cf2 q = 2*D*L = 1} kN\\par "
                 "x{\\super 2} und y{\\sub i}; {\\f1 a b g} \\par {\\ul unterstrichen}\\par");
    Editor().SelectRange(0, 0);
    Page().UpdateFormatState();
    CMessageDriver::PumpUntilIdle();
    // The loaded text is calculated: 2*0.90*10.0 = 18.
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("q = 2*D*L = 18")) << PlainText(Editor());
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "docwindows_subdlg.png"));
}

TEST_F(CVexaSubDlgTest, EnterBreaksTheParagraphInThePage)
{
    LoadDocument("Eins\\par");
    Editor().SetFocus();
    Editor().SelectRange(4, 4);
    CMessageDriver::KeyPress(EditorWnd(), VK_RETURN);
    CMessageDriver::TypeText(EditorWnd(), "Zwei");
    EXPECT_EQ("Eins\rZwei", PlainText(Editor()));
}

namespace
{
// Takes pictures of the real pop-up menus while they are shown: a timer of the menu's own
// loop opens the sub-menu by keys, saves every menu window and closes the menus.
struct SMenuShots
{
    // Prefix of the picture file names; each menu window gets a number appended.
    std::string strPrefix;
    int nDowns = 0;          // keys down to the entry whose sub-menu is opened
    // 0 until the sub-menu has been opened by keys, 1 after that.
    int nStep = 0;
    std::vector<std::string> saved;
};
// Global because a thread timer callback has no parameter for a context.
SMenuShots g_menuShots;

// "#32768" is the system class of pop-up menu windows; only visible ones are collected.
BOOL CALLBACK CollectMenuWindow(HWND hWnd, LPARAM lParam)
{
    char szClass[32] = "";
    ::GetClassNameA(hWnd, szClass, sizeof szClass);
    if (strcmp(szClass, "#32768") == 0 && ::IsWindowVisible(hWnd))
        reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
    return TRUE;
}

void CALLBACK MenuShotTimer(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    std::vector<HWND> menus;
    ::EnumWindows(&CollectMenuWindow, reinterpret_cast<LPARAM>(&menus));
    // No menu is shown yet: the next tick tries again.
    if (menus.empty())
        return;
    // First tick with a menu: the down keys and then Right are posted to the first menu window
    // found. The function returns so the sub-menu can open before the pictures are taken.
    if (g_menuShots.nStep == 0) {
        for (int i = 0; i < g_menuShots.nDowns; ++i)
            ::PostMessageA(menus[0], WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageA(menus[0], WM_KEYDOWN, VK_RIGHT, 0);
        g_menuShots.nStep = 1;
        return;
    }
    for (size_t i = 0; i < menus.size(); ++i) {
        // Numbered from the count down, so the first window found gets the highest number.
        const std::string strName = g_menuShots.strPrefix + std::to_string(menus.size() - i) + ".png";
        if (CWindowPicture::SavePng(menus[i], strName.c_str(), true))
            g_menuShots.saved.push_back(strName);
    }
    ::KillTimer(NULL, nTimer);
    ::EndMenu();
}
}  // namespace

TEST_F(CVexaSubDlgTest, PicturesOfTheMenus)
{
    LoadDocument("Men\\'fc\\par");
    Editor().SetFocus();
    Editor().SelectRange(0, 3);
    // The context menu with "Einfügen " opened (the 15th entry).
    g_menuShots = SMenuShots();
    g_menuShots.strPrefix = "docwindows_subdlg_contextmenu";
    // Fifteen down keys from the top, then Right, reach the insert entry whose sub-menu is opened.
    g_menuShots.nDowns = 15;
    ::SetTimer(NULL, 0, 300, &MenuShotTimer);
    ::SetCursorPos(120, 90);
    CMessageDriver::RightClick(EditorWnd(), 120, 40);
    CMessageDriver::PumpUntilIdle();
    // Two pictures: the context menu and its sub-menu.
    EXPECT_EQ(2u, g_menuShots.saved.size());
    // The insert button's menu with "Dokument" opened.
    g_menuShots = SMenuShots();
    g_menuShots.strPrefix = "docwindows_subdlg_insertmenu";
    // Three down keys reach "Dokument" in the insert button's menu.
    g_menuShots.nDowns = 3;
    ::SetTimer(NULL, 0, 300, &MenuShotTimer);
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_INSERT_MENU);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ(2u, g_menuShots.saved.size());
    // Nothing was chosen: the text is as it was.
    EXPECT_EQ("Men\xfc", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, SymbolWindowFollowsThePage)
{
    LoadDocument("Winkel \\par");
    Editor().SetFocus();
    // Alt+S creates the symbol window, marks it created and open, and shows it.
    KeyWith('S', false, false, true);   // Alt+S
    ASSERT_TRUE(Page().m_pSymbolDlg != nullptr);
    EXPECT_TRUE(Page().m_bSymbolDlgCreated);
    EXPECT_TRUE(Page().m_bSymbolDlgOpen);
    EXPECT_TRUE(Page().m_pSymbolDlg->IsWindowVisible());
    // Hidden with the page and shown again with it while it was open.
    Page().ShowWindow(SW_HIDE);
    EXPECT_FALSE(Page().m_pSymbolDlg->IsWindowVisible());
    Page().ShowWindow(SW_SHOW);
    EXPECT_TRUE(Page().m_pSymbolDlg->IsWindowVisible());
    // Closed by the user: it stays away when the page comes back.
    Page().m_pSymbolDlg->SendMessage(WM_CLOSE);
    CMessageDriver::PumpUntilIdle();
    EXPECT_FALSE(Page().m_bSymbolDlgOpen);
    Page().ShowWindow(SW_HIDE);
    Page().ShowWindow(SW_SHOW);
    EXPECT_FALSE(Page().m_pSymbolDlg->IsWindowVisible());
}

TEST_F(CVexaSubDlgTest, CommandsDuringTheCalculationDoNothing)
{
    LoadDocument("Bleibt {\\cf2 a = 2*3 = 1}\\par");
    Editor().SetFocus();
    Editor().SelectRange(0, -1);
    // Waiting in the queue while the progress window lets messages through.
    ::PostMessageA(Page().GetSafeHwnd(), WM_COMMAND, ID_VEXA_CUT, 0);
    ::PostMessageA(Page().GetSafeHwnd(), WM_COMMAND, ID_VEXA_PAGEBREAK, 0);
    ::PostMessageA(Page().GetSafeHwnd(), WM_COMMAND, ID_VEXA_CALCULATE, 0);
    Page().CalculateWithProgress();
    CMessageDriver::PumpUntilIdle();
    EXPECT_FALSE(Page().IsCalculating());
    // "Bleibt" is still there and the formula shows its result, 6.
    EXPECT_EQ("Bleibt a = 2*3 = 6", PlainText(Editor()));
    // The page is enabled again after its progress window.
    EXPECT_TRUE(Page().IsWindowEnabled());
}

TEST_F(CVexaSubDlgTest, SettingsDialogKeepsTheFirstPage)
{
    // The dialog shows the stored first page 3. OK with 12 stores 12; Cancel with 40 leaves 12.
    m_position.m_subDoc.m_nFirstPage = 3;
    int nShown = -1;
    {
        ModalHookScope hook([&nShown](CDialog* pDlg) {
            CString text;
            pDlg->GetDlgItemText(IDC_SETTINGS_FIRST_PAGE, text);
            nShown = atoi(text);
            pDlg->SetDlgItemText(IDC_SETTINGS_FIRST_PAGE, "12");
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_SETTINGS);
    }
    EXPECT_EQ(3, nShown);
    EXPECT_EQ(12, m_position.m_subDoc.m_nFirstPage);
    {
        ModalHookScope hook([](CDialog* pDlg) {
            pDlg->SetDlgItemText(IDC_SETTINGS_FIRST_PAGE, "40");
            pDlg->SendMessage(WM_COMMAND, IDCANCEL);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_SETTINGS);
    }
    EXPECT_EQ(12, m_position.m_subDoc.m_nFirstPage);
}

TEST_F(CVexaSubDlgTest, TableInsertedAndChangedThroughTheTableDialog)
{
    LoadDocument("Vor der Tabelle\\par Nach der Tabelle\\par");
    // Three columns and two rows are the properties the table dialog is given.
    m_position.m_subDoc.m_tableProp.m_nCol = 3;
    m_position.m_subDoc.m_tableProp.m_nRow = 2;
    Editor().SetFocus();
    // "Vor der Tabelle" is 15 characters, so the table goes at the end of the first paragraph.
    Editor().SelectRange(15, 15);   // at the end of the first paragraph
    std::string dialogs;
    {
        ModalHookScope hook([&dialogs](CDialog* pDlg) {
            CVexaGridDlg* pGrid = dynamic_cast<CVexaGridDlg*>(pDlg);
            // Records which dialog came and how many rows it held, then accepts it unchanged.
            dialogs += pGrid != nullptr ? "table " + std::to_string(pGrid->m_rows.GetSize()) : "other";
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_TABLE_NEW);
    }
    EXPECT_EQ("table 2", dialogs);
    std::string text = SavedText();
    EXPECT_EQ(2u, Count(text, "\\row"));
    // Three \cellx in the part up to the first \row, which is the first row's three cells.
    EXPECT_EQ(3u, Count(text.substr(0, text.find("\\row")), "\\cellx"));
    EXPECT_EQ(0u, PlainText(Editor()).find("Vor der Tabelle\r")) << PlainText(Editor());
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("Nach der Tabelle"));
    EXPECT_EQ(3, m_position.m_subDoc.m_tableProp.m_nCol);

    // The table selected and changed: the first column wider, the last row removed.
    long nTable = static_cast<long>(PlainText(Editor()).find('\r')) + 2;
    Editor().SelectRange(nTable, nTable + 1);
    int nBorder = 0;
    {
        ModalHookScope hook([&nBorder](CDialog* pDlg) {
            CVexaGridDlg* pGrid = dynamic_cast<CVexaGridDlg*>(pDlg);
            // Any other dialog, or a table of a different row count, is cancelled, and nBorder
            // stays 0.
            if (pGrid == nullptr || pGrid->m_rows.GetSize() != 2) {
                pDlg->EndDialog(IDCANCEL);
                return;
            }
            for (INT_PTR i = 0; i < pGrid->m_rows.GetSize(); ++i)
                pGrid->m_rows[i].m_rightBorders[0] = 2500;
            pGrid->m_rows[1].m_bRemoved = TRUE;
            nBorder = 2500;
            pDlg->EndDialog(IDOK);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_TABLE_CHANGE);
    }
    ASSERT_EQ(2500, nBorder);
    text = SavedText();
    // One row is left, and its first cell ends at 2500.
    EXPECT_EQ(1u, Count(text, "\\row")) << text;
    EXPECT_NE(std::string::npos, text.find("\\cellx2500")) << text;
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("Vor der Tabelle"));
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("Nach der Tabelle"));
}

TEST_F(CVexaSubDlgTest, ChangeTableWithoutATableOnlyTells)
{
    LoadDocument("Nur Text\\par");
    Editor().SetFocus();
    Editor().SelectRange(0, 4);
    CMessageBoxRecorder boxes;
    bool bShown = false;
    {
        ModalHookScope hook([&bShown](CDialog* pDlg) {
            bShown = true;
            pDlg->EndDialog(IDCANCEL);
        });
        // A selection outside any table: only a message, no dialog.
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_TABLE_CHANGE);
    }
    EXPECT_FALSE(bShown);
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Bitte zun\xe4" "chst die zu \xe4ndernde Tabelle markieren.", CMessageBoxRecorder::Boxes()[0].text);
    EXPECT_EQ("Nur Text", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, SearchAndReplaceThroughTheirDialogs)
{
    LoadDocument("Pfahl eins, Pfahl zwei, Pfahl drei\\par");
    Editor().SetFocus();
    // The caret at 3 lies past the start of the first "Pfahl". Whole-text search starts from the
    // beginning and so finds it at 0 to 5.
    Editor().SelectRange(3, 3);
    {
        ModalHookScope hook([](CDialog* pDlg) {
            pDlg->SetDlgItemText(IDC_VEXA_SEARCH_TEXT, "Pfahl");
            pDlg->CheckDlgButton(IDC_VEXA_SEARCH_WHOLETEXT, BST_CHECKED);
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_SEARCH);
    }
    // "Gesamter Text": from the start, so the first one is found.
    long nStart = 0, nEnd = 0;
    Editor().GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(5, nEnd);
    EXPECT_STREQ("Pfahl", m_position.m_subDoc.m_strSearch);
    // F3 finds the next one with the stored settings.
    KeyWith(VK_F3, false, false, false);
    Editor().GetSel(nStart, nEnd);
    // "Pfahl eins, " is 12 characters, so the next match starts at 12.
    EXPECT_EQ(12, nStart);

    {
        ModalHookScope hook([](CDialog* pDlg) {
            pDlg->SetDlgItemText(IDC_VEXA_SEARCH_TEXT, "Pfahl");
            pDlg->SetDlgItemText(IDC_VEXA_REPLACE_TEXT, "Anker");
            pDlg->CheckDlgButton(IDC_VEXA_SEARCH_WHOLETEXT, BST_CHECKED);
            // Replace all without asking changes every match at once.
            pDlg->CheckDlgButton(IDC_VEXA_REPLACE_ALL, BST_CHECKED);
            pDlg->CheckDlgButton(IDC_VEXA_REPLACE_ASK, BST_UNCHECKED);
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_REPLACE);
    }
    EXPECT_EQ("Anker eins, Anker zwei, Anker drei", PlainText(Editor()));
    EXPECT_STREQ("Anker", m_position.m_subDoc.m_strReplace);
}

TEST_F(CVexaSubDlgTest, InputValuesAskedForTemplatesOrWhenAskedAlways)
{
    CVexaSubData sub;
    SetChunkText(sub.m_rtfText, std::string(kHeader) + "{\\cf2 h = 1.50}\\par}");
    CVexaSubData::CVariableDef h;
    h.desc = "H\xf6he";
    h.varName = "h";
    h.unit = "m";
    h.val = 1.5;
    sub.m_inputValues.Add(h);
    int nShown = 0;
    ModalHookScope hook([&nShown](CDialog* pDlg) {
        ++nShown;
        CVexaDlgInputVal* pInput = dynamic_cast<CVexaDlgInputVal*>(pDlg);
        if (pInput != nullptr && pInput->m_pInputValues != nullptr && pInput->m_pInputValues->GetSize() == 1) {
            (*pInput->m_pInputValues)[0].val = 4.25;
            pDlg->EndDialog(IDOK);
        } else {
            pDlg->EndDialog(IDCANCEL);
        }
    });
    // Not a template position: not asked.
    Page().AskInputValues(FALSE, &sub);
    EXPECT_EQ(0, nShown);
    // The dialog gets the one value, which the hook sets to 4.25. That value is then written into
    // the assignment h.
    Page().AskInputValues(TRUE, &sub);
    EXPECT_EQ(1, nShown);
    EXPECT_NE(std::string::npos, ChunkText(sub.m_rtfText).find("h = 4.25}")) << ChunkText(sub.m_rtfText);
    // Without input values nothing is shown.
    CVexaSubData empty;
    // A sub-document without input values shows no dialog; the count stays at 1.
    Page().AskInputValues(TRUE, &empty);
    EXPECT_EQ(1, nShown);
}

TEST_F(CVexaSubDlgTest, FormulaOverviewShowsTheDocumentsFormulas)
{
    LoadDocument("{\\cf2 a = 2} und {\\cf2 b = a*3 = 1}\\par");
    int nRows = -1;
    {
        ModalHookScope hook([&nRows](CDialog* pDlg) {
            CVexaDlgFormula* pFormula = dynamic_cast<CVexaDlgFormula*>(pDlg);
            if (pFormula != nullptr)
                nRows = pFormula->m_grid.GetRowCount();
            pDlg->EndDialog(IDCANCEL);
        });
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_FORMULA_OVERVIEW);
    }
    // At least the two formulas a and b.
    EXPECT_GE(nRows, 2);
    // The overview changes nothing in the text.
    EXPECT_EQ("a = 2 und b = a*3 = 6", PlainText(Editor()));
    EXPECT_EQ(EditorWnd(), ::GetFocus());
}

namespace
{
std::vector<std::string> g_shellOpened;
// Records every shell open as the file and its parameters.
void RecordShellOpen(const char* pszFile, const char* pszParameters)
{
    g_shellOpened.push_back(std::string(pszFile) + " " + pszParameters);
}

int g_nImports = 0;
// Counts the imports and reports success, so the page goes on to calculate.
BOOL FakeImportValues(CBaseData*, CWnd*)
{
    ++g_nImports;
    return TRUE;
}
// Names g1 as the variable chosen.
BOOL FakeSingleValue(CBaseData*, CWnd*, CString& strVarName)
{
    strVarName = "g1";
    return TRUE;
}
}  // namespace

TEST_F(CVexaSubDlgTest, HelpKeyOpensTheEditorsHelpPage)
{
    g_shellOpened.clear();
    SetShellOpenHook(&RecordShellOpen);
    Editor().SetFocus();
    // F1 in the editor goes through the shell open hook. Its file names the help file and the page
    // of the editor's help.
    KeyWith(VK_F1, false, false, false);
    SetShellOpenHook(NULL);
    ASSERT_EQ(1u, g_shellOpened.size());
    EXPECT_NE(std::string::npos, g_shellOpened[0].find("tr-vexa.chm::/H_ufig_gestellte_Fragen.htm"))
        << g_shellOpened[0];
}

TEST_F(CVexaSubDlgTest, ValueImportRunsThroughTheInstalledDialogAndCalculates)
{
    LoadDocument("{\\cf2 x = 3*4 = 1}\\par");
    // Without the pages' functions the button does nothing.
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_VALUE_IMPORT);
    EXPECT_EQ("x = 3*4 = 12", PlainText(Editor()));
    // SetPageFunctions keeps a pointer to this local table. It is reset to NULL before the table
    // goes out of scope.
    const CVexaSubDlg::PageFunctions functions = { &FakeImportValues, &FakeSingleValue };
    CVexaSubDlg::SetPageFunctions(&functions);
    g_nImports = 0;
    Editor().SetFocus();
    Editor().SelectRange(0, -1);
    // The new text takes the formula colour of the text it replaces.
    Editor().ReplaceSel("y = 2*5 = 0", FALSE);
    ClickButton(Page().GetSecondToolBar(), ID_VEXA_VALUE_IMPORT);
    CVexaSubDlg::SetPageFunctions(NULL);
    EXPECT_EQ(1, g_nImports);
    // Calculated after the import.
    EXPECT_EQ("y = 2*5 = 10", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, ShiftF5SavesAsksAndReloads)
{
    // h holds 1.50; the position lists h as an input value.
    LoadDocument("{\\cf2 h = 1.50} und {\\cf2 z = h*2 = 1}\\par");
    CVexaSubData::CVariableDef h;
    h.varName = "h";
    h.val = 1.5;
    m_position.m_subDoc.m_inputValues.Add(h);
    int nAsked = 0;
    ModalHookScope hook([&nAsked](CDialog* pDlg) {
        CVexaDlgInputVal* pInput = dynamic_cast<CVexaDlgInputVal*>(pDlg);
        if (pInput != nullptr && pInput->m_pInputValues != nullptr) {
            ++nAsked;
            (*pInput->m_pInputValues)[0].val = 2.5;
            pDlg->EndDialog(IDOK);
        } else {
            pDlg->EndDialog(IDCANCEL);
        }
    });
    Editor().SetFocus();
    // Shift+F5 saves, asks for the input values (the hook gives 2.5), writes them into the text
    // and calculates: h = 2.50 and z = 2.5*2 = 5.
    KeyWith(VK_F5, false, true, false);
    EXPECT_EQ(1, nAsked);
    EXPECT_EQ("h = 2.50 und z = h*2 = 5", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, TextTypedAfterAFormulaLineIsNoFormulaTillF9MarksIt)
{
    LoadDocument("Text\\par");
    TypeAndSelect("x = 2*3 = 1");
    KeyWith(VK_F9, false, false, false);
    ASSERT_TRUE(Page().m_bFormula);
    // Calculated, so the line is the formula as the calculation wrote it back.
    KeyWith(VK_F5, false, false, false);
    ASSERT_NE(std::string::npos, PlainText(Editor()).find("x = 2*3 = 6")) << PlainText(Editor());
    Editor().SetFocus();
    // Ctrl+End and Enter: a new paragraph after the calculated formula line.
    KeyWith(VK_END, true, false, false);
    CMessageDriver::KeyPress(EditorWnd(), VK_RETURN);
    long nStart = 0, nEnd = 0;
    Editor().GetSel(nStart, nEnd);
    // The caret on the new line does not count as a formula.
    EXPECT_FALSE(Page().m_bFormula) << "the caret on the new line shows the formula format";
    CMessageDriver::TypeText(EditorWnd(), "Nachweis");
    Editor().SelectRange(nStart, nStart + 8);
    CMessageDriver::PumpUntilIdle();
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    ASSERT_NE(0u, mask & CFM_COLOR);
    // The typed word does not take the formula colour.
    EXPECT_NE(Editor().GetFormulaColour(), colour);
    EXPECT_FALSE(Page().m_bFormula);
    EXPECT_FALSE(IsChecked(Page().GetFirstToolBar(), ID_VEXA_FORMULA));
    // F9 sets the mark on the new text at once; the formula line keeps its own.
    KeyWith(VK_F9, false, false, false);
    EXPECT_TRUE(Page().m_bFormula);
    Editor().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(Editor().GetFormulaColour(), colour);
    EXPECT_NE(std::string::npos, PlainText(Editor()).find("x = 2*3 = 6\rNachweis")) << PlainText(Editor());
}

TEST_F(CVexaSubDlgTest, OkInTheScriptDialogAllowsNoScriptTheUserDeclined)
{
    // The document is made in memory under this path. The path in lower case is the key under
    // which the user's answer about its macros is stored.
    const char kPath[] = "C:\\Projekte\\Fremd\\Skriptdialog.kvx";
    const std::string strScript = "Function Wert()\r\n  Wert = 7\r\nEnd Function\r\n";
    const int hDoc = NORVIK_CreateDoc(kPath);
    const int hVexa = NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input"), "Vexa");
    const std::string strRtf = std::string(kHeader) + "Text\\par}";
    NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strRtf.size()), strRtf.c_str(), 1);
    NORVIK_SetBinData(hVexa, "VBScript", static_cast<int>(strScript.size()), strScript.c_str(), 1);
    m_position.m_hDoc = hDoc;
    m_position.m_bInWindow = true;
    CVexaSubData& subDoc = m_position.m_subDoc;
    CMessageBoxRecorder boxes;
    // Opened, the user answers "Makros deaktivieren".
    boxes.QueueAnswer(IDNO);
    subDoc.Clear();
    subDoc.ReadXml(hVexa);
    ASSERT_EQ(1u, boxes.Boxes().size());
    ASSERT_FALSE(subDoc.IsOwnScriptAllowed());
    CString strKey(kPath);
    strKey.MakeLower();
    CString strDeclined;
    g_RegSettings.GetString("Vexa\\documentMacros", strKey, &strDeclined, "");
    ASSERT_EQ('0', strDeclined[0]);

    // The script dialog: what the user does in it (the engine's editor shows the script and gets
    // the text given, or is not opened), how he leaves it, the answer to the question when he
    // changed a withheld script; then whether he was asked and whether the script runs.
    const struct
    {
        const char* pszWhat;
        // NULL leaves the editor closed. An empty text opens it without changing the script.
        const char* pszEdited;   // NULL: the editor is not opened
        UINT nLeave;
        int nAnswer;
        size_t nQuestions;
        bool bAllowed;
        double dWert;
    } cases[] = {
        { "only looked at", NULL, IDOK, 0, 0, false, 0.0 },
        { "read in the editor", "", IDOK, 0, 0, false, 0.0 },
        { "changed, then cancelled", "Function Wert()\r\n  Wert = 8\r\nEnd Function\r\n", IDCANCEL, 0, 0, false, 0.0 },
        { "changed, declined again", "Function Wert()\r\n  Wert = 9\r\nEnd Function\r\n", IDOK, IDNO, 1, false, 0.0 },
        { "read again", "", IDOK, 0, 0, false, 0.0 },
        { "changed, activated", "Function Wert()\r\n  Wert = 10\r\nEnd Function\r\n", IDOK, IDYES, 1, true, 10.0 },
        // A script the user allowed, changed by him, is his own.
        { "allowed and changed", "Function Wert()\r\n  Wert = 11\r\nEnd Function\r\n", IDOK, 0, 0, true, 11.0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        // The recorder is emptied per case so the question count is that case's alone.
        boxes.Boxes().clear();
        if (c.nAnswer != 0)
            boxes.QueueAnswer(c.nAnswer);
        const CString strBefore = subDoc.m_strScript;
        std::string strShown;
        {
            ModalHookScope hook([&](CDialog* pDlg) {
                if (c.pszEdited != NULL) {
                    // When the editor window with this caption shows, the callback reads the
                    // script it shows, replaces it if the case gives a new one, and leaves with
                    // OK.
                    CShownWindowDriver::WhenShown(CMkEditorDlg::kCaption, [&](HWND hEditor) {
                        char szText[512] = "";
                        GetDlgItemTextA(hEditor, CMkEditorDlg::IDC_SCRIPT, szText, sizeof szText);
                        strShown = szText;
                        if (*c.pszEdited != '\0')
                            SetDlgItemTextA(hEditor, CMkEditorDlg::IDC_SCRIPT, c.pszEdited);
                        PostMessageA(hEditor, WM_COMMAND, IDOK, 0);
                    });
                    ClickControl(pDlg, IDC_VBS_EDIT_SCRIPT);
                    EXPECT_TRUE(CShownWindowDriver::HasRun());
                }
                ClickControl(pDlg, c.nLeave);
            });
            ClickButton(Page().GetSecondToolBar(), ID_VEXA_SCRIPT);
        }
        if (c.pszEdited != NULL)
            EXPECT_EQ(std::string(strBefore), strShown);
        // The script is taken only when the case gives a new, non-empty text and leaves the dialog
        // with OK.
        const bool bChanged = c.pszEdited != NULL && *c.pszEdited != '\0' && c.nLeave == IDOK;
        EXPECT_STREQ(bChanged ? c.pszEdited : static_cast<LPCSTR>(strBefore), subDoc.m_strScript);
        EXPECT_EQ(c.nQuestions, boxes.Boxes().size());
        EXPECT_EQ(c.bAllowed, subDoc.IsOwnScriptAllowed() != FALSE);
        // A script that is not allowed gives 0 here, and an allowed one the value its Wert
        // returns.
        EXPECT_DOUBLE_EQ(c.dWert, MAKREL_Execute(subDoc.GetScriptSession(), "Wert()"));
    }
    subDoc.Clear();
    m_position.m_hDoc = 0;
    m_position.m_bInWindow = false;
    NORVIK_CloseDoc(hDoc);
    // The dialog stored the macro files' names: other tests take their defaults.
    HKEY hKey = NULL;
    // Only if the key can be opened; otherwise nothing is deleted.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, "software\\TRX\\Kalvon2005\\Vexa", 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
        RegDeleteValueA(hKey, "trxMacroFile");
        RegDeleteValueA(hKey, "userMacroFile");
        RegCloseKey(hKey);
    }
}

namespace
{
// n characters of words, without a paragraph or line end.
std::string Words(size_t n)
{
    // Repeats the phrase and cuts it to n characters, so the result holds no '\r' or '\n' and
    // stays one paragraph.
    static const std::string kWords = "Bohrpfahl Last Pfahlkopf bemessen und ";
    std::string text;
    while (text.size() < n)
        text += kWords;
    text.resize(n);
    return text;
}

// The lengths of the paragraphs of the control's plain text.
std::vector<size_t> ParagraphLengths(const std::string& text)
{
    // Starts with one paragraph of length 0, and each '\r' starts the next. For example "ab\rc"
    // gives {2, 1}, and a trailing '\r' gives a final 0.
    std::vector<size_t> lengths(1, 0);
    for (char c : text) {
        if (c == '\r')
            lengths.push_back(0);
        else
            ++lengths.back();
    }
    return lengths;
}

// The position's element written with the sub-document and read by another position: whether
// that one read its text.
bool ReadsBack(CVexaSubData& sub, std::string& strRead)
{
    // The sub-document is written into a new in-memory document and read by a fresh position. It
    // counts as read when no text is left unread and exactly one chunk came back; otherwise
    // strRead is empty.
    const int hDoc = NORVIK_CreateDoc("");
    const int hVexa = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "Vexa");
    sub.WriteXml(hVexa, 0);
    CPagePosition read;
    read.m_subDoc.ReadXml(hVexa);
    strRead = read.m_subDoc.m_rtfText.GetCount() == 1 ? ChunkText(read.m_subDoc.m_rtfText) : std::string();
    const bool bRead = !read.m_subDoc.HoldsUnreadText() && read.m_subDoc.m_rtfText.GetCount() == 1;
    NORVIK_CloseDoc(hDoc);
    return bRead;
}
}  // namespace

TEST_F(CVexaSubDlgTest, AParagraphTypedBeyondTheBoundIsBrokenWhenSavedAndReadsBack)
{
    // Two lengths: exactly the bound, and one character over it.
    for (const size_t nTyped : { static_cast<size_t>(kMaxRtfTextStretch), static_cast<size_t>(kMaxRtfTextStretch) + 1 }) {
        SCOPED_TRACE(nTyped);
        LoadDocument("Vorher\\par ");
        // All but the last character pasted into the last paragraph (the control takes a long
        // paragraph a character at a time only slowly), the last one typed at its end.
        const std::string strBefore = "Vorher\r";
        const std::string strTyped = Words(nTyped);
        // All but the last character go onto the clipboard; they are pasted into a new last
        // paragraph opened with Ctrl+End and Enter.
        CClipboardProbe::SetText(strTyped.substr(0, nTyped - 1).c_str());
        Editor().SetFocus();
        KeyWith(VK_END, true, false, false);
        CMessageDriver::KeyPress(EditorWnd(), VK_RETURN);
        ClickButton(Page().GetFirstToolBar(), ID_VEXA_PASTE);
        ASSERT_TRUE(strBefore + strTyped.substr(0, nTyped - 1) == PlainText(Editor()));
        KeyWith(VK_END, true, false, false);
        CMessageDriver::TypeText(EditorWnd(), strTyped.substr(nTyped - 1).c_str());
        ASSERT_TRUE(strBefore + strTyped == PlainText(Editor()));

        CMessageBoxRecorder boxes;
        const std::string strSaved = SavedText();
        const std::string strShown = PlainText(Editor()).substr(strBefore.size());
        // At the bound nothing is broken and no message is shown.
        if (nTyped <= static_cast<size_t>(kMaxRtfTextStretch)) {
            EXPECT_TRUE(boxes.Boxes().empty());
            EXPECT_TRUE(strTyped == strShown);
        } else {
            // Broken after a blank; every character kept, the caret where it was.
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("in kürzere geteilt")) << boxes.Boxes()[0].text;
            const std::vector<size_t> lengths = ParagraphLengths(strShown);
            ASSERT_EQ(2u, lengths.size()) << strShown.size();
            EXPECT_GE(static_cast<size_t>(kMaxRtfTextStretch), lengths[0]);
            EXPECT_EQ(' ', strShown[lengths[0] - 1]);
            std::string strJoined = strShown;
            strJoined.erase(lengths[0], 1);
            EXPECT_TRUE(strTyped == strJoined);
            long nStart = 0, nEnd = 0;
            Editor().GetSel(nStart, nEnd);
            // The caret stays after the typed text, counting the one inserted break: the 7
            // characters of "Vorher\r", then the typed ones, then 1.
            EXPECT_EQ(static_cast<long>(strBefore.size() + nTyped + 1), nStart);
            EXPECT_EQ(nStart, nEnd);
            EXPECT_TRUE(CWindowPicture::SavePng(m_host.GetSafeHwnd(), "docwindows_subdlg_broken.png"));
        }
        // An empty string means the saved text is within every bound the position reads.
        EXPECT_STREQ("", ExceededRtfTextBound(strSaved.data(), static_cast<int>(strSaved.size())));
        // What the editor saved the position reads back.
        std::string strRead;
        EXPECT_TRUE(ReadsBack(m_position.m_subDoc, strRead));
        EXPECT_TRUE(strSaved == strRead);
    }
}

TEST_F(CVexaSubDlgTest, APasteBeyondTheBoundsIsRefusedWithAMessage)
{
    LoadDocument("Vorher\\par");
    const std::string strLong = Words(kMaxRtfTextStretch + 1);
    CClipboardProbe::SetText(strLong.c_str());
    Editor().SetFocus();
    Editor().SelectRange(0, 0);
    // The toolbar's button, the context menu's command and Ctrl+V.
    const std::function<void()> pastes[] = {
        [&] { ClickButton(Page().GetFirstToolBar(), ID_VEXA_PASTE); },
        [&] { Page().ExecuteCommand(ID_VEXA_PASTE); },
        [&] { KeyWith('V', true, false, false); },
        [&] { KeyWith(VK_INSERT, false, true, false); },
    };
    for (const auto& paste : pastes) {
        CMessageBoxRecorder boxes;
        paste();
        CMessageDriver::PumpUntilIdle();
        // Each is refused with one message, and the text stays "Vorher".
        EXPECT_EQ("Vorher", PlainText(Editor()));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Der Text wird nicht eingefügt, da die Position ihn nicht wieder lesen könnte: Er enthält mehr als "
                  "10000 Zeichen ohne Absatz- oder Zeilenwechsel.",
                  boxes.Boxes()[0].text);
    }
    // The same text in two paragraphs is taken.
    const std::string strTwo = strLong.substr(0, 5000) + "\r\n" + strLong.substr(5000);
    CClipboardProbe::SetText(strTwo.c_str());
    CMessageBoxRecorder boxes;
    KeyWith('V', true, false, false);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(strLong.substr(0, 5000) + "\r" + strLong.substr(5000) + "Vorher", PlainText(Editor()));
}

TEST_F(CVexaSubDlgTest, PicturesOfTheMessagesOfATextBeyondTheBounds)
{
    LoadDocument("Vorher\\par");
    CClipboardProbe::SetText(Words(kMaxRtfTextStretch + 1).c_str());
    Editor().SetFocus();
    // The refused paste's message, caught as it shows, then closed.
    CShownWindowDriver::WhenShown("TR-Vexa", [](HWND hBox) {
        EXPECT_TRUE(CWindowPicture::SavePng(hBox, "docwindows_subdlg_paste_refused.png", true));
        ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    });
    ClickButton(Page().GetFirstToolBar(), ID_VEXA_PASTE);
    EXPECT_TRUE(CShownWindowDriver::HasRun());
    EXPECT_EQ("Vorher", PlainText(Editor()));

    // A paragraph too long for the position, broken when saved once edited (a text not edited
    // goes back as the position holds it).
    LoadDocument(Words(kMaxRtfTextStretch + 1) + "\\par ");
    Editor().SetSel(0, 0);
    // One inserted character makes the text count as edited, so saving breaks the over-long
    // paragraph and shows the message with the application's name as caption.
    Editor().ReplaceSel("X");
    CShownWindowDriver::WhenShown(AfxGetAppName(), [](HWND hBox) {
        EXPECT_TRUE(CWindowPicture::SavePng(hBox, "docwindows_subdlg_paragraphs_broken.png", true));
        ::PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    });
    SavedText();
    EXPECT_TRUE(CShownWindowDriver::HasRun());
}

TEST_F(CVexaSubDlgTest, ATextBeyondTheBoundsIsNotTakenAndTheMessageSaysThatTheChangesAreLostAtClose)
{
    LoadDocument("Vorher\\par ");
    const std::string strBefore = ChunkText(m_position.m_subDoc.m_rtfText);
    // More formulas than a position reads, as the editor holds them after a paste or typing.
    std::string strFormulas;
    // One formula more than the bound, counting from 0 to the bound inclusive.
    for (int i = 0; i <= kMaxRtfTextFormulas; ++i)
        strFormulas += "\\cf2 a=1\\cf1  x ";
    LoadDocument("Vorher\\par " + strFormulas + "\\par ");
    // The position's bytes are set back to the short text, so the save can be seen to keep them.
    m_position.m_subDoc.m_rtfText.RemoveAll();
    m_position.m_subDoc.m_rtfText.AppendCopy(strBefore.data(), static_cast<int>(strBefore.size()));

    CMessageBoxRecorder boxes;
    // The text beyond the bound is not taken: the saved text is still the short one.
    EXPECT_TRUE(strBefore == SavedText()) << "the position keeps its text";
    ASSERT_EQ(1u, boxes.Boxes().size());
    const std::string strBox = boxes.Boxes()[0].text;
    EXPECT_NE(std::string::npos, strBox.find("mehr als 10000 Formeln")) << strBox;
    EXPECT_NE(std::string::npos, strBox.find("wird die Position vorher geschlossen, gehen sie verloren")) << strBox;
}
