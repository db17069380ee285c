// The rich-text box of the preview pages ("TrxRichText" of vistrel.dll) through its wrapper, on a
// dialog template as the preview dialogs have it: shows an RTF file from its start, a plain
// text, a background colour, saves what it shows and refuses what it cannot load.
#include "CRichTextCtrl.h"

#include <afxwin.h>
#include <afxdisp.h>

#include <richedit.h>

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "LimitedRun.h"
#include "RtfPictureTexts.h"
#include "RtfPreparation.h"
#include "UiTestResource.h"
#include "vistrel.h"

namespace {

// A preview page holding the box.
class CRtfPage : public CDialog
{
public:
    // MFC runs DoDataExchange during dialog initialisation, so DDX_Control attaches m_rtf to the
    // template's control when Create runs.
    CRtfPage() : CDialog(IDD_UITEST_RICHTEXT) {}
    CRichTextCtrl m_rtf;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_UITEST_RICHTEXT, m_rtf);
    }
};

// Each test gets a fresh page created from the dialog template. m_hEdit is the box's inner edit
// window, which the tests read and message directly.
class CRichTextCtrlTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The classes must be registered before the template's control can be created, otherwise
        // Create fails.
        ASSERT_TRUE(VistrelRegisterClasses());
        ASSERT_TRUE(m_page.Create(IDD_UITEST_RICHTEXT));
        // Pumping lets the creation messages finish before the inner child window is looked up.
        CMessageDriver::PumpUntilIdle();
        m_hEdit = ::GetWindow(m_page.m_rtf.GetSafeHwnd(), GW_CHILD);
        ASSERT_NE(nullptr, m_hEdit);
    }
    void TearDown() override { m_page.DestroyWindow(); }

    // What the box shows, in Windows-1252, paragraphs ended by "\r\n".
    std::string Shown() const
    {
        // The buffer has room for the terminator. Returning data() builds the string up to the
        // first NUL.
        std::vector<char> text(static_cast<size_t>(::GetWindowTextLengthA(m_hEdit)) + 1);
        ::GetWindowTextA(m_hEdit, text.data(), static_cast<int>(text.size()));
        return text.data();
    }

    CTestFolder m_folder;
    CRtfPage m_page;
    HWND m_hEdit = nullptr;
};

// TRUE when the parts appear in the text in this order.
::testing::AssertionResult ShowsInOrder(const std::string& strText, std::initializer_list<const char*> parts)
{
    // Each search starts after the end of the previous match, so parts must not overlap. For the
    // text "ab", the parts {"a","b"} succeed and {"b","a"} fail.
    size_t nAt = 0;
    for (const char* pszPart : parts) {
        nAt = strText.find(pszPart, nAt);
        if (nAt == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << pszPart << "\" not in order in \"" << strText << "\"";
        nAt += strlen(pszPart);
    }
    return ::testing::AssertionSuccess();
}

// The document holds a bold heading, a paragraph with hex-escaped letters, a one-row table of two
// cells whose second cell switches to colour 2, and a last paragraph.
const char* const kDocument =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
    "\\f0\\fs20{\\b Bemessung Bohrpfahl}\\par Pfahll\\'e4nge und Ma\\'dfe\\par"
    "\\trowd\\trgaph108\\cellx3402\\cellx9072\\pard\\intbl L\\'e4nge\\cell\\cf2 12,50 m\\cf1\\cell\\row\\pard"
    "\\par Ende}";

TEST_F(CRichTextCtrlTest, ShowsAnRtfFileFromItsStart)
{
    // Something shown before, scrolled away from the start.
    std::string strLong;
    // Two hundred lines make the box scroll. Putting the caret at 500 and scrolling to it moves
    // both caret and view away from the start, so the checks below show that ShowRtfFile resets
    // them.
    for (int i = 0; i < 200; ++i)
        strLong += "Zeile " + std::to_string(i) + "\n";
    m_page.m_rtf.SetText(strLong.c_str());
    ::SendMessageA(m_hEdit, EM_SETSEL, 500, 500);
    ::SendMessageA(m_hEdit, EM_SCROLLCARET, 0, 0);

    m_folder.WriteFile("pos 1.rtf", kDocument);
    m_page.m_rtf.ShowRtfFile(m_folder.Path("pos 1.rtf").c_str());
    CMessageDriver::PumpUntilIdle();
    // The table's two cells appear in the text separated by a tab.
    EXPECT_TRUE(ShowsInOrder(Shown(), { "Bemessung Bohrpfahl\r\nPfahllänge und Maße\r\n", "Länge\t12,50 m",
                                        "\r\nEnde" }));
    // Starting at 1 shows whether EM_GETSEL wrote the selection.
    DWORD nStart = 1, nEnd = 1;
    ::SendMessageA(m_hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    EXPECT_EQ(0u, nStart) << "caret at the start";
    EXPECT_EQ(0, ::SendMessageA(m_hEdit, EM_GETFIRSTVISIBLELINE, 0, 0)) << "view at the start";
    EXPECT_NE(0, ::GetWindowLongA(m_hEdit, GWL_STYLE) & ES_READONLY) << "a view, not an editor";
    CWindowPicture::SavePng(m_page.GetSafeHwnd(), "richtext_view.png");
}

TEST_F(CRichTextCtrlTest, PicturesAreShownAsTheyAreOrAsBoxesAndNoneEndsTheBox)
{
    // The preview ("Vorschau Ausgabe") lost its window converting a metafile whose bitmap record
    // is of odd length, left a PNG out and drew a blue bitmap red.
    std::string strPictures;
    // Every hostile metafile group goes into one paragraph. "Nachher" must still follow, which
    // shows the box kept its window and its text.
    for (const SRtfLostGroupText& hostile : RtfHostileMetafileTexts())
        strPictures += hostile.strGroup + " ";
    // A 32 by 32 DIB, PNG and JPEG picture stand between the two texts.
    m_folder.WriteFile("bilder.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vorher\\par " + RtfDibPicture(32, 32) + " " +
                                          RtfPngPicture(32, 32) + " " + RtfJpegPicture(32, 32) + "\\par " + strPictures +
                                          "\\par Nachher\\par}");
    m_page.m_rtf.ShowRtfFile(m_folder.Path("bilder.rtf").c_str());
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(ShowsInOrder(Shown(), { "Vorher\r\n", "Nachher" }));
    // The page is shown and sized so that the saved picture has the pictures drawn. Here the
    // result of SavePng is checked.
    m_page.ShowWindow(SW_SHOW);
    m_page.MoveWindow(0, 0, 700, 400);
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(CWindowPicture::SavePng(m_page.GetSafeHwnd(), "richtext_pictures.png"));
}

// Run by HostilePicturesCostTheBoxNoMoreThanPicturesOfOnePixel in processes of their own.
TEST_F(CRichTextCtrlTest, DISABLED_HostilePicturesInTheBox)
{
    // The picture paragraphs stand between two texts; "nach dem Bild" must still be shown after
    // them.
    m_folder.WriteFile("bilder.rtf", "{\\rtf1\\ansi Vor dem Bild\\par " + RtfHostilePictureParagraphs() + "nach dem Bild\\par}");
    m_page.m_rtf.ShowRtfFile(m_folder.Path("bilder.rtf").c_str());
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(ShowsInOrder(Shown(), { "Vor dem Bild\r\n", "nach dem Bild" }));
}

// This is the baseline for the hostile run: the same frame, with pictures of one pixel.
TEST_F(CRichTextCtrlTest, DISABLED_PicturesOfOnePixelInTheBox)
{
    m_folder.WriteFile("bilder.rtf", "{\\rtf1\\ansi Vor dem Bild\\par " + RtfOnePixelPictureParagraphs() + "nach dem Bild\\par}");
    m_page.m_rtf.ShowRtfFile(m_folder.Path("bilder.rtf").c_str());
    CMessageDriver::PumpUntilIdle();
    EXPECT_TRUE(ShowsInOrder(Shown(), { "Vor dem Bild\r\n", "nach dem Bild" }));
}

TEST_F(CRichTextCtrlTest, HostilePicturesCostTheBoxNoMoreThanPicturesOfOnePixel)
{
    // The preview ("Vorschau Ausgabe") ended the host within a second on a BMP run-length coded
    // in a PNG's group, and took hundreds of megabytes on a JPEG that hid its size.
    const SLimitedRun measure = RunTestLimited("CRichTextCtrlTest.DISABLED_PicturesOfOnePixelInTheBox", kLimitedRunMegabytes, 300);
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    EXPECT_TRUE(CostsNoMoreThan(RunTestLimited("CRichTextCtrlTest.DISABLED_HostilePicturesInTheBox", kLimitedRunMegabytes, 300), measure));
}

TEST_F(CRichTextCtrlTest, PlainTextIsNeverReadAsRtf)
{
    // SetText shows "\n" as "\r\n", shows a text that looks like RTF literally, and clears the box
    // on an empty text.
    m_page.m_rtf.SetText("\n\nAusgabedatei nicht vorhanden!");
    EXPECT_EQ("\r\n\r\nAusgabedatei nicht vorhanden!", Shown());
    m_page.m_rtf.SetText("{\\rtf1 kein Format}");
    EXPECT_EQ("{\\rtf1 kein Format}", Shown());
    m_page.m_rtf.SetText("");
    EXPECT_EQ("", Shown());
}

TEST_F(CRichTextCtrlTest, BackgroundColourFillsTheBox)
{
    m_page.m_rtf.SetText("");
    // The invalidate, erase and update, followed by pumping, make the new colour painted before
    // the capture.
    m_page.m_rtf.SetBackColor(RGB(255, 255, 204));
    ::RedrawWindow(m_hEdit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CMessageDriver::PumpUntilIdle();
    int nWidth = 0, nHeight = 0;
    std::vector<BYTE> pixels;
    ASSERT_TRUE(CWindowPicture::Capture(m_hEdit, nWidth, nHeight, pixels));
    // The capture has four bytes per pixel, row by row. The centre pixel is taken, and its bytes
    // are read in blue, green, red order into RGB.
    const BYTE* p = &pixels[(static_cast<size_t>(nHeight / 2) * nWidth + nWidth / 2) * 4];
    EXPECT_EQ(RGB(255, 255, 204), RGB(p[2], p[1], p[0]));
}

TEST_F(CRichTextCtrlTest, SavesWhatItShowsAsRtf)
{
    // The copy is saved from what the box shows and must start with an RTF header.
    m_folder.WriteFile("pos 1.rtf", kDocument);
    m_page.m_rtf.ShowRtfFile(m_folder.Path("pos 1.rtf").c_str());
    m_page.m_rtf.SaveRtfFile(m_folder.Path("kopie.rtf").c_str());
    const std::string strSaved = CTestFolder::ReadFile(m_folder.Path("kopie.rtf"));
    EXPECT_EQ(0u, strSaved.find("{\\rtf1"));
    // Clearing first means the check below can only pass on what was read from the copy.
    m_page.m_rtf.SetText("");
    m_page.m_rtf.ShowRtfFile(m_folder.Path("kopie.rtf").c_str());
    // The rich edit writes table rows in a form it does not read back as a table; the texts stay.
    EXPECT_TRUE(ShowsInOrder(Shown(), { "Bemessung Bohrpfahl\r\nPfahllänge und Maße\r\n", "Länge", "12,50 m",
                                        "\r\nEnde" }));
}

// Loading a missing file or a file without RTF, and saving into a missing folder, each throw with
// the path filled into the message. "bisher" stays shown in every case.
TEST_F(CRichTextCtrlTest, FilesItCannotUseRaiseTheDispatchExceptionAndKeepTheText)
{
    m_page.m_rtf.SetText("bisher");
    m_folder.WriteFile("kein.rtf", "Pfähle ohne Format");
    struct Case
    {
        std::string path;
        bool bSave;
        const char* pszText;
    };
    const Case cases[] = {
        { m_folder.Path("fehlt.rtf"), false, "Die Datei \"%s\" kann nicht geladen werden." },
        { m_folder.Path("kein.rtf"), false, "Die Datei \"%s\" kann nicht geladen werden." },
        { m_folder.Path("fehlt\\kopie.rtf"), true, "Die Datei \"%s\" kann nicht gespeichert werden (den Ordner gibt es nicht)." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string strExpected = c.pszText;
        // The path replaces the single "%s" in the message template.
        strExpected.replace(strExpected.find("%s"), 2, c.path);
        bool bThrown = false;
        try {
            if (c.bSave)
                m_page.m_rtf.SaveRtfFile(c.path.c_str());
            else
                m_page.m_rtf.ShowRtfFile(c.path.c_str());
        } catch (COleDispatchException* e) {
            bThrown = true;
            EXPECT_EQ(strExpected, std::string(e->m_strDescription));
            // MFC exceptions are thrown as pointers and must be freed with Delete.
            e->Delete();
        }
        EXPECT_TRUE(bThrown);
        EXPECT_EQ("bisher", Shown());
    }
}

// The first two calls use ids the control ignores, so the text stays. Each case below passes a
// text where the control refuses it, and it must throw.
TEST_F(CRichTextCtrlTest, OtherIdsAreIgnoredAndWrongArgumentsRefused)
{
    m_page.m_rtf.SetText("bleibt");
    static const BYTE oneNumber[] = VTS_I4;
    static const BYTE oneText[] = VTS_BSTR;
    // InvokeHelper reads the variadic arguments by the parameter list: VTS_I4 takes the 3L.
    m_page.m_rtf.InvokeHelper(1550, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, oneNumber, 3L);
    m_page.m_rtf.InvokeHelper(1552, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
    EXPECT_EQ("bleibt", Shown());

    struct Case
    {
        DISPID id;
        WORD wFlags;
        const BYTE* params;
        const char* why;
    };
    const Case cases[] = {
        { 8, DISPATCH_PROPERTYPUT, oneText, "a text for the caret position" },
        { -517, DISPATCH_METHOD, oneText, "the text is a property" },
        { 37, DISPATCH_METHOD, oneText, "loading without the file type" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        bool bThrown = false;
        try {
            // Every case passes the single text "x" under a one-text parameter list.
            m_page.m_rtf.InvokeHelper(c.id, c.wFlags, VT_EMPTY, nullptr, c.params, "x");
        } catch (COleDispatchException* e) {
            bThrown = true;
            e->Delete();
        }
        EXPECT_TRUE(bThrown);
    }
    EXPECT_EQ("bleibt", Shown());
}

// Without a window every call returns quietly. Even ShowRtfFile of a missing file throws nothing,
// unlike the attached box above.
TEST(CRichTextTest, WithoutABoxNothingHappens)
{
    CRichTextCtrl unattached;
    unattached.SetText("x");
    unattached.SetBackColor(RGB(1, 2, 3));
    unattached.ShowRtfFile("C:\\fehlt.rtf");
    EXPECT_EQ(nullptr, unattached.GetSafeHwnd());
}

// The class is looked up under the library's module handle, showing that loading the library
// registered it before any explicit registration.
TEST(CRichTextTest, CreatesItsBoxAndIsRegisteredWhenTheLibraryIsLoaded)
{
    WNDCLASSA wc;
    EXPECT_TRUE(::GetClassInfoA(::GetModuleHandleA("vistrel.dll"), "TrxRichText", &wc)) << "registered at load";
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "STATIC", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    CRichTextCtrl box;
    // Create makes the box's window with an inner edit window as its first child, which receives
    // the text.
    ASSERT_TRUE(box.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &parent, 5));
    box.SetText("neu");
    char szText[16] = "";
    ::GetWindowTextA(::GetWindow(box.GetSafeHwnd(), GW_CHILD), szText, sizeof szText);
    EXPECT_STREQ("neu", szText);
    parent.DestroyWindow();
}

}  // namespace

namespace {

// Position in the box of the text's first occurrence, or -1.
long FindInBox(HWND hEdit, const char* pszText)
{
    // The search text is widened byte by byte, which fits the ASCII texts searched here.
    const std::wstring strText(pszText, pszText + strlen(pszText));
    FINDTEXTEXW find = {};
    find.chrg.cpMin = 0;
    // cpMax -1 searches to the end of the text. EM_FINDTEXTEX returns -1 when the text is not
    // found, and FindInBox passes that on.
    find.chrg.cpMax = -1;
    find.lpstrText = strText.c_str();
    return static_cast<long>(::SendMessageW(hEdit, EM_FINDTEXTEX, FR_DOWN, reinterpret_cast<LPARAM>(&find)));
}

POINTL PointOf(HWND hEdit, long nChar)
{
    // For a rich edit, EM_POSFROMCHAR writes the client coordinates of the character's top-left
    // corner into the POINTL that wParam points to.
    POINTL pt = {};
    ::SendMessageA(hEdit, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&pt), nChar);
    return pt;
}

// A document beginning with the paragraph, then a table of three columns wider than the box.
std::string TableAfter(const std::string& strParagraph)
{
    // The cells end at 3969, 5670 and 8505 twips. The third column is right-aligned and holds "DIN
    // EN 1992 / 1997".
    std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}" + strParagraph + "\n";
    for (const char* pszRow : { "Zeile1", "Zeile2", "Zeile3" })
        strRtf += std::string("\\trowd\\trgaph70\\trleft0\\clbrdrb\\brdrs\\brdrw5\\cellx3969\\cellx5670\\cellx8505\n"
                              "\\pard\\intbl\\plain\\ql\\f0\\fs18 ") +
                  pszRow + "\\cell\n\\pard\\intbl\\plain\\ql\\f0\\fs18 \\cell\n"
                           "\\pard\\intbl\\plain\\qr\\f0\\fs18 DIN EN 1992 / 1997\\cell\n\\row\n";
    return strRtf + "\\pard\n\\pard\\plain\\f0\\fs20 Ende\\par\n}";
}

}  // namespace

TEST_F(CRichTextCtrlTest, TablesFitTheBoxAndRowsKeepTheirHeightAfterAHeading)
{
    RECT rcBox = {};
    ::GetClientRect(m_hEdit, &rcBox);
    // At 15 twips per pixel the table is 8505 / 15 = 567 pixels wide, so a narrower box must fit
    // the table to show the right column.
    ASSERT_LT(rcBox.right, 8505 / 15) << "the table is wider than the box";
    // Each pitch is the vertical distance from the first row's text to the second row's text.
    long nPitch[2] = {};
    const std::string documents[2] = { TableAfter("\\pard\\plain\\f0\\fs20 Absatz\\par"),
                                       TableAfter("\\pard\\plain\\s1\\sb240\\sa120\\keepn\\b\\f0\\fs26 Pfahldaten\\par") };
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        m_folder.WriteFile("tabelle.rtf", documents[i]);
        m_page.m_rtf.ShowRtfFile(m_folder.Path("tabelle.rtf").c_str());
        CMessageDriver::PumpUntilIdle();
        const long nRow1 = FindInBox(m_hEdit, "Zeile1");
        const long nRow2 = FindInBox(m_hEdit, "Zeile2");
        ASSERT_GE(nRow1, 0);
        ASSERT_GT(nRow2, nRow1);
        nPitch[i] = PointOf(m_hEdit, nRow2).y - PointOf(m_hEdit, nRow1).y;
        // The right column shows whole, without scrolling.
        const long nLast = FindInBox(m_hEdit, "1997") + 3;
        // The 4 pixels keep the last character clear of the box's right edge.
        EXPECT_LT(PointOf(m_hEdit, nLast).x, rcBox.right - 4);
        // The right end must lie right of where "DIN" starts, which shows the cell was not
        // squeezed to nothing.
        EXPECT_GT(PointOf(m_hEdit, nLast).x, PointOf(m_hEdit, FindInBox(m_hEdit, "DIN")).x);
    }
    // A row is as high after a heading with space before and after it as after a plain paragraph.
    EXPECT_GT(nPitch[0], 0);
    EXPECT_EQ(nPitch[0], nPitch[1]);
    CWindowPicture::SavePng(m_page.GetSafeHwnd(), "richtext_table.png");
}

TEST_F(CRichTextCtrlTest, FilesTheControlCannotReadAsTheyAreAreShown)
{
    std::string strParagraph;
    // Adding "Pfahl " (6 characters) until at least 65536 characters gives 10923 repetitions, so
    // 65538 characters.
    while (strParagraph.size() < 64 * 1024)
        strParagraph += "Pfahl ";
    // The control word of 1100 "x" characters is too long for the control. The check below expects
    // it dropped, so that "Vor" and "nach" meet with one blank.
    m_folder.WriteFile("feindlich.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vor \\" + std::string(1100, 'x') +
                                            " nach\\par " + strParagraph + "\\par}");
    m_page.m_rtf.ShowRtfFile(m_folder.Path("feindlich.rtf").c_str());
    CMessageDriver::PumpUntilIdle();
    std::string strShown = Shown();
    ASSERT_EQ(0u, strShown.find("Vor nach\r\n"));
    // The long paragraph is broken for the display only, after a blank: every character is
    // there (the box gives a line break as a blank).
    strShown.erase(0, 10);
    std::string strText;
    // Dropping line ends and the second of two adjacent blanks turns each display break back into
    // the single blank of the source.
    for (char c : strShown) {
        if (c != '\r' && c != '\n' && !(c == ' ' && !strText.empty() && strText.back() == ' '))
            strText += c;
    }
    EXPECT_EQ(strParagraph, strText);
    // The characters beyond the paragraph come from the display breaks. They must exceed the
    // paragraph length over kRtfViewerLineCharacters, halved, so the paragraph was broken many
    // times.
    EXPECT_LT(strParagraph.size() / kRtfViewerLineCharacters / 2, strShown.size() - strParagraph.size());
}
