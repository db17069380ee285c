// What a text's layout costs the document editor page and the viewer. Each shape (long
// paragraphs in narrow table cells, in a large or negative font, between narrow indents, at the
// full width for comparison; pictures of each kind at several claimed sizes; the controls that
// widen characters and glyphs wider than an em) is checked against the bounds within which a
// position reads its text and, when it is within them, opened on the page; each in a process of
// its own, whose time and peak memory (VmHWM of the Wine process) are printed. The viewer
// (rtfview.exe, unattended) then opens the same text as a result document would hold it, its
// time and peak memory beside. A guard ends a process beyond kGuardSeconds or kGuardMegabytes,
// so that an unbounded shape cannot take the machine.
//
// rtflayout_bench [filter]             every shape (whose kind starts with filter), each in a
//                                      process of its own, and the viewer on it
// rtflayout_bench <kind> <characters> <paragraphs> <parameter> <tag>
//                                      one shape in this process: kind "cell" (parameter: the
//                                      cell's width in twips; "cellW": all "W"), "cells" (rows
//                                      of ten cells of that width), "noborder" (one cell without
//                                      a border), "cellline", "celltab", "cellpar" (a 50 twips
//                                      cell, a line break, tab or paragraph every parameter
//                                      characters), "font" (the size in half points; "negfont":
//                                      its negative), "indent" (the width the indents leave, in
//                                      twips), "full"; pictures after each paragraph, claiming
//                                      parameter x parameter pixels: "dib", "dibdata" (all its
//                                      pixels), "png", "jpeg", "wbitmap", "goal" (a small PNG
//                                      shown parameter twips wide and high), "emf", "wmf";
//                                      "field" (a field after each paragraph, which the editor
//                                      holds in a box picture);
//                                      text of 200 points widened by parameter: "expndtw"
//                                      (twips), "charscalex" (percent), "caps"; "style" (a style
//                                      of that size applied to text of 10 points); "glyph"
//                                      (U+2031 of DejaVu Sans at the size); the tag finds the
//                                      process in /proc
#include <afxwin.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "CBaseData.h"
#include "CRegSettings.h"
#include "CVexaSubDlg.h"
#include "InstalledProgDir.h"
#include "RtfForControl.h"
#include "RtfPictureTexts.h"
#include "SystemFolders.h"
#include "ViewerRun.h"

namespace
{
const double kGuardSeconds = 120.0;
// The size (half points) of the text the widening controls widen: some three characters a line.
const int kWidenedSize = 400;
const long kGuardMegabytes = 3500;

class CBenchPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// The status file of this process in /proc.
std::string g_strStatus;

void FindStatusFile(const char* pszTag)
{
    g_strStatus = ProcessStatusFile(pszTag, "rtflayout_bench");
}

// A line of this process's status ("VmHWM:", "VmRSS:") in MB.
long StatusMegabytes(const char* pszKey)
{
    return ProcessStatusMegabytes(g_strStatus, pszKey);
}

double g_dStart = 0.0;

DWORD WINAPI Guard(LPVOID)
{
    for (;;) {
        ::Sleep(100);
        const double dSeconds = BenchSeconds() - g_dStart;
        const long nRss = StatusMegabytes("VmRSS:");
        if (dSeconds > kGuardSeconds || nRss > kGuardMegabytes) {
            printf("stopped by the guard after %.1f s at %ld MB\n", dSeconds, nRss);
            fflush(stdout);
            ::TerminateProcess(::GetCurrentProcess(), 3);
        }
    }
}

// Words of text, nCharacters of them in each paragraph.
std::string Words(int nCharacters)
{
    static const char kWords[] = "Bohrpfahl Last Pfahlkopf Bemessung und Nachweis ";
    std::string s;
    s.reserve(static_cast<size_t>(nCharacters));
    while (static_cast<int>(s.size()) < nCharacters)
        s += kWords[s.size() % (sizeof kWords - 1)];
    return s;
}

// A picture of the kind claiming n x n pixels.
std::string PictureShape(const std::string& strKind, int n)
{
    if (strKind == "dib")
        return RtfClaimingDibPicture(n, n);
    if (strKind == "dibdata")
        return RtfDibPicture(n, n);
    if (strKind == "png")
        return RtfClaimingPngPicture(n, n);
    if (strKind == "jpeg")
        return RtfClaimingJpegPicture(n, n);
    if (strKind == "wbitmap")
        return "{\\pict\\wbitmap0\\picw" + std::to_string(n) + "\\pich" + std::to_string(n) +
               "\\wbmbitspixel32\\wbmplanes1 00000000}";
    if (strKind == "goal")
        return "{\\pict\\pngblip\\picw8\\pich8\\picwgoal" + std::to_string(n) + "\\pichgoal" + std::to_string(n) +
               RtfClaimingPngPicture(8, 8).substr(RtfClaimingPngPicture(8, 8).find("\r\n"));
    if (strKind == "emf")
        return RtfEmfPicture();
    if (strKind == "wmf")
        return RtfWmfPicture();
    if (strKind == "field")
        return "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
    return std::string();
}

std::string Shape(const std::string& strKind, int nCharacters, int nParagraphs, int nParameter)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 DejaVu Sans;}}"
                      "{\\stylesheet{\\s0 Normal;}{\\s1\\fs" + std::to_string(nParameter) + " Gross;}}\\f0\\fs20 ";
    const std::string strText = Words(nCharacters);
    const std::string strPicture = PictureShape(strKind, nParameter);
    for (int i = 0; i < nParagraphs; ++i) {
        if (!strPicture.empty()) {
            rtf += "\\pard " + strText + strPicture + "\\par\r\n";
        } else if (strKind == "style") {
            rtf += "\\pard\\s1 " + strText + "\\par\r\n";
        } else if (strKind == "expndtw" || strKind == "charscalex" || strKind == "caps") {
            const std::string strWiden = strKind == "caps" ? "\\caps" : "\\" + strKind + std::to_string(nParameter);
            rtf += "\\pard{\\fs" + std::to_string(kWidenedSize) + strWiden + " " + strText + "}\\par\r\n";
        } else if (strKind == "glyph") {
            std::string strGlyphs;
            for (int k = 0; k < nCharacters; ++k)
                strGlyphs += "\\u8241?";
            rtf += "\\pard{\\f1\\fs" + std::to_string(nParameter) + " " + strGlyphs + "}\\par\r\n";
        } else if (strKind == "negfont") {
            rtf += "\\pard{\\fs-" + std::to_string(nParameter) + " " + strText + "}\\par\r\n";
        } else if (strKind == "cellline" || strKind == "celltab") {
            std::string strBroken;
            for (size_t k = 0; k < strText.size(); k += static_cast<size_t>(nParameter))
                strBroken += (k > 0 ? (strKind == "cellline" ? "\\line " : "\\tab ") : "") + strText.substr(k, static_cast<size_t>(nParameter));
            rtf += "\\trowd\\trgaph0\\cellx50\\pard\\intbl " + strBroken + "\\cell\\row\r\n";
        } else if (strKind == "cellpar") {
            std::string strBroken;
            for (size_t k = 0; k < strText.size(); k += static_cast<size_t>(nParameter))
                strBroken += (k > 0 ? "\\par " : "") + strText.substr(k, static_cast<size_t>(nParameter));
            rtf += "\\trowd\\trgaph0\\cellx50\\pard\\intbl " + strBroken + "\\cell\\row\r\n";
        } else if (strKind == "noborder") {
            rtf += "\\trowd\\trgaph0\\pard\\intbl " + strText + "\\cell\\row\r\n";
        } else if (strKind == "cells") {
            rtf += "\\trowd\\trgaph0";
            for (int k = 1; k <= 10; ++k)
                rtf += "\\cellx" + std::to_string(k * nParameter);
            rtf += "\\pard\\intbl ";
            for (int k = 1; k <= 10; ++k)
                rtf += strText + "\\cell ";
            rtf += "\\row\r\n";
        } else if (strKind == "cellW") {
            rtf += "\\trowd\\trgaph0\\cellx" + std::to_string(nParameter) + "\\pard\\intbl " + std::string(static_cast<size_t>(nCharacters), 'W') + "\\cell\\row\r\n";
        } else if (strKind == "cell")
            rtf += "\\trowd\\trgaph0\\cellx" + std::to_string(nParameter) + "\\pard\\intbl " + strText + "\\cell\\row\r\n";
        else if (strKind == "font")
            rtf += "\\pard{\\fs" + std::to_string(nParameter) + " " + strText + "}\\par\r\n";
        else if (strKind == "indent")
            rtf += "\\pard\\li" + std::to_string((kEditorLineWidthTwips - nParameter) / 2) + "\\ri" +
                   std::to_string(kEditorLineWidthTwips - nParameter - (kEditorLineWidthTwips - nParameter) / 2) + " " + strText + "\\par\r\n";
        else
            rtf += "\\pard " + strText + "\\par\r\n";
    }
    return rtf + "\\pard\\par}";
}

// One shape in this process: refused, or opened on the page.
int RunShape(const std::string& strKind, int nCharacters, int nParagraphs, int nParameter)
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    CRegSettings::BuildGlobal();
    CWnd host;
    host.CreateEx(0, "STATIC", "Position", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 900, 600), nullptr, 0);
    const std::string strRtf = Shape(strKind, nCharacters, nParagraphs, nParameter);
    const long nBefore = StatusMegabytes("VmHWM:");
    g_dStart = BenchSeconds();
    ::CreateThread(NULL, 0, Guard, NULL, 0, NULL);
    // The page's bounds: those of a position's text, and the groups the page holds in box pictures.
    const CString strWhy = DescribeRtfTextBound(FindExceededRtfTextBound(strRtf.data(), static_cast<int>(strRtf.size())),
                                                "Der Text der Position");
    const SRtfStretches estimate = MeasureRtfTextStretches(strRtf.data(), static_cast<int>(strRtf.size()), kEditorLineWidthTwips);
    printf("[%lld MB, %lld lines estimated] ", estimate.nLayoutBytes / 1024 / 1024, estimate.nLines);
    if (strWhy.IsEmpty()) {
        CBenchPosition position;
        position.m_subDoc.m_rtfText.AppendCopy(strRtf.data(), static_cast<int>(strRtf.size()));
        CVexaSubDlg page(&host);
        page.m_pSubData = &position.m_subDoc;
        page.Create(CVexaSubDlg::IDD, &host);
        page.MoveWindow(0, 0, 900, 600);
        page.ShowWindow(SW_SHOW);
        page.ExchangeData(FALSE);
        page.UpdateWindow();
        const long nLength = page.GetEditor().GetTextRange(0, -1).GetLength();
        printf("opened (%ld characters, %ld lines shown)", nLength, static_cast<long>(page.GetEditor().SendMessage(EM_GETLINECOUNT)));
    } else {
        CString strLine = strWhy;
        strLine.Replace('\n', ' ');
        printf("refused (%s)", static_cast<LPCSTR>(strLine));
    }
    printf(" in %.2f s; peak memory %ld MB (%ld MB before the text)\n", BenchSeconds() - g_dStart,
           StatusMegabytes("VmHWM:"), nBefore);
    fflush(stdout);
    // The page's windows are not taken down: that is no part of opening it.
    ::TerminateProcess(::GetCurrentProcess(), 0);
    return 0;
}

struct SShape
{
    const char* pszKind;
    int nCharacters;
    int nParagraphs;
    int nParameter;
    bool bViewer;   // the viewer opens it too
};

// The shapes: those the bounds refuse, and the most of each kind they let through.
const SShape kShapes[] = {
    { "cell", 10000, 1, 50, false },   { "cell", 10000, 8, 50, false },   { "cell", 10000, 24, 50, false },
    { "cell", 7700, 1, 50, false },    { "cell", 2500, 1, 50, false },    { "cell", 1500, 24, 50, false },
    { "cell", 950, 55, 50, false },    { "cell", 690, 100, 50, false },   { "cell", 10000, 1, 600, false },
    { "cellW", 10000, 1, 600, false }, { "font", 10000, 1, 1638, false }, { "font", 7700, 1, 1638, false },
    { "indent", 10000, 1, 20, false }, { "indent", 7700, 1, 20, false },  { "full", 10000, 21, 0, false },
    { "full", 80, 50000, 0, false },   { "full", 300, 26000, 0, false },  { "full", 0, 600000, 0, false },
    { "cells", 10, 20000, 1000, false },
    // Pictures claiming sizes, after a paragraph's text each.
    { "dib", 20, 1, 20000, true },     { "dib", 20, 1, 8000, true },      { "dib", 20, 1, 6000, true },
    { "dib", 20, 8, 2000, true },      { "dibdata", 20, 1, 1000, true },  { "png", 20, 1, 20000, true },
    { "png", 20, 1, 6000, true },      { "jpeg", 20, 1, 20000, true },    { "jpeg", 20, 1, 6000, true },
    { "wbitmap", 20, 1, 20000, true }, { "goal", 20, 1, 300000, true },   { "goal", 20, 1, 31680, true },
    { "emf", 20, 100, 0, true },       { "wmf", 20, 100, 0, true },
    // Groups the editor holds in box pictures: the most it reads, and one more.
    { "field", 20, 5000, 0, false },   { "field", 20, 5001, 0, false },
    // Negative sizes, the controls that widen characters, and glyphs wider than an em.
    { "negfont", 9000, 1, 20000, true }, { "negfont", 10000, 3, 1638, true }, { "negfont", 7700, 1, 1638, true },
    { "expndtw", 9000, 1, 2000, true },  { "charscalex", 9000, 1, 1000, true }, { "caps", 9000, 1, 0, true },
    { "style", 10000, 1, 1638, true },   { "glyph", 10000, 1, 300, true },    { "glyph", 7000, 1, 300, true },
    { "glyph", 10000, 1, 200, true },
};

// The viewer, unattended, on the shape's text as a result document: its time and peak memory,
// watched from here.
void RunViewerOn(const SShape& shape, const std::string& strTag)
{
    printf("        viewer: ");
    fflush(stdout);
    const std::string strRtf = Shape(shape.pszKind, shape.nCharacters, shape.nParagraphs, shape.nParameter);
    printf("%s", ViewerRunText(RunViewer(strRtf, strTag, kGuardSeconds, kGuardMegabytes)).c_str());
    fflush(stdout);
}

// Each shape whose kind begins with the filter in a process of its own, which prints its line,
// and the viewer on it.
int RunShapes(const char* pszProgram, const char* pszFilter)
{
    int nShape = 0;
    for (const SShape& shape : kShapes) {
        if (strncmp(shape.pszKind, pszFilter, strlen(pszFilter)) != 0)
            continue;
        printf("%-10s %6d characters x %6d, %6d: ", shape.pszKind, shape.nCharacters, shape.nParagraphs, shape.nParameter);
        fflush(stdout);
        char szTag[64];
        snprintf(szTag, sizeof szTag, "rtflayout%lu-%d", ::GetCurrentProcessId(), ++nShape);
        char szCommand[512];
        snprintf(szCommand, sizeof szCommand, "\"%s\" %s %d %d %d %s", pszProgram, shape.pszKind, shape.nCharacters,
                 shape.nParagraphs, shape.nParameter, szTag);
        PROCESS_INFORMATION pi = {};
        if (!StartWithOwnHandles(szCommand, pi)) {
            printf("not started\n");
            continue;
        }
        if (::WaitForSingleObject(pi.hProcess, static_cast<DWORD>(kGuardSeconds * 1000) + 60000) != WAIT_OBJECT_0) {
            ::TerminateProcess(pi.hProcess, 4);
            printf("no answer\n");
        }
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
        if (shape.bViewer)
            RunViewerOn(shape, std::string(szTag) + "v");
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6) {
        FindStatusFile(argv[5]);
        return RunShape(argv[1], atoi(argv[2]), atoi(argv[3]), atoi(argv[4]));
    }
    char szProgram[MAX_PATH] = "";
    ::GetModuleFileNameA(NULL, szProgram, MAX_PATH);
    return RunShapes(szProgram, argc == 2 ? argv[1] : "");
}
