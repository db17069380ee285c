// What many small pictures cost the viewers. Texts of N pictures of 1 x 1 pixel, each after a
// line of text, for N = 5,000 and 20,000: PNGs against device-independent bitmaps (and JPEGs).
// Each text is prepared for the viewer's control here (every picture drawn anew, the imaging
// component set up once for the text), best of three, and shown by the viewer (rtfview.exe,
// unattended) in a process of its own, whose time and peak memory are printed. The ratios to the
// bitmaps of the same number follow.
#include <windows.h>

#include <stdio.h>

#include <algorithm>
#include <string>

#include "BenchClock.h"
#include "RtfPictureTexts.h"
#include "RtfPreparation.h"
#include "ViewerRun.h"

namespace
{
const double kGuardSeconds = 300.0;
const long kGuardMegabytes = 3500;
const int kCounts[] = { 5000, 20000 };

struct SKind
{
    const char* pszName;
    std::string strPicture;
};

// The picture shown at its own size: without the size the tests' pictures are shown at.
std::string AtOwnSize(std::string strPicture)
{
    const std::string strGoal = "\\picwgoal960\\pichgoal960";
    const size_t nAt = strPicture.find(strGoal);
    if (nAt != std::string::npos)
        strPicture.erase(nAt, strGoal.size());
    return strPicture;
}

std::string Text(const std::string& strPicture, int nPictures)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 ";
    for (int i = 0; i < nPictures; ++i)
        rtf += "Bild " + std::to_string(i + 1) + " " + strPicture + "\\par\r\n";
    return rtf + "}";
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}
}

int main()
{
    const SKind kinds[] = {
        { "bitmap", AtOwnSize(RtfDibPicture(1, 1)) },
        { "PNG", AtOwnSize(RtfPngPicture(1, 1)) },
        { "JPEG", AtOwnSize(RtfJpegPicture(1, 1)) },
    };
    for (int nPictures : kCounts) {
        double dPrepareBase = 0.0, dViewerBase = 0.0;
        for (const SKind& kind : kinds) {
            const std::string strText = Text(kind.strPicture, nPictures);
            double dPrepare = 1e30;
            std::string strShown;
            for (int nRun = 0; nRun < 3; ++nRun) {
                const double dStart = BenchSeconds();
                strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
                dPrepare = std::min(dPrepare, BenchSeconds() - dStart);
            }
            char szTag[64];
            snprintf(szTag, sizeof szTag, "pictures%lu-%s-%d", ::GetCurrentProcessId(), kind.pszName, nPictures);
            const SViewerRun run = RunViewer(strText, szTag, kGuardSeconds, kGuardMegabytes);
            if (dPrepareBase == 0.0) {
                dPrepareBase = dPrepare;
                dViewerBase = run.dSeconds;
            }
            printf("%6d %-7s: prepared in %6.2f s (%4.1f times the bitmaps'; %d drawn, %d not shown); viewer %s", nPictures,
                   kind.pszName, dPrepare, dPrepare / dPrepareBase, Count(strShown, "\\picw1\\pich1\\"),
                   Count(strShown, kPictureNotShown), ViewerRunText(run).c_str());
            printf("                 viewer %.1f times the bitmaps'\n", run.dSeconds / std::max(dViewerBase, 1e-9));
            fflush(stdout);
        }
    }
    return 0;
}
