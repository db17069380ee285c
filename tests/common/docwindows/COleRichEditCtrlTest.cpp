// The rich-edit control of the document editor on a real window: RTF in and out of the whole
// text and the selection, formats, tables, search and replace, zoom, keys, the free template,
// and text that is not well formed.
#include <gtest/gtest.h>

#include <tom.h>

#include <functional>
#include <string>
#include <vector>

#include "CClipboardProbe.h"
#include "CFileException.h"
#include "CHeldKeys.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CRichEditProbe.h"
#include "CWindowPicture.h"
#include "DocWindowsTestResource.h"
#include "DocWindowsTestSupport.h"
#include "IExRichEditOleCallback.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "RtfPreparation.h"
#include "RichEditPlaces.h"
#include "SystemFolders.h"

namespace
{
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;\\red200\\green0\\blue0;}\\f0\\fs20 ";

std::string Table(const char* pszA, const char* pszB, const char* pszC, const char* pszD)
{
    return std::string("\\trowd\\trgaph28\\cellx2000\\cellx4500\\pard\\intbl ") + pszA + "\\cell " + pszB
           + "\\cell\\row\\trowd\\trgaph28\\cellx2000\\cellx4500\\pard\\intbl " + pszC + "\\cell " + pszD
           + "\\cell\\row\\pard ";
}

typedef CEditorTest<COleRichEditCtrl> COleRichEditCtrlTest;

int CountOf(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}
}

TEST_F(COleRichEditCtrlTest, StreamsOutOneZeroTerminatedChunk)
{
    CRtfStreamBuffer buffer;
    buffer.AppendCopy("alt", 3);
    buffer.AppendCopy("er Text", 7);
    Ctrl().StreamOut(buffer, FALSE);
    ASSERT_EQ(1, buffer.GetCount());
    const std::string rtf = ChunkText(buffer);
    EXPECT_EQ(0, rtf.find("{\\rtf1"));
    EXPECT_EQ('}', rtf[rtf.find_last_not_of("\r\n")]);
    EXPECT_EQ(strlen(buffer.GetChunk(0)), static_cast<size_t>(buffer.GetChunkSize(0)));
    // The free template's default format: Arial 10 pt, not bold.
    EXPECT_NE(std::string::npos, rtf.find("Arial"));
    EXPECT_EQ(std::string::npos, rtf.find("\\b "));
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, TRUE);
    EXPECT_STREQ("Arial", face);
    EXPECT_EQ(200, height);
    EXPECT_EQ(0u, effects & CFE_BOLD);
}

TEST_F(COleRichEditCtrlTest, BuffersWithoutOneChunkLoadTheTemplate)
{
    Load(std::string(kHeader) + "Vorher\\par}");
    ASSERT_EQ("Vorher", PlainText(Ctrl()));
    CRtfStreamBuffer two;
    two.AppendCopy(kHeader, static_cast<int>(strlen(kHeader)));
    two.AppendCopy("X\\par}", 6);
    Ctrl().StreamIn(two, FALSE);
    EXPECT_EQ("", PlainText(Ctrl()));
    Load(std::string(kHeader) + "Vorher\\par}");
    CRtfStreamBuffer empty;
    Ctrl().StreamIn(empty, FALSE);
    EXPECT_EQ("", PlainText(Ctrl()));
}

TEST_F(COleRichEditCtrlTest, RoundTripsKeepTextFormatsColoursAndTables)
{
    const std::string documents[] = {
        std::string(kHeader) + "Normal {\\b fett} {\\i kursiv} {\\ul unter} {\\cf2 a = 2} {\\cf3 rot}\\par"
            "\\qr rechts\\par\\pard\\qc Mitte\\par\\pard {\\f1 a}b\\par}",
        std::string(kHeader) + "Vor\\par " + Table("A", "B", "C", "{\\b D}") + "Nach\\par}",
        std::string(kHeader) + Table("1", "2", "3", "4") + Table("x", "y", "z", "w") + "\\par}",
        std::string(kHeader) + "Umlaute \\'e4\\'f6\\'fc\\'df \\'b0 \\'b2\\par}",
    };
    for (const std::string& document : documents) {
        SCOPED_TRACE(document);
        const std::string first = RoundTrip(Ctrl(), document);
        const std::string text = PlainText(Ctrl());
        const std::string second = RoundTrip(Ctrl(), first);
        EXPECT_EQ(first, second);
        EXPECT_EQ(text, PlainText(Ctrl()));
    }
    // The tables stay tables, with their cells and borders.
    RoundTrip(Ctrl(), RoundTrip(Ctrl(), documents[1]));
    EXPECT_EQ("Vor\r\r\nA\tB\t\r\n\r\nC\tD\t\r\nNach", PlainText(Ctrl()));
    EXPECT_TRUE(Ctrl().IsInTable(5));
    CRtfTableRowArray rows;
    ASSERT_EQ(2, ParseTableRows(Out().c_str(), rows));
    EXPECT_EQ(4500, rows[1].m_rightBorders[1]);
    const std::string out = Out();
    EXPECT_NE(std::string::npos, out.find("\\b"));
    EXPECT_EQ(2, CountOf(out, "\\intbl"));
    // Colours and formats survive.
    const std::string formatted = RoundTrip(Ctrl(), RoundTrip(Ctrl(), documents[0]));
    EXPECT_NE(std::string::npos, formatted.find("\\red7\\green13\\blue255"));
    EXPECT_NE(std::string::npos, formatted.find("\\red200\\green0\\blue0"));
    EXPECT_NE(std::string::npos, formatted.find("\\i"));
    EXPECT_NE(std::string::npos, formatted.find("\\ul"));
    EXPECT_NE(std::string::npos, formatted.find("\\qr"));
}

TEST_F(COleRichEditCtrlTest, SelectionStreamsInAndOut)
{
    Load(std::string(kHeader) + "eins {\\b zwei} drei\\par}");
    Ctrl().SelectRange(5, 9);
    CRtfStreamBuffer part;
    Ctrl().StreamOut(part, TRUE);
    ASSERT_EQ(1, part.GetCount());
    EXPECT_NE(std::string::npos, ChunkText(part).find("zwei"));
    EXPECT_EQ(std::string::npos, ChunkText(part).find("eins"));
    Ctrl().SelectRange(0, 4);
    Ctrl().StreamIn(part, TRUE);
    EXPECT_EQ("zwei zwei drei", PlainText(Ctrl()));
    Ctrl().SelectRange(0, 4);
    EXPECT_NE(std::string::npos, Out(TRUE).find("\\b"));

    // Part of a table: whole rows (here the whole table) are streamed out and stay selected.
    Load(std::string(kHeader) + "Vor\\par " + Table("A", "B", "C", "D") + "Nach\\par}");
    Ctrl().SelectRange(6, 7);
    CRtfTableRowArray rows;
    ASSERT_EQ(2, ParseTableRows(Out(TRUE).c_str(), rows));
    EXPECT_EQ(2, rows[1].m_nCells);
    long start = 0, end = 0;
    Ctrl().HasSelection(start, end);
    EXPECT_EQ("\r\nA\tB\t\r\n\r\nC\tD\t\r\n", std::string(Ctrl().GetTextRange(start, end)));
    // Streamed back over the selection, the table is there once.
    CRtfStreamBuffer table;
    Ctrl().StreamOut(table, TRUE);
    Ctrl().StreamIn(table, TRUE);
    EXPECT_EQ("Vor\r\r\nA\tB\t\r\n\r\nC\tD\t\r\nNach", PlainText(Ctrl()));
}

TEST_F(COleRichEditCtrlTest, InsertsTablesAtTheCaret)
{
    const int widths[] = { 1500, 1500 };
    CStringArray texts;
    texts.Add("a");
    texts.Add("b");
    const struct
    {
        long nCaret;
        const char* pszText;
    } cases[] = {
        { 0, "\r\na\tb\t\r\nabcdef" },
        { 3, "abc\r\r\na\tb\t\r\ndef" },
        { 6, "abcdef\r\r\na\tb\t\r\n" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCaret);
        Load(std::string(kHeader) + "abcdef\\par}");
        Ctrl().SelectRange(c.nCaret, c.nCaret);
        EXPECT_TRUE(Ctrl().InsertTable(1, 2, widths, texts));
        EXPECT_EQ(c.pszText, PlainText(Ctrl()));
        // What was inserted streams out and back as the same table.
        CRtfTableRowArray rows;
        const std::string out = Out();
        ASSERT_EQ(1, ParseTableRows(out.c_str(), rows));
        EXPECT_EQ(3000, rows[0].m_rightBorders[1]);
        RoundTrip(Ctrl(), out);
        EXPECT_EQ(c.pszText, PlainText(Ctrl()));
    }

    // Inside a table: refused with a message, nothing changes.
    CMessageBoxRecorder boxes;
    Ctrl().SelectRange(0, 0);
    Load(std::string(kHeader) + Table("A", "B", "C", "D") + "\\par}");
    const std::string before = PlainText(Ctrl());
    Ctrl().SelectRange(3, 3);
    EXPECT_FALSE(Ctrl().InsertTable(1, 2, widths, texts));
    EXPECT_EQ(before, PlainText(Ctrl()));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("TR-Vexa", boxes.Boxes()[0].caption);
    EXPECT_EQ(std::string::npos, Out().find("nest"));
}

TEST_F(COleRichEditCtrlTest, FindsWithCaseWordsAndDirection)
{
    CMessageBoxRecorder boxes;
    Load(std::string(kHeader) + "Pfahl pfahlkopf PFAHL\\par " + Table("pfahl", "x", "y", "Pfahl") + "\\par}");
    long start = 0, end = 0;
    const struct
    {
        long nCaret;
        BOOL bCase, bWord, bDown;
        long nFound;   // -1: not found
    } cases[] = {
        { 0, FALSE, FALSE, TRUE, 0 },  { 1, FALSE, FALSE, TRUE, 6 },  { 1, TRUE, FALSE, TRUE, -2 },
        { 1, FALSE, TRUE, TRUE, 16 },  { 17, FALSE, TRUE, TRUE, -3 }, { 21, FALSE, FALSE, FALSE, 16 },
        { 6, TRUE, TRUE, FALSE, 0 },   { 0, TRUE, FALSE, FALSE, -1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nCaret);
        Ctrl().SelectRange(c.nCaret, c.nCaret);
        const BOOL bFound = Ctrl().FindNextText("Pfahl", c.bCase, c.bWord, c.bDown, TRUE);
        if (c.nFound == -1) {
            EXPECT_FALSE(bFound);
            continue;
        }
        ASSERT_TRUE(bFound);
        Ctrl().HasSelection(start, end);
        EXPECT_EQ(5, end - start);
        const std::string found(Ctrl().GetTextRange(start, end));
        EXPECT_EQ(0, _stricmp("Pfahl", found.c_str()));
        if (c.nFound >= 0)
            EXPECT_EQ(c.nFound, start);
        else if (c.nFound == -2)
            EXPECT_EQ("Pfahl", found);   // the one in the table
        else
            EXPECT_TRUE(Ctrl().IsInTable(start));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    Ctrl().SelectRange(0, 0);
    EXPECT_FALSE(Ctrl().FindNextText("Bohrpfahl", FALSE, FALSE, TRUE, FALSE));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Suchtext nicht gefunden!", boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONINFORMATION), boxes.Boxes()[0].type & MB_ICONMASK);
}

TEST_F(COleRichEditCtrlTest, ReplacesOverTables)
{
    CMessageBoxRecorder boxes;
    Load(std::string(kHeader) + "kN und kN\\par " + Table("kN", "x", "kNm", "kN") + "kN\\par}");
    Ctrl().SelectRange(0, 0);
    Ctrl().ReplaceText("kN", "MN", TRUE, TRUE, TRUE, FALSE, TRUE);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ("MN und MN\r\r\nMN\tx\t\r\n\r\nkNm\tMN\t\r\nMN", PlainText(Ctrl()));
    // The table is still a table.
    CRtfTableRowArray rows;
    EXPECT_EQ(2, ParseTableRows(Out().c_str(), rows));

    // Upwards, a replacement that holds the text is not replaced again.
    Ctrl().SelectRange(-1, -1);
    Ctrl().ReplaceText("MN", "MNMN", TRUE, FALSE, FALSE, FALSE, TRUE);
    EXPECT_EQ(2, CountOf(PlainText(Ctrl()).substr(0, 14), "MNMN"));

    // Asking: No leaves one, Yes replaces the next, Cancel stops.
    Load(std::string(kHeader) + "a a a a\\par}");
    Ctrl().SelectRange(0, 0);
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    boxes.QueueAnswer(IDCANCEL);
    Ctrl().ReplaceText("a", "b", FALSE, FALSE, TRUE, TRUE, TRUE);
    EXPECT_EQ("a b a a", PlainText(Ctrl()));
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("Diesen Text ersetzen?", boxes.Boxes()[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION), boxes.Boxes()[0].type);

    // All with asking ends with the message; one without finding says so too.
    boxes.Boxes().clear();
    Ctrl().SelectRange(0, 0);
    Ctrl().ReplaceText("b", "c", FALSE, FALSE, TRUE, TRUE, TRUE);
    EXPECT_EQ("a c a a", PlainText(Ctrl()));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("Suchtext nicht gefunden!", boxes.Boxes()[1].text);
    Ctrl().ReplaceText("zz", "c", FALSE, FALSE, TRUE, FALSE, FALSE);
    EXPECT_EQ(3u, boxes.Boxes().size());
}

TEST_F(COleRichEditCtrlTest, ZoomPercent)
{
    EXPECT_EQ(100, Ctrl().GetZoomPercent());   // no ratio set: 0/0
    Ctrl().SendMessage(EM_SETZOOM, 3, 2);
    EXPECT_EQ(150, Ctrl().GetZoomPercent());
    Ctrl().SetZoomPercent(75);
    EXPECT_EQ(75, Ctrl().GetZoomPercent());
    Ctrl().SendMessage(EM_SETZOOM, 2, 3);
    EXPECT_EQ(67, Ctrl().GetZoomPercent());
    Ctrl().SetZoomPercent(0);
    EXPECT_EQ(100, Ctrl().GetZoomPercent());
}

TEST_F(COleRichEditCtrlTest, TabAndFormattingKeys)
{
    Load(std::string(kHeader) + "ab {\\b cd} ef\\par}");
    Ctrl().SelectRange(1, 2);
    MSG tab = { Ctrl().GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0 };
    EXPECT_TRUE(Ctrl().PreTranslateMessage(&tab));
    EXPECT_EQ("a\t cd ef", PlainText(Ctrl()));

    // In a table cell Tab goes to the next cell and leaves the text as it is.
    Load(std::string(kHeader) + "Vor\\par " + Table("A", "B", "C", "D") + "Nach\\par}");
    const std::string strTable = PlainText(Ctrl());
    auto at = [&](const char* pszLetter) {
        for (long i = 0; i < 40; ++i)
            if (std::string(Ctrl().GetTextRange(i, i + 1)) == pszLetter)
                return i;
        return -1L;
    };
    const struct { const char* pszFrom; const char* pszTo; } moves[] = { { "A", "B" }, { "B", "C" } };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.pszFrom);
        Ctrl().SelectRange(at(move.pszFrom) + 1, at(move.pszFrom) + 1);
        MSG cellTab = { Ctrl().GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0 };
        EXPECT_TRUE(Ctrl().PreTranslateMessage(&cellTab));
        EXPECT_EQ(strTable, PlainText(Ctrl()));
        long nStart = 0, nEnd = 0;
        Ctrl().GetSel(nStart, nEnd);
        EXPECT_EQ(at(move.pszTo), nStart) << "in the next cell";
        EXPECT_TRUE(Ctrl().IsInTable(nStart));
    }
    Load(std::string(kHeader) + "a\\tab  {\\b cd} ef\\par}");
    EXPECT_EQ("a\t cd ef", PlainText(Ctrl()));

    const struct
    {
        WPARAM nChar;
        DWORD nEffect;
    } keys[] = { { 6, CFE_BOLD }, { 11, CFE_ITALIC }, { 21, CFE_UNDERLINE } };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.nChar);
        Ctrl().SelectRange(3, 5);   // "cd", bold only
        const bool bBefore = key.nEffect == CFE_BOLD;
        MSG msg = { Ctrl().GetSafeHwnd(), WM_CHAR, key.nChar, 0 };
        EXPECT_TRUE(Ctrl().PreTranslateMessage(&msg));
        DWORD mask = 0, effects = 0;
        COLORREF colour = 0, back = 0;
        CString face;
        LONG height = 0;
        Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        EXPECT_EQ(!bBefore, (effects & key.nEffect) != 0);
        EXPECT_TRUE(Ctrl().PreTranslateMessage(&msg));
        Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
        EXPECT_EQ(bBefore, (effects & key.nEffect) != 0);
    }
    MSG other = { Ctrl().GetSafeHwnd(), WM_CHAR, 'x', 0 };
    EXPECT_FALSE(Ctrl().PreTranslateMessage(&other));
}

TEST_F(COleRichEditCtrlTest, ParagraphStylesAndFormats)
{
    Load(std::string(kHeader) + "Titel der Seite\\par Text\\par}");
    Ctrl().SelectRange(2, 4);
    Ctrl().SetParagraphStyle(2);
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Ctrl().SelectRange(0, 15);
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_TRUE((mask & CFM_BOLD) && (effects & CFE_BOLD));
    Ctrl().SelectRange(16, 20);
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(0u, effects & CFE_BOLD);
    Ctrl().SelectRange(3, 3);
    Ctrl().SetParagraphStyle(1);
    Ctrl().SelectRange(0, 15);
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_TRUE((mask & CFM_BOLD) && !(effects & CFE_BOLD));

    // Colour, size, face, alignment and indent of the selection.
    Ctrl().SelectRange(0, 5);
    Ctrl().SetTextColour(RGB(7, 13, 255), FALSE);
    Ctrl().SetTextHeight(320, FALSE);
    Ctrl().SetAlignment(PFA_CENTER);
    Ctrl().SetIndent(567, 0);
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, FALSE);
    EXPECT_EQ(RGB(7, 13, 255), colour);
    EXPECT_EQ(320, height);
    const SParaAt para = ParaFormatAt(Ctrl(), 2);
    EXPECT_EQ(PFA_CENTER, para.alignment);
    EXPECT_EQ(567, para.startIndent);
    const std::string out = Out();
    EXPECT_NE(std::string::npos, out.find("\\red7\\green13\\blue255"));
    EXPECT_NE(std::string::npos, out.find("\\fs32"));
    EXPECT_NE(std::string::npos, out.find("\\qc"));
}

TEST_F(COleRichEditCtrlTest, SymbolCharactersStreamOut)
{
    Load(std::string(kHeader) + "d = 16\\par}");
    Ctrl().SelectRange(0, 1);
    Ctrl().InsertSymbolChar(198);
    Ctrl().SelectRange(2, 2);
    Ctrl().InsertSymbolChar('g');
    const std::string out = Out();
    EXPECT_NE(std::string::npos, out.find("\\fcharset2 Symbol;"));
    EXPECT_NE(std::string::npos, out.find("\\'c6"));
    EXPECT_NE(std::string::npos, out.find(" = 16\\par"));
    // Read back, the characters are the same.
    const std::string again = RoundTrip(Ctrl(), out);
    EXPECT_EQ(out, again);
}

TEST_F(COleRichEditCtrlTest, BadInputKeepsTheControlWorking)
{
    std::string deep = std::string(kHeader);
    for (int i = 0; i < 500; ++i)
        deep += "{\\i ";
    deep += "tief";
    for (int i = 0; i < 500; ++i)
        deep += "}";
    deep += "\\par}";
    std::string wide = std::string(kHeader) + "\\trowd";
    for (int i = 1; i <= 300; ++i)
        wide += "\\cellx" + std::to_string(i * 30);
    wide += "\\pard\\intbl ";
    for (int i = 1; i <= 300; ++i)
        wide += std::to_string(i) + "\\cell ";
    wide += "\\row\\par Danach\\par}";
    std::string huge = kHeader;
    while (huge.size() < 12 * 1024 * 1024)
        huge += "Eine lange Zeile mit {\\b fettem} Text und \\'e4\\'f6\\'fc.\\par\r\n";
    huge += "Ende\\par}";
    const struct
    {
        const char* pszName;
        std::string rtf;
        const char* pszKept;   // text that must be there afterwards
    } cases[] = {
        { "deeply nested", deep, "tief" },
        { "truncated", std::string(kHeader) + "Abgeschn{\\b itten", "Abgeschnitten" },
        { "unbalanced", std::string(kHeader) + "a}}}}b\\par}", "a" },
        { "row followed by a paragraph", std::string(kHeader) + Table("A", "B", "C", "D").substr(0, 120) + "\\par x\\par}",
          "A" },
        { "row followed by text", std::string(kHeader) + "\\trowd\\cellx1000\\pard\\intbl A\\cell\\row x\\par Y\\par}", "Y" },
        { "three hundred columns", wide, "Danach" },
        { "legacy plain text", "Bohrpfahl L\xe4nge 12 m\r\nZeile 2", "Bohrpfahl L\xe4nge" },
        { "huge", huge, "Ende" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Load(c.rtf);
        EXPECT_NE(std::string::npos, PlainText(Ctrl()).find(c.pszKept));
        const std::string out = Out();
        EXPECT_EQ(0, out.find("{\\rtf1"));
        // Still working: text typed now comes out.
        Ctrl().SelectRange(0, 0);
        Ctrl().ReplaceSelRtf("Neu ");
        EXPECT_EQ(0, PlainText(Ctrl()).find("Neu "));
    }
}

TEST_F(COleRichEditCtrlTest, ALongDocumentIsReplacedWithItsSettings)
{
    std::string longDoc = kHeader;
    for (int i = 0; i < 130; ++i)
        longDoc += "Eine Zeile Text, die den Abschnitt f\\'fcllt, damit das Dokument lang wird und Tabellen hat.\\par "
                   "Noch eine Zeile Text mit {\\b fettem} Text, Formeln {\\cf2 a = 1} und so weiter bis zum Ende.\\par "
                   + Table("1", "2", "3", "4");
    longDoc += "Ende\\par}";
    Load(longDoc);
    ASSERT_GT(Ctrl().GetTextLength(), 20000);
    const UINT nID = static_cast<UINT>(Ctrl().GetDlgCtrlID());
    Ctrl().SetZoomPercent(125);
    Ctrl().SetFocus();
    Load(std::string(kHeader) + "Kurz\\par}");
    EXPECT_EQ("Kurz", PlainText(Ctrl()));
    EXPECT_EQ(nID, static_cast<UINT>(Ctrl().GetDlgCtrlID()));
    EXPECT_EQ(m_host.m_parent.GetSafeHwnd(), ::GetParent(Ctrl().GetSafeHwnd()));
    EXPECT_EQ(125, Ctrl().GetZoomPercent());
    EXPECT_EQ(static_cast<DWORD>(ENM_SELCHANGE | ENM_KEYEVENTS), Ctrl().GetEventMask());
    EXPECT_EQ(Ctrl().GetSafeHwnd(), ::GetFocus());
    DWORD mask = 0, effects = 0;
    COLORREF colour = 0, back = 0;
    CString face;
    LONG height = 0;
    Ctrl().GetCharFormat(mask, effects, colour, back, face, height, TRUE);
    EXPECT_STREQ("Arial", face);
    // The new window keeps the OLE callback and works as before.
    Load(longDoc);
    Load(std::string(kHeader) + Table("x", "y", "z", "w") + "\\par}");
    CRtfTableRowArray rows;
    EXPECT_EQ(2, ParseTableRows(Out().c_str(), rows));
}

TEST_F(COleRichEditCtrlTest, TablesOfTheSelectionAreChanged)
{
    Load(std::string(kHeader) + "Vor\\par " + Table("1", "zwei", "3", "{\\b vier}") + "Nach\\par}");
    const std::string text = PlainText(Ctrl());
    Ctrl().SelectRange(7, 7);
    CArray<int> oldRight, newRight;
    oldRight.Add(2000);
    oldRight.Add(4500);
    newRight.Add(2500);
    newRight.Add(5000);
    Ctrl().ChangeTableColumnWidths(oldRight, newRight);
    EXPECT_EQ(text, PlainText(Ctrl()));
    CRtfTableRowArray rows;
    ASSERT_EQ(2, ParseTableRows(Out().c_str(), rows));
    EXPECT_EQ(2500, rows[0].m_rightBorders[0]);
    EXPECT_EQ(5000, rows[1].m_rightBorders[1]);

    // A border moved onto another's old value moves once: 2500 -> 5000 and 5000 -> 7000
    // leave the first border at 5000, not at 7000.
    Ctrl().SelectRange(7, 7);
    oldRight.RemoveAll();
    newRight.RemoveAll();
    oldRight.Add(2500);
    oldRight.Add(5000);
    newRight.Add(5000);
    newRight.Add(7000);
    Ctrl().ChangeTableColumnWidths(oldRight, newRight);
    EXPECT_EQ(text, PlainText(Ctrl()));
    ASSERT_EQ(2, ParseTableRows(Out().c_str(), rows));
    for (INT_PTR r = 0; r < rows.GetSize(); ++r) {
        ASSERT_EQ(2, rows[r].m_rightBorders.GetSize());
        EXPECT_EQ(5000, rows[r].m_rightBorders[0]) << r;
        EXPECT_EQ(7000, rows[r].m_rightBorders[1]) << r;
    }

    // Rows written again in the editor's own form: the same table, the text outside unchanged.
    Ctrl().SelectRange(7, 7);
    Ctrl().NormalizeSelectedTable();
    EXPECT_EQ(text, PlainText(Ctrl()));
    ASSERT_EQ(2, ParseTableRows(Out().c_str(), rows));
    EXPECT_EQ(7000, rows[1].m_rightBorders[1]);
    EXPECT_NE(std::string::npos, Out().find("\\b"));
}

TEST_F(COleRichEditCtrlTest, LoadsRtfResources)
{
    EXPECT_GT(Ctrl().LoadRtfResource(IDR_DOCWINDOWS_TEST_RTF, "RTF"), 0);
    EXPECT_EQ("Aus der Ressource", PlainText(Ctrl()));
    EXPECT_EQ(0, Ctrl().LoadRtfResource(IDR_DOCWINDOWS_TEST_RTF + 1, "RTF"));
}

TEST(COleRichEditCtrlCallbackTest, GivesSubStoragesAndLivesByItsCount)
{
    COleRichEditCtrl::IExRichEditOleCallback* pCallback = new COleRichEditCtrl::IExRichEditOleCallback;
    EXPECT_EQ(1u, pCallback->AddRef());
    IUnknown* pUnknown = nullptr;
    EXPECT_EQ(S_OK, pCallback->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&pUnknown)));
    EXPECT_EQ(static_cast<IUnknown*>(pCallback), pUnknown);
    void* pOther = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, pCallback->QueryInterface(IID_IDataObject, &pOther));
    EXPECT_EQ(nullptr, pOther);
    IStorage* pFirst = nullptr;
    IStorage* pSecond = nullptr;
    ASSERT_EQ(S_OK, pCallback->GetNewStorage(&pFirst));
    ASSERT_EQ(S_OK, pCallback->GetNewStorage(&pSecond));
    EXPECT_EQ(2, pCallback->GetStorageCount());
    STATSTG stat = {};
    ASSERT_EQ(S_OK, pSecond->Stat(&stat, STATFLAG_DEFAULT));
    EXPECT_STREQ(L"REOLEStorage2", stat.pwcsName);
    CoTaskMemFree(stat.pwcsName);
    pFirst->Release();
    pSecond->Release();
    EXPECT_EQ(E_NOTIMPL, pCallback->GetClipboardData(nullptr, 0, nullptr));
    HMENU hMenu = reinterpret_cast<HMENU>(1);
    EXPECT_EQ(S_OK, pCallback->GetContextMenu(0, nullptr, nullptr, &hMenu));
    EXPECT_EQ(nullptr, hMenu);
    // No in-place activation: both out pointers are cleared, never left as they came.
    IOleInPlaceFrame* pFrame = reinterpret_cast<IOleInPlaceFrame*>(1);
    IOleInPlaceUIWindow* pDoc = reinterpret_cast<IOleInPlaceUIWindow*>(1);
    OLEINPLACEFRAMEINFO info = {};
    info.cb = sizeof info;
    EXPECT_EQ(E_NOTIMPL, pCallback->GetInPlaceContext(&pFrame, &pDoc, &info));
    EXPECT_EQ(nullptr, pFrame);
    EXPECT_EQ(nullptr, pDoc);
    EXPECT_EQ(E_NOTIMPL, pCallback->GetInPlaceContext(nullptr, nullptr, nullptr));
    EXPECT_EQ(1u, pUnknown->Release());
    EXPECT_EQ(0u, pCallback->Release());
}

TEST_F(COleRichEditCtrlTest, MissingTemplateRaisesTheFileError)
{
    const std::string strTemplate = InstallDir() + "\\Vorlagen\\Freie Textvorlage.rtf";
    const std::string strAside = strTemplate + ".weg";
    ASSERT_TRUE(MoveFileA(strTemplate.c_str(), strAside.c_str()));
    bool bRaised = false;
    try {
        Ctrl().LoadFreeTemplate();
    } catch (CFileException* e) {
        bRaised = true;
        e->Delete();
    }
    ASSERT_TRUE(MoveFileA(strAside.c_str(), strTemplate.c_str()));
    EXPECT_TRUE(bRaised);
    // The settings before the file stay.
    EXPECT_EQ(static_cast<DWORD>(ENM_SELCHANGE | ENM_KEYEVENTS), Ctrl().GetEventMask());
}

namespace
{
// A window whose message WM_APP loads the free text template into the control, as a page does
// while it initialises.
class CTemplateLoader : public CWnd
{
public:
    COleRichEditCtrl* m_pCtrl = nullptr;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_APP) {
            CRtfStreamBuffer none;
            m_pCtrl->StreamIn(none, FALSE);
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
}

TEST_F(COleRichEditCtrlTest, MissingTemplateIsReportedAtTheWindowProcedure)
{
    CMessageBoxRecorder boxes;
    CTemplateLoader loader;
    loader.m_pCtrl = &Ctrl();
    ASSERT_TRUE(loader.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(1, loader.SendMessage(WM_APP));
    EXPECT_TRUE(boxes.Boxes().empty());

    const std::string strTemplate = InstallDir() + "\\Vorlagen\\Freie Textvorlage.rtf";
    const std::string strAside = strTemplate + ".weg";
    ASSERT_TRUE(MoveFileA(strTemplate.c_str(), strAside.c_str()));
    const LRESULT nResult = loader.SendMessage(WM_APP);
    ASSERT_TRUE(MoveFileA(strAside.c_str(), strTemplate.c_str()));
    EXPECT_EQ(0, nResult);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes.Boxes()[0].type & MB_ICONMASK);
    loader.DestroyWindow();
    // The control goes on working.
    Load(std::string(kHeader) + "weiter\\par}");
    EXPECT_EQ("weiter", PlainText(Ctrl()));
}

// What this control does differently from what the editor was written for; each fact is worked
// around above, and a change of the control shows here first.
TEST_F(COleRichEditCtrlTest, FactsOfTheControl)
{
    Load(std::string(kHeader) + "Pfahl pfahl\\par " + Table("A", "B", "C", "D") + "\\par}");
    // Stream-out without our marks: rows without "\\intbl".
    std::string raw;
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&raw), 0,
                      [](DWORD_PTR cookie, LPBYTE p, LONG n, LONG* pn) -> DWORD {
                          reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<char*>(p), static_cast<size_t>(n));
                          *pn = n;
                          return 0;
                      } };
    Ctrl().SendMessage(EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&es));
    EXPECT_NE(std::string::npos, raw.find("\\trowd"));
    EXPECT_NE(std::string::npos, raw.find("\\generator Wine"));
    EXPECT_EQ(0, CountOf(raw, "\\intbl"));

    // The ANSI search fails on this class, the wide one works.
    FINDTEXTEXA fa = { { 0, -1 }, "pfahl", { 0, 0 } };
    EXPECT_EQ(-1, Ctrl().SendMessage(EM_FINDTEXTEX, FR_DOWN, reinterpret_cast<LPARAM>(&fa)));
    FINDTEXTEXW fw = { { 0, -1 }, L"pfahl", { 0, 0 } };
    EXPECT_EQ(0, ::SendMessageW(Ctrl().GetSafeHwnd(), EM_FINDTEXTEXW, FR_DOWN, reinterpret_cast<LPARAM>(&fw)));

    // The text object model neither finds text nor sets paragraph styles.
    IRichEditOle* pOle = nullptr;
    Ctrl().SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pOle));
    ASSERT_NE(nullptr, pOle);
    static const GUID kIIDTextDocument = { 0x8CC497C0, 0xA1DF, 0x11CE, { 0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D } };
    ITextDocument* pDoc = nullptr;
    ASSERT_EQ(S_OK, pOle->QueryInterface(kIIDTextDocument, reinterpret_cast<void**>(&pDoc)));
    ITextRange* pRange = nullptr;
    ASSERT_EQ(S_OK, pDoc->Range(0, 0, &pRange));
    BSTR text = SysAllocString(L"pfahl");
    long nFound = 0;
    EXPECT_EQ(E_NOTIMPL, pRange->FindText(text, tomForward, 0, &nFound));
    SysFreeString(text);
    ITextPara* pPara = nullptr;
    ASSERT_EQ(S_OK, pRange->GetPara(&pPara));
    EXPECT_EQ(E_NOTIMPL, pPara->SetStyle(-2));
    pPara->Release();
    pRange->Release();
    pDoc->Release();
    pOle->Release();

    // Paragraph styles do not survive a round trip.
    Ctrl().SelectRange(0, 0);
    PARAFORMAT2 pf = {};
    pf.cbSize = sizeof pf;
    pf.dwMask = PFM_STYLE;
    pf.sStyle = -3;
    Ctrl().SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    RoundTrip(Ctrl(), Out());
    Ctrl().SelectRange(0, 0);
    pf.sStyle = 0;
    Ctrl().SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
    EXPECT_NE(-3, pf.sStyle);

    // Pictures are kept.
    Load(std::string(kHeader) + "Bild {\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 "
         "010009000003220000000000040000000000}\\par}");
    EXPECT_NE(std::string::npos, Out().find("\\pict"));
}

TEST_F(COleRichEditCtrlTest, PictureOfADocumentWithATable)
{
    Load(std::string(kHeader) + "{\\b\\fs28 Bohrpfahl P1}\\par Durchmesser {\\f1 \\'c6} = 0,90 m, L\\'e4nge {\\cf2 L = 12,0} m\\par"
         "{\\i Bemessung nach DIN 1054}\\par " + Table("Lastfall", "N [kN]", "G", "1250,0") + "\\pard\\qr rechtsb\\'fcndig\\par}");
    Ctrl().SelectRange(0, 0);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_richedit.png"));
}

namespace
{
// What a control shows, in Unicode: a replacement character the control took for text shows.
std::wstring ShownText(HWND hWnd)
{
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hWnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hWnd, &text[0], static_cast<int>(text.size()))));
    return text;
}

// What a bare control of the same kind shows of the RTF as it is.
std::wstring ShownByABareControl(CRichEditProbe& bare, const std::string& rtf)
{
    bare.LoadRtf(rtf);
    return ShownText(bare.Window());
}
}

TEST_F(COleRichEditCtrlTest, PreparedTextsKeepEveryCharacterThroughTheControlAndBack)
{
    const std::string strPicture = "{\\pict\\wmetafile8\\picw100\\pich100\\picwgoal567\\pichgoal567 "
                                   "010009000003220000000000050000000000050000000b0200000000030000000000}";
    const struct
    {
        const char* pszName;
        std::string strBody;
        const wchar_t* pszShown;   // what shows, or null: what a bare control shows of the text as it is
        const wchar_t* pszInEditor = nullptr;   // what the editor shows, or null: the same
        std::string strKept = std::string();    // a group the editor gives back as it is
    } cases[] = {
        { "unicode at a group's end", "{\\b \\u8364}{\\b ?x}", L"\x20ac?x" },
        { "unicode with replacement", "{\\b \\u8364?}{\\b ?x}", L"\x20ac?x" },
        { "unicode after text", "{\\b a\\u8364}{\\b 5}{\\b 6}", L"a\x20ac" L"56" },
        { "replacement as hex", "{\\b \\u8364\\'80}{\\b \\'e4}", L"\x20ac\xe4" },
        { "two replacement characters", "\\uc2{\\b \\u8364?}{\\b ab}", L"\x20ac" L"ab" },
        { "no replacement", "\\uc0{\\b \\u8364}{\\b ?x}", L"\x20ac?x" },
        { "replacement in the next group", "{\\i \\u252}{\\i u}{\\i ber}", L"\xfc" L"uber" },
        { "nested groups", "{\\b a{\\i \\u8364}}{\\b ?}{\\b b}", L"a\x20ac?b" },
        { "hex escapes", "{\\b \\'e4}{\\b \\'f6}{\\b \\'fc\\'df}", L"\xe4\xf6\xfc\xdf" },
        { "control symbols", "{\\b a\\~}{\\b b\\-c}{\\b \\{\\}\\\\}", nullptr },
        // The control leaves a field out; the editor shows it as a picture (a blank in the text)
        // and gives it back.
        { "field", "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\b \\u8364}{\\b ?}}}{\\b ?}", nullptr, L" ?",
          "{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt {\\b \\u8364}{\\b ?}}}" },
        { "picture", "{\\b \\u8364}" + strPicture + "{\\b ?}", nullptr, nullptr, strPicture },
    };
    CRichEditProbe bare;
    ASSERT_TRUE(bare.IsValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string rtf = std::string(kHeader) + c.strBody + "\\par}";
        const std::wstring shown = ShownByABareControl(bare, rtf);
        if (c.pszShown != nullptr) {
            EXPECT_EQ(c.pszShown, shown);
        }
        // Prepared, in a bare control.
        const std::string prepared = PrepareRtfForControl(rtf.c_str(), static_cast<int>(rtf.size()));
        EXPECT_EQ(shown, ShownByABareControl(bare, prepared)) << prepared;
        // In the editor, out into the position and in again.
        const std::wstring inEditor = c.pszInEditor != nullptr ? std::wstring(c.pszInEditor) : shown;
        Load(rtf);
        EXPECT_EQ(inEditor, ShownText(Ctrl().GetSafeHwnd()));
        const std::string stored = Out();
        Load(stored);
        EXPECT_EQ(inEditor, ShownText(Ctrl().GetSafeHwnd())) << stored;
        if (!c.strKept.empty()) {
            EXPECT_NE(std::string::npos, stored.find(c.strKept)) << stored;
        }
    }
}

namespace
{
// Text around a group: what the control must keep of the text after it.
std::string AroundGroup(const std::string& strGroup)
{
    return std::string(kHeader) + "Vor dem Bild " + strGroup + " nach dem Bild\\par Schluss\\par}";
}

// Puts the RTF on the clipboard as the format "Rich Text Format".
void SetClipboardRtf(const std::string& rtf)
{
    ASSERT_TRUE(::OpenClipboard(NULL));
    ::EmptyClipboard();
    ::SetClipboardData(::RegisterClipboardFormatA("Rich Text Format"), CClipboardProbe::GlobalBytes(rtf.c_str(), rtf.size() + 1));
    ::CloseClipboard();
}
}

TEST_F(COleRichEditCtrlTest, GroupsTheControlLosesComeBackAsTheyWere)
{
    // Wine's control leaves out most pictures, fields and footnotes, gives metafiles back as
    // others and ends its text before a device-independent bitmap: they go through it as
    // pictures that hold them.
    for (const SRtfLostGroupText& lost : RtfLostGroupTexts()) {
        SCOPED_TRACE(lost.pszName);
        Load(AroundGroup(lost.strGroup));
        EXPECT_EQ(1, Ctrl().GetObjectCount());
        const std::string stored = Out();
        EXPECT_EQ(1, CountOf(stored, lost.strGroup)) << stored.substr(0, 600);
        EXPECT_NE(std::string::npos, stored.find("nach dem Bild"));
        EXPECT_NE(std::string::npos, stored.find("Schluss"));
        // Again, and inside a table's cell.
        Load(stored);
        EXPECT_EQ(stored, Out());
        Load(std::string(kHeader) + "\\trowd\\cellx4000\\pard\\intbl Zelle " + lost.strGroup + " danach\\cell\\row\\pard Ende\\par}");
        const std::string inCell = Out();
        EXPECT_EQ(1, CountOf(inCell, lost.strGroup));
        EXPECT_NE(std::string::npos, inCell.find("danach"));
        EXPECT_NE(std::string::npos, inCell.find("Ende"));
    }
}

TEST_F(COleRichEditCtrlTest, DeletingAPictureWithItsKeysIsUndoneAndRedoneWithThem)
{
    // A word typed, then the picture deleted with Delete at the caret before it: Ctrl+Z puts
    // the picture back where it stood, Ctrl+Y deletes it again; typing after the undo leaves
    // nothing to redo.
    const std::string strPng = RtfPngPicture(16, 16);
    Load(AroundGroup(strPng));
    EXPECT_FALSE(Ctrl().CanUndo());
    Ctrl().SelectRange(0, 0);
    CMessageDriver::TypeText(Ctrl().GetSafeHwnd(), "Neu ");
    const std::string strTyped = PlainText(Ctrl());
    Ctrl().SelectRange(17, 17);
    CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), VK_DELETE);
    EXPECT_EQ(0, Ctrl().GetObjectCount());
    EXPECT_EQ(0, CountOf(Out(), strPng));
    EXPECT_TRUE(Ctrl().CanUndo());
    {
        CHeldKeys ctrl(false, true);
        CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), 'Z');
    }
    EXPECT_EQ(1, Ctrl().GetObjectCount());
    EXPECT_EQ(1, CountOf(Out(), strPng));
    EXPECT_EQ(strTyped, PlainText(Ctrl()));
    {
        CHeldKeys ctrl(false, true);
        CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), 'Y');
    }
    EXPECT_EQ(0, Ctrl().GetObjectCount());
    {
        CHeldKeys ctrl(false, true);
        CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), 'Z');
    }
    EXPECT_EQ(strTyped, PlainText(Ctrl()));
    EXPECT_EQ(1, CountOf(Out(), strPng));
    CMessageDriver::TypeText(Ctrl().GetSafeHwnd(), "x");
    EXPECT_FALSE(Ctrl().SendMessage(EM_CANREDO));
    // A new text: nothing of the old one to undo.
    Load(AroundGroup(strPng));
    EXPECT_FALSE(Ctrl().CanUndo());
}

TEST_F(COleRichEditCtrlTest, APictureCopiedOrCutAloneIsPastedWithItsGroup)
{
    // Wine's control put no text on the clipboard for a picture selected alone: its paste
    // pasted nothing and said nothing.
    const std::string strPng = RtfPngPicture(16, 16);
    const struct
    {
        const char* pszName;
        UINT nMessage;
        int nAfter;
    } cases[] = { { "copied", WM_COPY, 2 }, { "cut", WM_CUT, 1 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Load(AroundGroup(strPng));
        Ctrl().SelectRange(13, 14);
        Ctrl().SendMessage(c.nMessage);
        Ctrl().SelectRange(-1, -1);
        Ctrl().SendMessage(WM_PASTE);
        EXPECT_EQ(c.nAfter, Ctrl().GetObjectCount());
        EXPECT_EQ(c.nAfter, CountOf(Out(), strPng));
        // Another program gets the picture itself.
        EXPECT_NE(std::string::npos, CClipboardProbe::Rtf().find(strPng.substr(strPng.find('\n')))) << CClipboardProbe::Rtf().substr(0, 600);
    }
    // With the keys, too.
    Load(AroundGroup(strPng));
    Ctrl().SelectRange(13, 14);
    {
        CHeldKeys ctrl(false, true);
        CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), 'C');
    }
    Ctrl().SelectRange(0, 0);
    {
        CHeldKeys ctrl(false, true);
        CMessageDriver::KeyPress(Ctrl().GetSafeHwnd(), 'V');
    }
    EXPECT_EQ(2, CountOf(Out(), strPng));
}

namespace
{
// Ctrl and the key, as the user presses them.
void CtrlKey(HWND hWnd, UINT vk)
{
    CHeldKeys ctrl(false, true);
    CMessageDriver::KeyPress(hWnd, vk);
}
}

TEST_F(COleRichEditCtrlTest, APicturesBoxClickedIsSelectedDrawnSoAndCopiedOrCutWithItsGroup)
{
    // Wine's control set the caret beside a picture clicked: Ctrl+C copied nothing, Ctrl+V
    // pasted nothing, and the box showed no sign of a selection.
    const std::string strPng = RtfPngPicture(16, 16);
    const HWND hEditor = Ctrl().GetSafeHwnd();
    const COLORREF crSelected = ::GetSysColor(COLOR_HIGHLIGHT);
    for (const SPictureClipboardKey& c : kPictureClipboardKeys) {
        SCOPED_TRACE(c.pszName);
        // The control takes clicks at one place in a short time for a double click.
        CMessageDriver::PumpFor(::GetDoubleClickTime() + 100);
        Load(AroundGroup(strPng));
        Ctrl().SetFocus();
        Ctrl().SelectRange(0, 0);
        const RECT place = RichEditPicturePlace(hEditor, 13);
        ASSERT_GT(place.right - place.left, 10);
        ASSERT_GT(place.bottom - place.top, 10);
        EXPECT_EQ(0, CWindowPicture::PixelsOfColour(hEditor, place, crSelected));
        if (c.nKey == 'C') {
            EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_richedit_box_unselected.png"));
        }
        // A click on the text beside the box sets the caret there.
        CMessageDriver::Click(hEditor, place.left - 20, MiddleOf(place).y);
        long nStart = 0, nEnd = 0;
        Ctrl().GetSel(nStart, nEnd);
        EXPECT_EQ(nStart, nEnd);
        CMessageDriver::Click(hEditor, MiddleOf(place).x, MiddleOf(place).y);
        Ctrl().GetSel(nStart, nEnd);
        EXPECT_EQ(13, nStart);
        EXPECT_EQ(14, nEnd);
        // The box is drawn in the selection's colour; the text beside it stays as it was.
        EXPECT_GT(CWindowPicture::PixelsOfColour(hEditor, place, crSelected), 40);
        const RECT before = { 0, place.top, place.left, place.bottom };
        EXPECT_EQ(0, CWindowPicture::PixelsOfColour(hEditor, before, crSelected));
        if (c.nKey == 'C') {
            EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_richedit_box_selected.png"));
        }
        CtrlKey(hEditor, c.nKey);
        EXPECT_NE(std::string::npos, CClipboardProbe::Rtf().find(strPng.substr(strPng.find('\n')))) << CClipboardProbe::Rtf().substr(0, 600);
        Ctrl().SelectRange(-1, -1);
        CtrlKey(hEditor, 'V');
        EXPECT_EQ(c.nPicturesAfterPaste, Ctrl().GetObjectCount());
        const std::string pasted = Out();
        EXPECT_EQ(c.nPicturesAfterPaste, CountOf(pasted, strPng)) << pasted.substr(0, 600);
        EXPECT_NE(std::string::npos, pasted.find("nach dem Bild"));
        EXPECT_NE(std::string::npos, pasted.find("Schluss"));
        // Another click elsewhere: no box is drawn selected.
        Ctrl().SelectRange(0, 0);
        EXPECT_EQ(0, CWindowPicture::PixelsOfColour(hEditor, RichEditPicturePlace(hEditor, 13), crSelected));
    }
}

TEST_F(COleRichEditCtrlTest, APictureInATablesCellIsCopiedOrCutAloneNotWithItsTable)
{
    // The selection of a picture in a cell was widened to the whole table: Ctrl+X cut the table.
    const std::string strPng = RtfPngPicture(16, 16);
    const std::string strText = std::string(kHeader) + "Davor\\par\\trowd\\cellx3000\\cellx6000\\pard\\intbl Zelle " + strPng +
                                " danach\\cell Zwei\\cell\\row\\pard Ende\\par}";
    const HWND hEditor = Ctrl().GetSafeHwnd();
    for (const UINT nKey : { 'C', 'X' }) {
        SCOPED_TRACE(nKey == 'C' ? "Strg+C" : "Strg+X");
        Load(strText);
        Ctrl().SetFocus();
        // The picture after "Davor", the row's start and "Zelle " selected with Shift+Right.
        Ctrl().SelectRange(14, 14);
        {
            CHeldKeys shift(true, false);
            CMessageDriver::KeyPress(hEditor, VK_RIGHT);
        }
        CtrlKey(hEditor, nKey);
        long nStart = 0, nEnd = 0;
        Ctrl().GetSel(nStart, nEnd);
        EXPECT_EQ(nKey == 'C' ? 15 : 14, nEnd);
        const std::string strClip = CClipboardProbe::Rtf();
        EXPECT_EQ(std::string::npos, strClip.find("\\row")) << strClip.substr(0, 600);
        EXPECT_EQ(std::string::npos, strClip.find("Zwei")) << strClip.substr(0, 600);
        Ctrl().SelectRange(-1, -1);
        CtrlKey(hEditor, 'V');
        const std::string strPasted = Out();
        EXPECT_EQ(nKey == 'C' ? 2 : 1, CountOf(strPasted, strPng)) << strPasted.substr(0, 600);
        EXPECT_EQ(1, CountOf(strPasted, "\\row")) << strPasted.substr(0, 600);
        EXPECT_NE(std::string::npos, strPasted.find("danach"));
        EXPECT_NE(std::string::npos, strPasted.find("Zwei"));
        EXPECT_LT(strPasted.find("Ende"), strPasted.rfind(strPng));
    }
}

TEST_F(COleRichEditCtrlTest, APictureCutAndPastedIsUndoneAndRedoneStepByStep)
{
    // The control's own undo took the pasted picture away and left nothing to redo; a paste
    // over a selected picture took several undos.
    const std::string strPng = RtfPngPicture(16, 16);
    const HWND hEditor = Ctrl().GetSafeHwnd();
    Load(AroundGroup(strPng));
    Ctrl().SetFocus();
    const std::string strLoaded = Out();
    Ctrl().SelectRange(13, 14);
    CtrlKey(hEditor, 'X');
    const std::string strCut = Out();
    EXPECT_EQ(0, CountOf(strCut, strPng));
    Ctrl().SelectRange(-1, -1);
    CtrlKey(hEditor, 'V');
    const std::string strPasted = Out();
    EXPECT_EQ(1, CountOf(strPasted, strPng));
    EXPECT_NE(strLoaded, strPasted);
    const struct
    {
        UINT nKey;
        const std::string* pExpected;
    } steps[] = { { 'Z', &strCut }, { 'Z', &strLoaded }, { 'Y', &strCut }, { 'Y', &strPasted },
                  { 'Z', &strCut }, { 'Y', &strPasted } };
    int nStep = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(++nStep);
        CtrlKey(hEditor, step.nKey);
        EXPECT_EQ(*step.pExpected, Out());
    }
    // A paste over a selected picture: APictureReplacedByEveryRouteIsUndoneAndRedoneFromTheRecord.
}

TEST_F(COleRichEditCtrlTest, APictureReplacedByEveryRouteIsUndoneAndRedoneFromTheRecord)
{
    // A paste over a selected picture took several undos. A selected picture replaced by a text
    // that brings a picture of its own left the number of pictures as it was, and a character or
    // an input method's text came in past the record: the control's own undo put the removed
    // picture back, which ends Wine's control.
    const std::string strPng = RtfPngPicture(16, 16), strJpg = RtfJpegPicture(8, 8);
    const std::string strBlock = std::string(kHeader) + "Baustein " + strJpg + " Ende\\par}";
    const HWND hEditor = Ctrl().GetSafeHwnd();
    const struct
    {
        const char* pszName;
        std::function<void(COleRichEditCtrl&)> replace;
        int nJpg;           // after the replacement
        const char* pszIn;  // the text that came in
    } cases[] = {
        { "Text mit Strg+V", [&](COleRichEditCtrl&) { CClipboardProbe::SetText("Ersatz"); CtrlKey(hEditor, 'V'); }, 0, "Ersatz" },
        { "Einfügen", [&](COleRichEditCtrl& ctrl) { SetClipboardRtf(strBlock); ctrl.SendMessage(WM_PASTE); }, 1, "Baustein" },
        { "Strg+V", [&](COleRichEditCtrl&) { SetClipboardRtf(strBlock); CtrlKey(hEditor, 'V'); }, 1, "Baustein" },
        { "Textbaustein", [&](COleRichEditCtrl& ctrl) { EXPECT_TRUE(ctrl.ReplaceSelRtf(strBlock.c_str())); }, 1, "Baustein" },
        { "Auswahl neu gelesen",
          [&](COleRichEditCtrl& ctrl) {
              CRtfStreamBuffer buffer;
              buffer.AppendCopy(strBlock.data(), static_cast<int>(strBlock.size()));
              ctrl.StreamIn(buffer, TRUE);
          },
          1, "Baustein" },
        { "Unicode-Zeichen", [](COleRichEditCtrl& ctrl) { ctrl.SendMessage(WM_UNICHAR, 'x'); }, 0, "Bild x nach" },
        { "Eingabemethode", [](COleRichEditCtrl& ctrl) { ctrl.SendMessage(WM_IME_STARTCOMPOSITION); }, 0, "Bild  nach" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Load(AroundGroup(strPng));
        Ctrl().SetFocus();
        const std::string strLoaded = Out();
        Ctrl().SelectRange(13, 14);
        c.replace(Ctrl());
        const std::string strReplaced = Out();
        ASSERT_EQ(0, CountOf(strReplaced, strPng)) << strReplaced.substr(0, 600);
        EXPECT_EQ(c.nJpg, CountOf(strReplaced, strJpg)) << strReplaced.substr(0, 600);
        EXPECT_NE(std::string::npos, strReplaced.find(c.pszIn)) << strReplaced.substr(0, 600);
        // One undo gives the picture back, one redo the replacement, both from the editor's record.
        EXPECT_TRUE(Ctrl().CanUndo());
        CtrlKey(hEditor, 'Z');
        EXPECT_EQ(strLoaded, Out());
        EXPECT_FALSE(Ctrl().CanUndo());
        CtrlKey(hEditor, 'Y');
        EXPECT_EQ(strReplaced, Out());
        EXPECT_FALSE(Ctrl().SendMessage(EM_CANREDO));
    }
}

TEST_F(COleRichEditCtrlTest, AHeldGroupIsCopiedPastedAndDeletedWithItsPicture)
{
    const std::string strPng = RtfPngPicture(16, 16);
    Load(AroundGroup(strPng));
    // Copied and pasted at the end: there twice; the clipboard carries the group in its picture.
    Ctrl().SelectRange(0, -1);
    Ctrl().SendMessage(WM_COPY);
    Ctrl().SelectRange(-1, -1);
    Ctrl().SendMessage(WM_PASTE);
    EXPECT_EQ(2, CountOf(Out(), strPng));
    // The picture deleted: gone; undone (Wine's control would end the program undoing it): back
    // where it stood with every word; redone: gone again.
    const std::string strBoth = PlainText(Ctrl());
    Ctrl().SelectRange(13, 14);
    Ctrl().SendMessage(WM_CLEAR);
    const std::string strDeleted = PlainText(Ctrl());
    EXPECT_EQ(1, CountOf(Out(), strPng));
    EXPECT_TRUE(Ctrl().CanUndo());
    EXPECT_TRUE(Ctrl().SendMessage(EM_UNDO));
    Ctrl().UpdateWindow();
    EXPECT_EQ(2, CountOf(Out(), strPng));
    EXPECT_EQ(strBoth, PlainText(Ctrl()));
    EXPECT_TRUE(Ctrl().SendMessage(EM_CANREDO));
    EXPECT_TRUE(Ctrl().SendMessage(EM_REDO));
    Ctrl().UpdateWindow();
    EXPECT_EQ(1, CountOf(Out(), strPng));
    EXPECT_EQ(strDeleted, PlainText(Ctrl()));
    Ctrl().SendMessage(EM_UNDO);
    EXPECT_EQ(2, CountOf(Out(), strPng));
    EXPECT_EQ(strBoth, PlainText(Ctrl()));
    // RTF of another program with a bitmap the control cannot write: pasted held in a picture.
    Load(std::string(kHeader) + "Text\\par}");
    const std::string strDib = RtfDibPicture(32, 32);
    SetClipboardRtf(AroundGroup(strDib));
    Ctrl().SelectRange(0, 0);
    Ctrl().SendMessage(WM_PASTE);
    const std::string pasted = Out();
    EXPECT_EQ(1, CountOf(pasted, strDib));
    EXPECT_NE(std::string::npos, pasted.find("Schluss"));
}

namespace
{
// A picture made elsewhere in the form the editor holds a group in: a metafile whose comment
// begins with the editor's mark, followed by whatever its maker chose.
std::string ForgedHolder(const std::string& group)
{
    return RtfEmfPictureWithComment(std::string("TRX-RTF-Gruppe 1\n") + group);
}
}

TEST_F(COleRichEditCtrlTest, APictureOfAnotherTextThatClaimsToHoldAGroupStaysThatPicture)
{
    // Only the control's own copy holds groups in pictures: in a text read or inserted, such a
    // picture is shown, counted and saved as the picture it is, never as what it claims to hold.
    const std::string strLong(10500, 'x');
    const std::string inner = ForgedHolder("\\par Eingeschmuggelt\\par ");
    struct SCase
    {
        const char* pszName;
        std::string strPicture;
    };
    const SCase cases[] = {
        { "text", ForgedHolder("\\par Eingeschmuggelt\\par ") },
        { "nothing after the mark", ForgedHolder("") },
        { "unbalanced braces", ForgedHolder("}}\\par Eingeschmuggelt{\\b ") },
        { "another such picture", ForgedHolder(inner) },
        { "a paragraph beyond the bound", ForgedHolder("\\par Eingeschmuggelt " + strLong + "\\par ") },
        { "a picture the control loses", ForgedHolder(RtfPngPicture(16, 16) + " Eingeschmuggelt") },
    };
    for (const SCase& forged : cases) {
        SCOPED_TRACE(forged.pszName);
        const std::string text = AroundGroup(forged.strPicture);
        ASSERT_EQ(kRtfWithinBounds, FindExceededRtfTextBound(text.data(), static_cast<int>(text.size())));
        Load(text);
        EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find("Eingeschmuggelt"));
        EXPECT_LT(Ctrl().GetTextLength(), 100);
        const std::string stored = Out();
        EXPECT_EQ(1, CountOf(stored, forged.strPicture)) << stored.substr(0, 600);
        EXPECT_NE(std::string::npos, stored.find("nach dem Bild"));
        EXPECT_NE(std::string::npos, stored.find("Schluss"));
        Load(stored);
        EXPECT_EQ(stored, Out());
        // In a table's cell, and many of them.
        std::string cells = std::string(kHeader) + "\\trowd\\cellx4000\\pard\\intbl Zelle " + forged.strPicture + " danach\\cell\\row\\pard ";
        for (int i = 0; i < 20; ++i)
            cells += forged.strPicture + " ";
        Load(cells + "Ende\\par}");
        EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find("Eingeschmuggelt"));
        const std::string inCell = Out();
        EXPECT_EQ(21, CountOf(inCell, forged.strPicture));
        EXPECT_NE(std::string::npos, inCell.find("danach"));
        EXPECT_NE(std::string::npos, inCell.find("Ende"));
        // Inserted as a text block is.
        Load(std::string(kHeader) + "Text\\par}");
        Ctrl().SelectRange(0, 0);
        EXPECT_TRUE(Ctrl().ReplaceSelRtf(text.c_str()));
        EXPECT_EQ(std::string::npos, PlainText(Ctrl()).find("Eingeschmuggelt"));
        EXPECT_EQ(1, CountOf(Out(), forged.strPicture));
    }
}

TEST_F(COleRichEditCtrlTest, ATextTheControlDoesNotGiveBackWholeIsNotTakenOut)
{
    Load(std::string(kHeader) + "Text\\par}");
    // A bitmap set into the control past the editor's own ways: the control ends its RTF before it.
    const std::string raw = AroundGroup(RtfDibPicture(16, 16));
    SETTEXTEX st = { ST_DEFAULT, CP_ACP };
    ::SendMessageA(Ctrl().GetSafeHwnd(), EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(raw.c_str()));
    ASSERT_EQ(1, Ctrl().GetObjectCount());
    CRtfStreamBuffer buffer;
    SetChunkText(buffer, "alt");
    EXPECT_FALSE(Ctrl().StreamOut(buffer, FALSE));
    EXPECT_EQ(0, buffer.GetCount());
    Ctrl().SelectRange(0, -1);
    EXPECT_FALSE(Ctrl().StreamOut(buffer, TRUE));
    // A command on it says so and changes nothing.
    CMessageBoxRecorder boxes;
    Ctrl().NormalizeSelectedTable();
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("nicht vollständig zurück")) << boxes.Boxes()[0].text;
    EXPECT_EQ(1, Ctrl().GetObjectCount());
    // Deleting the picture could not be undone: the editor says so first, and on No keeps it.
    Ctrl().SelectRange(13, 14);
    boxes.QueueAnswer(IDNO);
    Ctrl().SendMessage(WM_CLEAR);
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[1].text.find("nicht rückgängig gemacht werden")) << boxes.Boxes()[1].text;
    EXPECT_EQ(1, Ctrl().GetObjectCount());
    boxes.QueueAnswer(IDYES);
    Ctrl().SendMessage(WM_CLEAR);
    EXPECT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ(0, Ctrl().GetObjectCount());
}

TEST_F(COleRichEditCtrlTest, PictureOfHeldGroups)
{
    Load(std::string(kHeader) + "{\\b Bild:} " + RtfPngPicture(16, 16) + " Feld: " + RtfLostGroupTexts()[9].strGroup +
         "\\par Fu\\'dfnote: {\\footnote\\pard Text}\\par}");
    Ctrl().SelectRange(0, 0);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_host.m_parent.GetSafeHwnd(), "docwindows_richedit_held_groups.png"));
}

TEST_F(COleRichEditCtrlTest, NoTextWrapsIntoMoreLinesThanItsBoundCounts)
{
    // The bound on a text's layout counts the most lines its paragraphs could wrap into: texts
    // built to wrap into more (wide letters, words that just do not fit beside each other,
    // narrow cells, large and mixed fonts, indents, nested cells).
    auto repeat = [](const std::string& s, size_t n) {
        std::string r;
        for (size_t i = 0; i < n; ++i)
            r += s;
        return r;
    };
    const std::string strWords = repeat("Bohrpfahl Last Pfahlkopf Bemessung und Nachweis ", 20);
    const std::string strHalfLine = repeat(repeat("W", 23) + " ", 40);
    auto cell = [](int nWidth, const std::string& strText, const char* pszRow = "\\trgaph0") {
        return std::string("\\trowd") + pszRow + "\\cellx" + std::to_string(nWidth) + "\\pard\\intbl " + strText + "\\cell\\row\\pard ";
    };
    const struct
    {
        const char* pszName;
        std::string strBody;
    } cases[] = {
        { "words on the whole line", strWords },
        { "wide letters", repeat("W", 2000) },
        { "wide signs and letters", repeat("@m%M", 300) },
        { "words just wider than half the line", strHalfLine },
        { "words just wider than half a cell", cell(1000, repeat("WWW ", 200)) },
        { "a cell 50 twips wide", cell(50, strWords.substr(0, 500)) },
        { "a cell with a gap and a left edge", cell(1600, strWords, "\\trgaph200\\trleft1000") },
        { "mixed font sizes", "\\fs16 " + strWords + "{\\fs72 " + strWords.substr(0, 300) + "}" + strWords.substr(0, 300) },
        { "a large font", "{\\fs1638 " + strWords.substr(0, 60) + "}" },
        { "indents", "\\li4000\\ri4000 " + strWords + "\\par\\pard " + strWords },
        { "indents set in a group", "{\\li4200\\ri4200 " + strWords.substr(0, 200) + "}" + strWords.substr(0, 200) },
        { "nested cells", "\\trowd\\cellx6000\\pard\\intbl A\\par\\itap2 " + strWords.substr(0, 300) + "\\nestcell " +
                              repeat("WW ", 100) + "\\nestcell{\\*\\nesttableprops\\trowd\\cellx500\\cellx900\\nestrow}"
                              "{\\nonesttables\\par}\\pard\\intbl\\itap1 B\\cell\\row\\pard " },
        { "line breaks and tabs", cell(300, repeat("Pfahl\\line Kopf\\tab ", 50)) },
        // The control lays a negative size out at its magnitude, a little smaller.
        { "a negative font size", "{\\fs-40 " + strWords + "}" },
        { "a negative font size in a cell", cell(1000, "{\\fs-60 " + strWords.substr(0, 400) + "}") },
        { "a size of less than two half points", "{\\fs-1 " + strWords + "}{\\fs1 " + strWords + "}" },
        // Widening the control does not lay out: as narrow as without.
        { "spacing between characters", "{\\expndtw400 " + strWords + "}{\\expnd80 " + strWords + "}" },
        { "characters scaled", "{\\charscalex400 " + strWords + "}" },
        { "capitals", "{\\caps " + strWords + "}{\\scaps " + strWords + "}" },
        { "sizes of the style sheet", "\\s1 " + strWords + "{\\cs2 " + strWords + "}" },
        // Glyphs wider than an em, and fonts whose letters and signs are wider than Arial's.
        { "glyphs wider than an em", "{\\f2 " + repeat("\\u8241?", 1000) + "}{\\f0 " + repeat("\\u1120?", 1000) + "}" },
        { "a glyph no font has", repeat("\\u65021?", 1500) },
        { "wide signs of another font", "{\\f3 " + repeat("\\'89", 1500) + "}" },
        { "letters and signs of a font of symbols", "{\\f4 " + strWords + repeat("$", 1000) + "}{\\f1 " + strWords + "}" },
        { "wide glyphs in a cell", cell(900, "{\\f2\\fs30 " + repeat("\\u8241?", 300) + "}") },
    };
    // Fonts of this machine's Wine with wider glyphs than Arial's, and a style sheet of large sizes.
    const std::string strHeader =
        "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}{\\f2 DejaVu Sans;}"
        "{\\f3 Tahoma;}{\\f4 D050000L;}}{\\stylesheet{\\s0 Normal;}{\\s1\\fs80 Gross;}{\\*\\cs2\\fs80 Zeichen;}}"
        "{\\colortbl ;\\red0\\green0\\blue0;}\\f0\\fs20 ";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string rtf = strHeader + c.strBody + "\\par}";
        Load(rtf);
        const LRESULT nShown = Ctrl().SendMessage(EM_GETLINECOUNT);
        const long long nCounted = MeasureRtfTextStretches(rtf.c_str(), static_cast<int>(rtf.size()), kEditorLineWidthTwips).nLines;
        EXPECT_LE(nShown, nCounted);
    }
}

TEST_F(COleRichEditCtrlTest, AChangeAfterAPicturesRemovalWasUndoneLeavesNothingToRedo)
{
    // A picture deleted and the delete undone, then a change that keeps the text's length (a
    // paste over as many characters, a format): Ctrl+Y took the editor's record and put back
    // the whole text after the delete, the change lost without a word.
    const std::string strPng = RtfPngPicture(16, 16);
    const HWND hEditor = Ctrl().GetSafeHwnd();
    const struct
    {
        const char* pszName;
        std::function<void(COleRichEditCtrl&)> change;
    } cases[] = {
        { "Strg+V über drei Zeichen", [&](COleRichEditCtrl&) { CClipboardProbe::SetText("ABC"); CtrlKey(hEditor, 'V'); } },
        { "fett", [](COleRichEditCtrl& ctrl) { ctrl.SetCharEffects(CFM_BOLD, CFE_BOLD, FALSE); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        Load(AroundGroup(strPng));
        Ctrl().SetFocus();
        Ctrl().SelectRange(13, 14);
        CMessageDriver::KeyPress(hEditor, VK_DELETE);
        ASSERT_EQ(0, Ctrl().GetObjectCount());
        CtrlKey(hEditor, 'Z');
        ASSERT_EQ(1, Ctrl().GetObjectCount());
        Ctrl().SelectRange(0, 3);
        c.change(Ctrl());
        const std::string strChanged = Out();
        EXPECT_FALSE(Ctrl().SendMessage(EM_CANREDO));
        CtrlKey(hEditor, 'Y');
        EXPECT_EQ(strChanged, Out());
        EXPECT_EQ(1, Ctrl().GetObjectCount());
    }
}
