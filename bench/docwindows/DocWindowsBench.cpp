// Streams a 50-page document with 40 tables (about 1 MB of RTF) into the document editor
// control and out again, and replaces 1,000 occurrences of a word; prints the median and the
// best time of each.
#include <afxwin.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CVexaRichEditCtrl.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace
{
const int kRuns = 3;

double Ms(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void Print(const char* pszWhat, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%-58s median %8.1f ms, best %8.1f ms\n", pszWhat, times[times.size() / 2], times[0]);
}

// 50 pages: headings, text with formats, formulas in the formula colour and 40 tables of 12 rows.
std::string FiftyPagesWithTables(int nWords)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";
    int nWord = 0;
    for (int page = 0; page < 50; ++page) {
        rtf += "{\\b\\fs28 Abschnitt " + std::to_string(page + 1) + "}\\par ";
        for (int line = 0; line < 90; ++line) {
            rtf += "Der Bohrpfahl wird nach {\\i DIN 1054} bemessen; die Last ";
            rtf += nWord++ < nWords ? "Pfahlkopf" : "Kopf";
            rtf += " betr\\'e4gt {\\cf2 N" + std::to_string(line) + " = 1250,0} kN und {\\f1 j} = 30\\'b0 mit weiterem "
                   "Text bis zum Zeilenende, damit die Seite voll wird.\\par ";
        }
        if (page < 40) {
            for (int row = 0; row < 12; ++row) {
                rtf += "\\trowd\\trgaph28\\cellx1500\\cellx3000\\cellx4500\\cellx6000\\pard\\intbl ";
                rtf += std::to_string(row) + "\\cell Lastfall " + std::to_string(row) + "\\cell 12,5\\cell {\\b 1250}\\cell\\row";
            }
            rtf += "\\pard ";
        }
    }
    rtf += "\\par}";
    return rtf;
}
}

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    const std::string rtf = FiftyPagesWithTables(1000);
    std::printf("document: %u bytes\n", static_cast<unsigned>(rtf.size()));

    std::vector<double> in, out, replace, again;
    CRtfStreamBuffer buffer;
    for (int run = 0; run < kRuns; ++run) {
        // A new control each time, as an editor page opening a position has.
        CVexaRichEditCtrl ctrl;
        if (!ctrl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(0, 0, 800, 600), &parent, 1)) {
            std::printf("no control\n");
            return 1;
        }
        ctrl.LoadFreeTemplate();
        buffer.RemoveAll();
        buffer.AppendCopy(rtf.data(), static_cast<int>(rtf.size()));
        auto t0 = std::chrono::steady_clock::now();
        ctrl.StreamIn(buffer, FALSE);
        in.push_back(Ms(t0));
        t0 = std::chrono::steady_clock::now();
        ctrl.StreamOut(buffer, FALSE);
        out.push_back(Ms(t0));
        ctrl.SelectRange(0, 0);
        t0 = std::chrono::steady_clock::now();
        ctrl.ReplaceText("Pfahlkopf", "Kopfplatte", TRUE, TRUE, TRUE, FALSE, TRUE);
        replace.push_back(Ms(t0));
        if (run == 0) {
            // Over a document already shown: the control first removes the old text.
            t0 = std::chrono::steady_clock::now();
            ctrl.StreamIn(buffer, FALSE);
            again.push_back(Ms(t0));
        }
        ctrl.DestroyWindow();
    }
    std::printf("streamed out: %d bytes\n", buffer.GetChunkSize(0));
    Print("stream in, 50 pages, 40 tables (placeholders resolved)", in);
    Print("stream out, 50 pages, 40 tables", out);
    Print("replace 1,000 occurrences", replace);
    Print("stream in over the same document already shown", again);
    parent.DestroyWindow();
    return 0;
}
