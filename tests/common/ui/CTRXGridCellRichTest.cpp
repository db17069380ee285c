// Rich-text cells: the mark-up, the RTF document, streaming it in pieces, a window that does
// not paint without end, and a picture of a grid with every kind of cell.
#include "CTRXGridCellRich.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGridCellButton.h"
#include "CGridCellCheck.h"
#include "CGridCellCombo.h"
#include "CGridCtrl.h"
#include "CGridTestOwner.h"
#include "CMessageDriver.h"
#include "CountingGrid.h"
#include "CTRXGridCellRadio.h"
#include "CWindowPicture.h"
#include "LimitedRun.h"
#include "RtfPictureTexts.h"

namespace {

// Comparing std::string values makes EXPECT_EQ compare contents rather than pointers.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

}  // namespace

TEST(CTRXGridCellRichTest, ConvertsTheMarkupInOrder)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // Tracing "x\super 2\super0 m": \super becomes "\super \fs20", and \super0 becomes
    // "\nosupersub\fs16". \symbol and \symbol0 become \f2 and \f0, and the colour names become
    // \cf5, \cf6, \cf7, \cf3, \cf4 and \cf1. Text without mark-up and empty text pass unchanged.
    const Case kCases[] = {
        { "coh\\sub k", "coh\\sub \\fs20k" },
        { "\\symbol g", "\\f2 g" },
        { "\\symbol j\\symbol0\\sub k", "\\f2 j\\f0\\sub \\fs20k" },
        { "x\\super 2\\super0 m", "x\\super \\fs202\\nosupersub\\fs16 m" },
        { "a\\sub0b", "a\\nosupersub\\fs0b" },
        { "\\greek a\\greek0, \\times T\\times0, \\arial A\\arial0", "\\f2 a\\f0, \\f3 T\\f0, \\f1 A\\f0" },
        { "\\default x\\default0\\defaultfont y\\defaultfont0", "\\f0 x\\f0\\f0 y\\f0" },
        { "\\defaultsize z", "\\fs16 z" },
        { "\\cfred r\\cfgreen g\\cfblue b\\cfblack k\\cfwhite w\\cfdefault", "\\cf5 r\\cf6 g\\cf7 b\\cf3 k\\cf4 w\\cf1" },
        { "ohne Auszeichnung äöü", "ohne Auszeichnung äöü" },
        { "", "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, Str(CTRXGridCellRich::ConvertMarkup(c.text)));
    }
}

TEST(CTRXGridCellRichTest, SymbolFontLettersBecomeGreekLetters)
{
    struct Case
    {
        const char* rtf;
        const char* expected;
    };
    const Case kCases[] = {
        { "\\f2 g", "\\f2 \\u947?" },
        { "\\f2 j\\f0\\sub \\fs20k", "\\f2 \\u966?\\f0\\sub \\fs20k" },
        { "\\f2 D\\fs20 1", "\\f2 \\u916?\\fs20 1" },
        { "\\f20 g", "\\f20 g" },
        { "\\f2\\'e4\\\\x", "\\f2\\'e4\\\\\\u958?" },
        { "g \\f3 g", "g \\f3 g" },
        { "\\f2\\'a3 1\\f0\\'a3", "\\f2\\u8804? 1\\f0\\'a3" },
        { "\\f2\\'b", "\\f2\\'b" },
        { "", "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(c.expected, Str(CTRXGridCellRich::SymbolRunsToUnicode(c.rtf)));
    }
}

TEST(CTRXGridCellRichTest, DocumentCarriesFontsColoursAndAlignment)
{
    // The cell belongs to a grid without a window. With DT_CENTER the paragraph gets \qc; the text
    // colour is colour 1 and the white background colour 2.
    CGridCtrl grid;
    CTRXGridCellRich cell;
    cell.SetGrid(&grid);
    cell.SetText("\\symbol g");
    cell.SetFormat(DT_CENTER);
    cell.SetTextColor(RGB(1, 2, 3));
    const std::string document = Str(cell.BuildRichText(cell.GetText()));
    EXPECT_EQ(0u, document.find("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2"
                                "{\\*\\panose 02020603050405020304}Tahoma;}"))
        << "no grid window, no face name: Tahoma";
    EXPECT_NE(std::string::npos, document.find("{\\colortbl;\\red1\\green2\\blue3;\\red255\\green255\\blue255;"))
        << "text colour, then white for the default background";
    EXPECT_NE(std::string::npos, document.find("\\plain\\f0\\fs16\\cf1\\cb2\\qc \\f2 \\u947?\\par }"));
    // The Greek letters come from a text font that has them: under Wine the Symbol font is
    // missing (its name finds Marlett) and Tahoma has no Greek.
    EXPECT_NE(std::string::npos, document.find("{\\f2\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial;}"));
    EXPECT_EQ(std::string::npos, document.find("Symbol")) << document;
    EXPECT_EQ("\\symbol g", Str(cell.GetText())) << "the cell keeps its mark-up";

    // Changing format and background rebuilds the document: \qr, and the new background in the
    // colour table.
    cell.SetFormat(DT_RIGHT);
    cell.SetBackColor(RGB(10, 20, 30));
    const std::string right = Str(cell.BuildRichText("x"));
    EXPECT_NE(std::string::npos, right.find(";\\red10\\green20\\blue30;"));
    EXPECT_NE(std::string::npos, right.find("\\qr x\\par }"));
}

TEST(CTRXGridCellRichTest, StreamsLongTextsInPieces)
{
    // The text has 102 characters. The first call copies 64 and leaves 38, the second copies those
    // 38 so that 'c' lands at index 37, and the third reports 0 bytes, which ends the stream. A
    // return of 0 means no error.
    CString remaining(std::string(100, 'a').c_str());
    remaining += "bc";
    BYTE buffer[64];
    LONG nGot = -1;
    // The cookie is the CString's address, and each call removes what it copied from the front of
    // it.
    EXPECT_EQ(0u, CTRXGridCellRich::StreamInCallback(reinterpret_cast<DWORD_PTR>(&remaining), buffer, 64, &nGot));
    EXPECT_EQ(64, nGot);
    EXPECT_EQ(38, remaining.GetLength());
    EXPECT_EQ(0u, CTRXGridCellRich::StreamInCallback(reinterpret_cast<DWORD_PTR>(&remaining), buffer, 64, &nGot));
    EXPECT_EQ(38, nGot) << "the last piece is shorter";
    EXPECT_EQ('c', buffer[37]);
    EXPECT_EQ(0u, CTRXGridCellRich::StreamInCallback(reinterpret_cast<DWORD_PTR>(&remaining), buffer, 64, &nGot));
    EXPECT_EQ(0, nGot) << "then nothing is left";
}

TEST(CTRXGridCellRichTest, WindowIsReusedSoThatPaintingComesToRest)
{
    CGridTestOwner owner;
    // CCountingGrid counts paints in m_nPaints, so a repaint loop shows up as a growing count.
    CCountingGrid<CGridCtrl> grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 300, 120), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.SetRowCount(3);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    ASSERT_TRUE(grid.SetCellClass(0, 1, RUNTIME_CLASS(CTRXGridCellRich)));
    ASSERT_TRUE(grid.SetCellClass(0, 2, RUNTIME_CLASS(CTRXGridCellRich)));
    grid.SetItemText(0, 1, "coh\\sub k");
    grid.SetItemText(0, 2, "\\symbol g\\symbol0 [kN/m³]");
    grid.RedrawWindow();
    // After 100 ms of pumping the painting should have settled; 300 ms more must add no paint.
    CMessageDriver::PumpFor(100);
    const int nSettled = grid.m_nPaints;
    CMessageDriver::PumpFor(300);
    EXPECT_EQ(nSettled, grid.m_nPaints) << "no paint without end";

    CTRXGridCellRich* pCell = static_cast<CTRXGridCellRich*>(grid.GetCell(0, 1));
    ASSERT_NE(nullptr, pCell->GetRichEdit());
    // The window handle is kept so the redraw below can show whether the cell reused its window or
    // made a new one.
    const HWND hWindow = pCell->GetRichEdit()->m_hWnd;
    grid.RedrawWindow();
    CMessageDriver::PumpFor(100);
    EXPECT_EQ(hWindow, pCell->GetRichEdit()->m_hWnd) << "same text and place: same window";
    char szText[64] = {};
    ::GetWindowTextA(hWindow, szText, sizeof(szText));
    // The window shows the text without the mark-up words, while the grid keeps the mark-up.
    EXPECT_STREQ("cohk", szText) << "the mark-up became formatting";
    EXPECT_EQ("coh\\sub k", Str(grid.GetItemText(0, 1))) << "however often the cell was drawn";

    // The click at 5,5 inside the rich window must leave the focus cell at -1,-1, as a click on a
    // fixed cell does.
    CMessageDriver::Click(hWindow, 5, 5);
    EXPECT_EQ(CCellID(-1, -1), grid.GetFocusCell()) << "a click on the window is a click on the fixed cell";
    // DestroyRichWindow both clears the pointer and destroys the window.
    pCell->DestroyRichWindow();
    EXPECT_EQ(nullptr, pCell->GetRichEdit());
    EXPECT_FALSE(::IsWindow(hWindow));
}

TEST(CTRXGridCellRichTest, PictureOfEveryKindOfCell)
{
    CGridTestOwner owner(520, 200);
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 520, 200), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.SetRowCount(6);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    const char* const headings[] = { "Art", "Wert", "Einheit", "Bemerkung" };
    for (int c = 0; c < 4; ++c)
        grid.SetItemText(0, c, headings[c]);
    grid.SetCellClass(0, 1, RUNTIME_CLASS(CTRXGridCellRich));
    grid.SetItemText(0, 1, "\\symbol g\\symbol0\\sub k");
    grid.SetCellClass(0, 2, RUNTIME_CLASS(CTRXGridCellRich));
    grid.SetItemText(0, 2, "coh\\sub k");

    grid.SetItemText(1, 0, "Text");
    grid.SetItemText(1, 1, "Geschiebemergel, steif");
    grid.SetItemText(2, 0, "Kontrollkästchen");
    grid.SetCellClass(2, 1, RUNTIME_CLASS(CGridCellCheck));
    grid.SetItemState(2, 1, CGridCellBase::StateReadOnly);
    static_cast<CGridCellCheck*>(grid.GetCell(2, 1))->SetCheck(TRUE);
    grid.SetItemText(3, 0, "Auswahl");
    grid.SetCellClass(3, 1, RUNTIME_CLASS(CGridCellCombo));
    grid.SetItemText(3, 1, "Kies");
    grid.SetItemText(4, 0, "Schaltfläche");
    grid.SetCellClass(4, 1, RUNTIME_CLASS(CGridCellButton));
    grid.SetItemText(4, 1, "Übernehmen…");
    grid.SetItemState(4, 1, CGridCellBase::StateReadOnly);
    grid.SetItemFormat(4, 1, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    grid.SetItemText(5, 0, "Optionsfeld");
    grid.SetCellClass(5, 1, RUNTIME_CLASS(CTRXGridCellRadio));
    grid.SetItemState(5, 1, CGridCellBase::StateReadOnly);
    static_cast<CTRXGridCellRadio*>(grid.GetCell(5, 1))->SetCheck(TRUE);
    grid.SetItemText(1, 2, "kN/m³");
    grid.SetItemText(1, 3, "Schicht 1");
    grid.SizeColumnsToContents();
    // The rows get a height of 24 after the columns are sized to their contents, and the last
    // column is stretched to the grid's width.
    for (int r = 0; r < 6; ++r)
        grid.SetRowHeight(r, 24);
    grid.StretchLastColumn();
    grid.RedrawWindow();
    CMessageDriver::PumpFor(150);
    EXPECT_TRUE(CWindowPicture::SavePng(owner.m_hWnd, "grid_cells.png"));
}

namespace {

// A grid whose rich-text heading shows the pictures between two texts, drawn; what its window
// shows. A cell's text is one line: the pictures stand in it one after the other, each in a
// group of its own (one outside every group would hide the rest of the line).
std::string ShownInACell(const std::vector<std::string>& pictures)
{
    // Each picture is wrapped in a group of its own and followed by a blank.
    std::string strPictures;
    for (const std::string& strPicture : pictures)
        strPictures += "{" + strPicture + "} ";
    CGridTestOwner owner;
    CGridCtrl grid;
    // On failure an empty string is returned, so the callers' search for "nach dem Bild" fails.
    if (!grid.Create(CRect(0, 0, 300, 120), &owner, 100, WS_CHILD | WS_VISIBLE))
        return std::string();
    grid.SetRowCount(2);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetCellClass(0, 1, RUNTIME_CLASS(CTRXGridCellRich));
    grid.SetItemText(0, 1, ("Vor dem Bild " + strPictures + "nach dem Bild").c_str());
    grid.RedrawWindow();
    CMessageDriver::PumpFor(100);
    const CRichEditCtrl* pEdit = static_cast<CTRXGridCellRich*>(grid.GetCell(0, 1))->GetRichEdit();
    if (pEdit == nullptr)
        return std::string();
    // The buffer has room for the terminator and is then cut to the number of characters
    // GetWindowTextA copied, so no NUL is left in the string.
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(pEdit->m_hWnd)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(pEdit->m_hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Run by HostilePicturesCostACellNoMoreThanPicturesOfOnePixel in processes of their own.
TEST(CTRXGridCellRichTest, DISABLED_HostilePicturesInACell)
{
    std::vector<std::string> pictures;
    for (const SRtfHostilePicture& hostile : RtfHostilePictureTexts())
        pictures.push_back(hostile.strGroup);
    EXPECT_NE(std::string::npos, ShownInACell(pictures).find("nach dem Bild"));
}

TEST(CTRXGridCellRichTest, DISABLED_PicturesOfOnePixelInACell)
{
    // Taking as many one-pixel PNGs as there are hostile pictures makes the two runs differ only
    // in the pictures' content.
    const std::vector<std::string> pictures(RtfHostilePictureTexts().size(), RtfPngPicture(1, 1));
    EXPECT_NE(std::string::npos, ShownInACell(pictures).find("nach dem Bild"));
}

TEST(CTRXGridCellRichTest, HostilePicturesCostACellNoMoreThanPicturesOfOnePixel)
{
    // A cell's text comes from a catalogue: it is prepared as a document is.
    const SLimitedRun measure = RunTestLimited("CTRXGridCellRichTest.DISABLED_PicturesOfOnePixelInACell", kLimitedRunMegabytes, 300);
    // The one-pixel run must succeed on its own, otherwise the cost comparison would mean nothing.
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    EXPECT_TRUE(CostsNoMoreThan(RunTestLimited("CTRXGridCellRichTest.DISABLED_HostilePicturesInACell", kLimitedRunMegabytes, 300), measure));
}

// Dialogs name their font "MS Shell Dlg", which only the font mapper resolves: the rich text
// names the face it stands for, which has the Greek letters.
TEST(CTRXGridCellRichTest, TheDialogFontsLogicalNameBecomesTahoma)
{
    // The grid gets a font named "MS Shell Dlg" through WM_SETFONT. BuildRichText takes its face
    // from the grid's font, and the document must name Tahoma instead of the logical name.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 200, 100, NULL, 0));
    CGridCtrl grid;
    ASSERT_TRUE(grid.Create(CRect(0, 0, 150, 80), &parent, 1, WS_CHILD));
    // A height of -11 asks for a character height of 11 pixels.
    const HFONT hFont = ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
    grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    CTRXGridCellRich cell;
    cell.SetGrid(&grid);
    const std::string document = Str(cell.BuildRichText("\\symbol g"));
    EXPECT_NE(std::string::npos, document.find("}Tahoma;}")) << document;
    EXPECT_EQ(std::string::npos, document.find("MS Shell Dlg")) << document;
    grid.DestroyWindow();
    // The font is deleted only after the windows that were given it are gone.
    parent.DestroyWindow();
    ::DeleteObject(hFont);
}

