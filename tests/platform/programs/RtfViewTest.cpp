// rtfview.exe, the document viewer: shows an RTF file, refuses what it cannot show.
#include <CTestFolder.h>
#include <CWindowPicture.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "ProgramsTestSupport.h"
#include "CRichEditFile.h"
#include "CSavingProcess.h"
#include "HangGuard.h"
#include "LimitedRun.h"
#include "RtfPictureTexts.h"
#include "RtfTestTexts.h"

namespace {

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// The window of the viewer run once it shows, or null when it never shows (another program's
// viewer may show beside it).
HWND ShownViewer(const CProgramRun& view)
{
    struct SFound
    {
        DWORD dwProcess;
        HWND hWnd;
    } found = { view.ProcessId(), nullptr };
    for (DWORD i = 0; i < kHangGuardMs / 50 && found.hWnd == nullptr; ++i) {
        Sleep(50);
        EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL {
                SFound& f = *reinterpret_cast<SFound*>(lParam);
                DWORD dwProcess = 0;
                char szClass[32] = "";
                GetWindowThreadProcessId(hWnd, &dwProcess);
                if (dwProcess != f.dwProcess || !GetClassNameA(hWnd, szClass, sizeof szClass) ||
                    strcmp(szClass, "TrxRtfView") != 0 || !IsWindowVisible(hWnd))
                    return TRUE;
                f.hWnd = hWnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
    }
    return found.hWnd;
}

// The viewer's pixels (32 bits, BGRX, top down) once they are drawn as bDrawn expects, or as
// they are when they are not within the guard's time: the viewer draws in a process of its own,
// later the busier the machine is.
bool CaptureDrawn(HWND hWnd, std::vector<BYTE>& pixels, const std::function<bool(const std::vector<BYTE>&)>& bDrawn)
{
    int nWidth = 0, nHeight = 0;
    for (DWORD dwStart = GetTickCount(); GetTickCount() - dwStart < kHangGuardMs; Sleep(200)) {
        if (!CWindowPicture::Capture(hWnd, nWidth, nHeight, pixels))
            return false;
        if (bDrawn(pixels))
            return true;
    }
    return true;
}

TEST(RtfViewTest, ShowsAnRtfFileAndRefusesOthers)
{
    CTestFolder folder;
    folder.WriteFile("Ergebnis Pos 1.rtf", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Pf\\'e4hle\\par}");
    folder.WriteFile("kein.rtf", "Pfähle ohne RTF");
    const std::string strLog = folder.Path("viewer.log");
    struct Case
    {
        const char* pszFile;
        DWORD dwExitCode;
        const char* pszLogged;
    };
    const Case cases[] = {
        { "Ergebnis Pos 1.rtf", 0, "\" angezeigt, 6 Zeichen.\n" },
        { "kein.rtf", 1, "\" kann nicht angezeigt werden.\n" },
        { "fehlt.rtf", 1, "\" kann nicht angezeigt werden.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszFile);
        const std::string strPath = folder.Path(c.pszFile);
        CProgramRun view("rtfview.exe", "\"" + strPath + "\"", strLog);
        EXPECT_EQ(c.dwExitCode, view.Wait());
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        EXPECT_TRUE(Contains(strLogged, "rtfview.exe: " + view.CommandLine() + "\n")) << strLogged;
        EXPECT_TRUE(Contains(strLogged, strPath + c.pszLogged)) << strLogged;
    }
}

// A result document that another program writes again and again meanwhile (a calculation in
// another module) is always shown whole by the viewer's and the preview's control: the file is
// read with the sharing a save lets go on, and is never refused for the save.
TEST(RtfViewTest, ADocumentSavedMeanwhileIsAlwaysShown)
{
    CTestFolder folder;
    const std::string strPath = folder.Path("Pos 1.rtf");
    const std::string texts[2] = { "Erster Stand des Ergebnisses", "Zweiter Stand des Ergebnisses, ein wenig länger" };
    const std::string strFirst = "{\\rtf1\\ansi " + texts[0] + "\\par}";
    const std::string strSecond = "{\\rtf1\\ansi " + texts[1] + "\\par}";
    folder.WriteFile("Pos 1.rtf", strFirst);
    const HWND hParent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, NULL, NULL, NULL, NULL);
    ASSERT_NE(nullptr, hParent);
    const HWND hViewer = CRichEditFile::CreateViewer(hParent, 1, 0);
    ASSERT_NE(nullptr, hViewer);
    CSavingProcess saver(strPath, strFirst, strSecond);
    ASSERT_TRUE(saver.IsSaving()) << saver.Log();
    int nLoads = 0;
    int nFailed = 0;
    std::string strOther;
    saver.ReadAlongside(
        [&]() {
            if (!CRichEditFile::LoadRtf(hViewer, strPath.c_str()))
                return false;
            std::string strShown(static_cast<size_t>(GetWindowTextLengthA(hViewer)) + 1, '\0');
            strShown.resize(static_cast<size_t>(GetWindowTextA(hViewer, &strShown[0], static_cast<int>(strShown.size()))));
            while (!strShown.empty() && (strShown.back() == '\r' || strShown.back() == '\n'))
                strShown.pop_back();
            if (strShown == texts[0] || strShown == texts[1])
                return true;
            strOther = strShown;
            return false;
        },
        nLoads, nFailed);
    int nSaves = 0;
    int nFailedSaves = 0;
    saver.Stop(nSaves, nFailedSaves);
    DestroyWindow(hParent);
    EXPECT_EQ(0, nFailed) << "loads refused or showing neither text, of " << nLoads << " during " << nSaves
                          << " saves " << strOther;
    EXPECT_EQ(0, nFailedSaves) << "saves that failed, of " << nSaves;
    EXPECT_GT(nSaves, 10) << "the document was saved while it was shown";
    EXPECT_EQ(std::vector<std::string>{ "Pos 1.rtf" }, CTestFolder::NamesIn(folder.Path()));
}

TEST(RtfViewTest, ShowsTheDocumentInItsWindow)
{
    CTestFolder folder;
    folder.WriteFile("Pos 1.rtf", "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;"
                                  "\\red0\\green0\\blue255;}\\f0\\fs20{\\b\\fs28 Bemessung Bohrpfahl}\\par "
                                  "Pfahll\\'e4nge\\tab\\cf2 12,50 m\\cf1\\par Nachweis erf\\'fcllt\\par}");
    CProgramRun view("rtfview.exe", "\"" + folder.Path("Pos 1.rtf") + "\"", folder.Path("viewer.log"), nullptr, true);
    const HWND hWnd = ShownViewer(view);
    ASSERT_NE(nullptr, hWnd);
    char szTitle[128] = "";
    GetWindowTextA(hWnd, szTitle, sizeof szTitle);
    EXPECT_STREQ("Pos 1.rtf - RTF-Ansicht", szTitle);
    Sleep(300);
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview.png"));
    // The caption bar's buttons come from the Marlett font of the prefix.
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview-caption.png", true));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, view.Wait());
}

// The start of a result document of the axially loaded pile: a heading with space before and
// after it, a table of three columns wider than a small window, right-aligned values.
std::string ResultDocument()
{
    std::string strRtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                         "\\pard\\plain\\s0\\sa120\\qc\\b\\f0\\fs32 Bohrpfahl axial\\par\n"
                         "\\pard\\plain\\s1\\sb240\\sa120\\keepn\\b\\f0\\fs26 Pfahldaten\\par\n";
    const char* const rows[][2] = { { "Bezeichnung", "Bohrpfahl P1" },
                                    { "Vorschrift", "DIN EN 1992 / 1997" },
                                    { "Bemessungssituation", "(BS-P) St\\'e4ndig/vor\\'fcbergehend" },
                                    { "Durchmesser", "0.900 m" } };
    const std::string strBorders = "\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5"
                                   "\\clbrdrr\\brdrs\\brdrw5";
    for (const auto& row : rows) {
        strRtf += "\\trowd\\trgaph70\\trleft0\\trkeep" + strBorders + "\\cellx3969" + strBorders + "\\cellx5670" +
                  strBorders + "\\cellx8505\n\\pard\\intbl\\plain\\ql\\f0\\fs18 " + row[0] +
                  "\\cell\n\\pard\\intbl\\plain\\ql\\f0\\fs18 \\cell\n\\pard\\intbl\\plain\\qr\\f0\\fs18 " + row[1] +
                  "\\cell\n\\row\n";
    }
    return strRtf + "\\pard\n\\pard\\plain\\s0\\sa60\\f0\\fs20 Nachweis erf\\'fcllt.\\par\n}";
}

TEST(RtfViewTest, FilesTheControlCannotReadAsTheyAreAreShown)
{
    // Each crashed or stalled the viewer's rich edit before it was prepared for it.
    std::string strDeep;
    for (int i = 0; i < 200; ++i)
        strDeep += "{\\b ";
    strDeep += "tief" + std::string(200, '}');
    std::string strWideRow = "\\trowd";
    for (int i = 1; i <= 70; ++i)
        strWideRow += "\\cellx" + std::to_string(i * 100);
    for (int i = 1; i <= 70; ++i)
        strWideRow += "\\pard\\intbl z\\cell ";
    strWideRow += "\\row\\pard ";
    std::string strParagraph;
    while (strParagraph.size() < 256 * 1024)
        strParagraph += "Pfahl ";
    std::string strTables;
    int nTableCharacters = 0;
    for (const SRtfTableShape& shape : RtfTableShapes()) {
        strTables += shape.strBody;
        nTableCharacters += static_cast<int>(shape.strText.size());
    }
    struct Case
    {
        const char* pszName;
        std::string strBody;
        int nMinCharacters;
    };
    const Case cases[] = {
        { "word", "Vor \\" + std::string(1100, 'x') + " nach\\par", 8 },
        { "parameter", "Vor \\fs" + std::string(1100, '7') + " nach\\par", 8 },
        { "tabs", "\\tx-99999999\\tx99999999 Vor\\tab nach\\par", 8 },
        { "groups", strDeep + "\\par", 4 },
        { "cells", strWideRow + "Ende\\par", 70 },
        { "paragraph", strParagraph + "\\par", 256 * 1024 },
        { "tables", strTables + "\\pard Ende\\par", nTableCharacters + 4 },
    };
    CTestFolder folder;
    const std::string strLog = folder.Path("viewer.log");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        const std::string strPath = folder.Path(std::string(c.pszName) + ".rtf");
        folder.WriteFile(std::string(c.pszName) + ".rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 " + c.strBody + "}");
        CProgramRun view("rtfview.exe", "\"" + strPath + "\"", strLog);
        EXPECT_EQ(0u, view.Wait());
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        const size_t nAt = strLogged.rfind(strPath + "\" angezeigt, ");
        ASSERT_NE(std::string::npos, nAt) << strLogged;
        EXPECT_LE(c.nMinCharacters, atoi(strLogged.c_str() + nAt + strPath.size() + 13)) << strLogged;
    }
}

TEST(RtfViewTest, TablesAfterAHeadingKeepTheirHeight)
{
    CTestFolder folder;
    folder.WriteFile("Pfahl.rtf", ResultDocument());
    CProgramRun view("rtfview.exe", "\"" + folder.Path("Pfahl.rtf") + "\"", folder.Path("viewer.log"), nullptr, true);
    const HWND hWnd = ShownViewer(view);
    ASSERT_NE(nullptr, hWnd);
    Sleep(300);
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview-table.png"));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, view.Wait());
}

// A bitmap of 32 x 32 blue pixels at the depth given (of 1 to 8 bits a colour table as large as
// the depth allows, which its header does not count, as most programs write it).
std::string BlueDibPicture(WORD nBits)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = 32;
    header.biHeight = 32;
    header.biPlanes = 1;
    header.biBitCount = nBits;
    header.biCompression = BI_RGB;
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    std::string row;
    if (nBits <= 8) {
        // Entry 1 blue, the rest black.
        std::string palette(static_cast<size_t>(4) << nBits, '\0');
        palette[4] = '\xff';
        dib += palette;
        const char cOnes = nBits == 1 ? '\xff' : (nBits == 4 ? '\x11' : '\x01');
        row.assign(static_cast<size_t>(32 * nBits / 8), cOnes);
    } else if (nBits == 16) {
        for (int x = 0; x < 32; ++x)
            row += std::string("\x1f\x00", 2);   // 5 bits blue
    } else {
        for (int x = 0; x < 32; ++x)
            row += nBits == 24 ? std::string("\xff\x00\x00", 3) : std::string("\xff\x00\x00\x00", 4);
    }
    for (int y = 0; y < 32; ++y)
        dib += row;
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : dib) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return "{\\pict\\dibitmap0\\picw32\\pich32\\picwgoal960\\pichgoal960 " + hex + "}";
}

// The characters the viewer shows of the text around the picture; -1 when it does not end well.
int ShownCharacters(CTestFolder& folder, const std::string& strName, const std::string& strPicture)
{
    const std::string strPath = folder.Path(strName + ".rtf");
    const std::string strLog = folder.Path("viewer.log");
    folder.WriteFile(strName + ".rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vorher\\par " + strPicture + "\\par Nachher\\par}");
    CProgramRun view("rtfview.exe", "\"" + strPath + "\"", strLog);
    const DWORD dwExit = view.Wait();
    EXPECT_EQ(0u, dwExit);
    const std::string strLogged = CTestFolder::ReadFile(strLog);
    const size_t nAt = strLogged.rfind(strPath + "\" angezeigt, ");
    EXPECT_NE(std::string::npos, nAt) << strLogged;
    return dwExit != 0 || nAt == std::string::npos ? -1 : atoi(strLogged.c_str() + nAt + strPath.size() + 13);
}

TEST(RtfViewTest, MetafilesWineCannotConvertOrPlayLeaveTheViewerAndTheTextWhole)
{
    // A Windows metafile whose bitmap record is of odd length ended the viewer at once (Wine's
    // control converting it asserted), one whose bitmap claimed 20000 x 20000 pixels in a few
    // bytes ended it too.
    CTestFolder folder;
    const int nPlain = ShownCharacters(folder, "plain", RtfPngPicture(16, 16));
    EXPECT_LT(15, nPlain);   // "Vorher", the picture, "Nachher" and the paragraph ends
    int nCase = 0;
    for (const SRtfLostGroupText& hostile : RtfHostileMetafileTexts()) {
        SCOPED_TRACE(hostile.pszName);
        EXPECT_EQ(nPlain, ShownCharacters(folder, "feindlich" + std::to_string(++nCase), hostile.strGroup));
    }
}

// The viewer on the groups between two lines (a file in the folder): its window saved as the
// picture named and its pixels once drawn as bDrawn expects; closed again, it must end with 0.
void ViewAndCapture(CTestFolder& folder, const std::string& strGroups, const char* pszPicture, std::vector<BYTE>& pixels,
                    const std::function<bool(const std::vector<BYTE>&)>& bDrawn)
{
    folder.WriteFile("Bilder.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vorher\\par " + strGroups + "\\par Nachher\\par}");
    CProgramRun view("rtfview.exe", "\"" + folder.Path("Bilder.rtf") + "\"", folder.Path("viewer.log"), nullptr, true);
    const HWND hWnd = ShownViewer(view);
    ASSERT_NE(nullptr, hWnd);
    ASSERT_TRUE(CaptureDrawn(hWnd, pixels, bDrawn));
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, pszPicture));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, view.Wait());
}

TEST(RtfViewTest, EveryPictureIsShownAsItIsOrAsTheBoxTheEditorShowsNeverAsAnotherPicture)
{
    // Wine's control drew a blue bitmap red or magenta and left a PNG out: the viewer shows the
    // bitmaps of every depth blue, a PNG and a JPEG drawn, and a metafile as the editor's box.
    CTestFolder folder;
    std::string strDibs;
    for (WORD nBits : { 1, 4, 8, 16, 24, 32 })
        strDibs += BlueDibPicture(nBits) + " ";
    // Rows of 64 pixels each: the bitmaps, the PNG and JPEG, the boxes.
    int nBlue = 0, nRedOrMagenta = 0, nGrey = 0, nOther = 0;
    const auto count = [&](const std::vector<BYTE>& pixels) {
        nBlue = nRedOrMagenta = nGrey = nOther = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const int b = pixels[i], g = pixels[i + 1], r = pixels[i + 2];
            if (b > 200 && g < 60 && r < 60)
                ++nBlue;
            else if (r > 150 && g < 100)
                ++nRedOrMagenta;
            else if (b == 238 && g == 238 && r == 238)
                ++nGrey;
            else if (std::min({ r, g, b }) < 200)
                ++nOther;
        }
        return 6 * 64 * 64 <= nBlue && 2 * 64 * 64 * 3 / 4 < nGrey && 2 * 64 * 64 * 3 / 4 < nOther;
    };
    std::vector<BYTE> pixels;
    ASSERT_NO_FATAL_FAILURE(ViewAndCapture(folder, strDibs + "\\par " + RtfPngPicture(32, 32) + " " + RtfJpegPicture(32, 32) +
                                                       "\\par " + RtfEmfPicture() + " " + RtfOddBitmapRecordWmfPicture(),
                                           "rtfview-pictures.png", pixels, count));
    EXPECT_LE(6 * 64 * 64, nBlue);
    EXPECT_GT(6 * 64 * 64 + 64 * 64, nBlue);
    EXPECT_LT(2 * 64 * 64 * 3 / 4, nGrey);
    EXPECT_LT(2 * 64 * 64 * 3 / 4, nOther);   // the PNG's and the JPEG's pixels, the texts
    EXPECT_GT(2 * 64 * 64 / 4, nRedOrMagenta) << "a blue bitmap read from the wrong bytes";
}

TEST(RtfViewTest, AGreyJpegAndAnEnlargedBitmapAreDrawnWithTheirOwnPixelsBesideABox)
{
    // A grey JPEG was shown as its box; a bitmap of 2 x 2 pixels shown 128 x 128 came out
    // smeared and shifted (36 % of its pixels right).
    const std::vector<COLORREF> colours = { RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0) };
    CTestFolder folder;
    // The JPEG's black half (32 x 64 pixels, text aside), each of the bitmap's colours in a block
    // of 64 x 64 pixels exactly, and the box's grey.
    int nBlack = 0, nGrey = 0;
    std::vector<int> counts(colours.size(), 0);
    const auto count = [&](const std::vector<BYTE>& pixels) {
        nBlack = nGrey = 0;
        std::fill(counts.begin(), counts.end(), 0);
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const COLORREF c = RGB(pixels[i + 2], pixels[i + 1], pixels[i]);
            nBlack += std::max({ pixels[i], pixels[i + 1], pixels[i + 2] }) < 40 ? 1 : 0;
            nGrey += c == RGB(238, 238, 238) ? 1 : 0;
            for (size_t k = 0; k < colours.size(); ++k)
                counts[k] += c == colours[k] ? 1 : 0;
        }
        return 32 * 64 * 9 / 10 <= nBlack && 64 * 64 * 3 / 4 < nGrey &&
               std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 64 * 64; });
    };
    std::vector<BYTE> pixels;
    ASSERT_NO_FATAL_FAILURE(ViewAndCapture(folder, RtfGreyJpegPicture(16, 16) + " " + RtfColourPicture(false, 2, 2, colours, 1920) +
                                                       " " + RtfHostilePictureTexts()[1].strGroup,
                                           "rtfview-grey-enlarged-box.png", pixels, count));
    EXPECT_LE(32 * 64 * 9 / 10, nBlack) << "the grey JPEG's black half";
    for (size_t k = 0; k < colours.size(); ++k)
        EXPECT_EQ(64 * 64, counts[k]) << "colour " << k;
    EXPECT_LT(64 * 64 * 3 / 4, nGrey) << "the box";
}

// The viewer, unattended, on a text of the groups between two lines, in a process of its own
// under the limit of memory: what it cost, and the characters it showed (-1: none logged).
SLimitedRun ViewLimited(CTestFolder& folder, const std::string& strName, const std::string& strGroups, int& nCharacters)
{
    const std::string strPath = folder.Path(strName + ".rtf");
    const std::string strLog = folder.Path(strName + ".log");
    folder.WriteFile(strName + ".rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vorher\\par " + strGroups + "\\par Nachher\\par}");
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    SetEnvironmentVariableA("TRX_STANDIN_LOG", strLog.c_str());
    const SLimitedRun run = RunLimited(CProgramRun::ProgramPath("rtfview.exe"), { strPath }, kLimitedRunMegabytes, 300);
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", nullptr);
    SetEnvironmentVariableA("TRX_STANDIN_LOG", nullptr);
    const std::string strLogged = CTestFolder::ReadFile(strLog);
    const size_t nAt = strLogged.rfind(strPath + "\" angezeigt, ");
    nCharacters = nAt == std::string::npos ? -1 : atoi(strLogged.c_str() + nAt + strPath.size() + 13);
    return run;
}

TEST(RtfViewTest, HostilePicturesNeitherEndTheViewerNorCostItMoreThanAPictureOfOnePixel)
{
    // A BMP of 32768 x 32768 pixels run-length coded in a PNG's group ended the viewer within a
    // second in Wine's BMP decoder; a JPEG of 20000 x 20000 pixels behind "FF 00", or in a PNG's
    // group, took it hundreds of megabytes and seconds; a metafile after text of its group, or
    // after a picture whose "\\bin" data reached past its group, reached Wine's control as it was.
    CTestFolder folder;
    int nMeasure = -1;
    const SLimitedRun measure = ViewLimited(folder, "eins", RtfPngPicture(1, 1), nMeasure);
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    ASSERT_LT(15, nMeasure);   // "Vorher", the picture, "Nachher" and the paragraph ends
    int nCase = 0;
    for (const SRtfHostilePicture& hostile : RtfHostilePictureTexts()) {
        SCOPED_TRACE(hostile.pszName);
        int nShown = -1;
        const SLimitedRun run = ViewLimited(folder, "feindlich" + std::to_string(++nCase), hostile.strGroup, nShown);
        EXPECT_TRUE(CostsNoMoreThan(run, measure));
        EXPECT_LE(nMeasure, nShown) << "the text after the picture";
    }
}

TEST(RtfViewTest, PicturesAreDrawnWithTheirOwnPixels)
{
    // A grey JPEG was its box, a small bitmap shown larger came out smeared and shifted.
    const std::vector<COLORREF> colours = { RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0) };
    CTestFolder folder;
    folder.WriteFile("Bilder.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Vorher\\par " + RtfGreyJpegPicture(16, 16) + " " +
                                       RtfColourPicture(false, 2, 2, colours, 960) + " " + RtfColourPicture(true, 2, 2, colours, 960) +
                                       " " + RtfHostilePictureTexts()[0].strGroup + "\\par Nachher\\par}");
    CProgramRun view("rtfview.exe", "\"" + folder.Path("Bilder.rtf") + "\"", folder.Path("viewer.log"), nullptr, true);
    const HWND hWnd = ShownViewer(view);
    ASSERT_NE(nullptr, hWnd);
    // The bitmap's and the PNG's four pixels each a block of 32 x 32 of exactly their colour;
    // the JPEG's black half.
    std::vector<int> counts(colours.size(), 0);
    int nBlack = 0;
    const auto count = [&](const std::vector<BYTE>& pixels) {
        std::fill(counts.begin(), counts.end(), 0);
        nBlack = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
            const COLORREF c = RGB(pixels[i + 2], pixels[i + 1], pixels[i]);
            for (size_t k = 0; k < colours.size(); ++k)
                counts[k] += c == colours[k] ? 1 : 0;
            nBlack += pixels[i] < 30 && pixels[i + 1] < 30 && pixels[i + 2] < 30 ? 1 : 0;
        }
        return 28 * 64 < nBlack && std::all_of(counts.begin(), counts.end(), [](int n) { return n >= 2 * 32 * 32; });
    };
    std::vector<BYTE> pixels;
    ASSERT_TRUE(CaptureDrawn(hWnd, pixels, count));
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "rtfview-own-pixels.png"));
    for (size_t k = 0; k < colours.size(); ++k)
        EXPECT_EQ(2 * 32 * 32, counts[k]) << k;
    EXPECT_LT(28 * 64, nBlack) << "the grey JPEG drawn";
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, view.Wait());
}

}  // namespace
