// Times what a long paragraph costs the rich-edit controls, each figure against the same amount
// of text in short paragraphs: the document viewer's control (the viewer and the preview's
// rich-text box) loading a file, which breaks long stretches for the display, and the document
// editor's control reading a text, whose position refuses stretches of more than
// kMaxRtfTextStretch characters. Prints the times and their ratios.
#include <afxwin.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "CRichEditFile.h"
#include "CVexaRichEditCtrl.h"
#include "InstalledProgDir.h"
#include "RtfForControl.h"
#include "SystemFolders.h"

namespace
{
const int kRuns = 5;
const size_t kTextBytes = 64 * 1024;

// Words of text in paragraphs of about nParagraph characters, nTextBytes in all.
std::string Document(size_t nParagraph, size_t nTextBytes = kTextBytes)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 ";
    static const char* const kWords[] = { "Bohrpfahl ", "Last ", "Pfahlkopf ", "betr\\'e4gt ", "und ", "bemessen " };
    size_t nText = 0, nInParagraph = 0;
    for (int i = 0; nText < nTextBytes; ++i) {
        const std::string word = kWords[i % 6];
        rtf += word;
        const size_t n = word.find('\\') == std::string::npos ? word.size() : word.size() - 3;
        nText += n;
        nInParagraph += n;
        if (nInParagraph >= nParagraph) {
            rtf += "\\par ";
            nInParagraph = 0;
        }
    }
    return rtf + "\\par}";
}

std::string TempFile(const char* pszName)
{
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szTemp);
    return std::string(szTemp) + pszName;
}

void Ratio(const char* pszWhat, const BenchFigures& figures, const BenchFigures& base)
{
    std::printf("%-62s %7.1f times (median)\n", pszWhat, figures.dMedian / base.dMedian);
}
}

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    const std::string shortParagraphs = Document(80);
    const std::string oneParagraph = Document(kTextBytes);
    const std::string boundParagraphs = Document(kMaxRtfTextStretch);
    std::printf("text: %u bytes; stretches: short %d, long %d characters\n", static_cast<unsigned>(kTextBytes),
                MeasureRtfTextStretches(shortParagraphs.c_str(), static_cast<int>(shortParagraphs.size()), kEditorLineWidthTwips).nLongest,
                MeasureRtfTextStretches(oneParagraph.c_str(), static_cast<int>(oneParagraph.size()), kEditorLineWidthTwips).nLongest);

    // The viewer's control, as rtfview and the preview's box have it, 800 x 600.
    HWND hParent = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr, nullptr,
                                     nullptr);
    const std::string strShort = TempFile("trx_bench_short.rtf");
    const std::string strLong = TempFile("trx_bench_long.rtf");
    std::ofstream(strShort, std::ios::binary) << shortParagraphs;
    std::ofstream(strLong, std::ios::binary) << oneParagraph;
    auto view = [&](const std::string& strPath) {
        return [&, strPath] {
            HWND hEdit = CRichEditFile::CreateViewer(hParent, 1, 0);
            CRichEditFile::Place(hEdit, 800, 600);
            CRichEditFile::LoadRtf(hEdit, strPath.c_str());
            ::UpdateWindow(hEdit);
            ::DestroyWindow(hEdit);
        };
    };
    const std::vector<BenchFigures> viewer = BenchTimeInTurn(kRuns, { view(strShort), view(strLong) });
    BenchPrint("viewer: 64 KB in paragraphs of 80 characters", viewer[0]);
    BenchPrint("viewer: 64 KB in one paragraph", viewer[1]);
    Ratio("viewer: one paragraph against short ones", viewer[1], viewer[0]);

    // The editor's control, as the editor page has it, reading the text of a position.
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    auto edit = [&](const std::string& rtf) {
        return [&] {
            CVexaRichEditCtrl ctrl;
            ctrl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(0, 0, 800, 600), &parent, 1);
            ctrl.LoadFreeTemplate();
            CRtfStreamBuffer buffer;
            buffer.AppendCopy(rtf.data(), static_cast<int>(rtf.size()));
            ctrl.StreamIn(buffer, FALSE);
            ctrl.UpdateWindow();
            ctrl.DestroyWindow();
        };
    };
    const std::vector<BenchFigures> editor = BenchTimeInTurn(kRuns, { edit(shortParagraphs), edit(boundParagraphs) });
    BenchPrint("editor: 64 KB in paragraphs of 80 characters", editor[0]);
    BenchPrint("editor: 64 KB in paragraphs of 10,000 characters (the bound)", editor[1]);
    Ratio("editor: paragraphs at the bound against short ones", editor[1], editor[0]);
    const BenchFigures refused = BenchTime(kRuns, [&] {
        ExceededRtfTextBound(oneParagraph.c_str(), static_cast<int>(oneParagraph.size()));
    });
    BenchPrint("editor: 64 KB in one paragraph found too long (not read)", refused);
    Ratio("editor: refusing one paragraph against short ones", refused, editor[0]);
    // The most both bounds let through: 25 paragraphs of kMaxRtfTextStretch characters, once.
    const std::string mostParagraphs = Document(kMaxRtfTextStretch - 100, 25 * (kMaxRtfTextStretch - 100));
    std::printf("%d paragraphs of about %d characters: %s\n", 25, kMaxRtfTextStretch,
                static_cast<const char*>(ExceededRtfTextBound(mostParagraphs.c_str(), static_cast<int>(mostParagraphs.size()))));
    BenchPrint("editor: 25 paragraphs of 10,000 characters (both bounds, once)", BenchTime(1, edit(mostParagraphs)));
    // What the bound keeps out, once.
    const BenchFigures unbounded = BenchTime(1, edit(oneParagraph));
    BenchPrint("editor: 64 KB in one paragraph read all the same (once)", unbounded);
    Ratio("editor: one paragraph read all the same against short ones", unbounded, editor[0]);

    parent.DestroyWindow();
    ::DestroyWindow(hParent);
    ::DeleteFileA(strShort.c_str());
    ::DeleteFileA(strLong.c_str());
    return 0;
}
