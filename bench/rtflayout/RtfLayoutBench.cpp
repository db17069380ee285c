// What a text's layout costs the document editor page. Each shape (long paragraphs in narrow
// table cells, in a large font, between narrow indents, and at the full width for comparison)
// is checked against the bounds within which a position reads its text and, when it is within
// them, opened on the page; each in a process of its own, whose time and peak memory (VmHWM of
// the Wine process) are printed. A guard in that process ends it beyond kGuardSeconds or
// kGuardMegabytes, so that an unbounded shape cannot take the machine.
//
// rtflayout_bench                      every shape, each in a process of its own
// rtflayout_bench <kind> <characters> <paragraphs> <parameter> <tag>
//                                      one shape in this process: kind "cell" (parameter: the
//                                      cell's width in twips; "cellW": all "W"), "cells" (rows
//                                      of ten cells of that width), "noborder" (one cell without
//                                      a border), "cellline", "celltab", "cellpar" (a 50 twips
//                                      cell, a line break, tab or paragraph every parameter
//                                      characters), "font" (the size in half points), "indent"
//                                      (the width the indents leave, in twips), "full"; the tag
//                                      finds the process in /proc
#include <afxwin.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "BenchClock.h"
#include "CBaseData.h"
#include "CRegSettings.h"
#include "CVexaSubDlg.h"
#include "InstalledProgDir.h"
#include "RtfForControl.h"
#include "SystemFolders.h"

namespace
{
const double kGuardSeconds = 120.0;
const long kGuardMegabytes = 4096;

class CBenchPosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// The status file of this process in /proc: Wine opens files in its server, for which
// "/proc/self" would stand, so the process is found by a tag on its command line.
std::string g_strStatus;

void FindStatusFile(const char* pszTag)
{
    WIN32_FIND_DATAA found;
    HANDLE hFind = ::FindFirstFileA("Z:\\proc\\*", &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do {
        if (found.cFileName[0] < '0' || found.cFileName[0] > '9')
            continue;
        const std::string strDir = std::string("Z:\\proc\\") + found.cFileName;
        FILE* pFile = fopen((strDir + "\\cmdline").c_str(), "rb");
        if (pFile == NULL)
            continue;
        std::string strCommand;
        char buffer[4096];
        size_t n = 0;
        while ((n = fread(buffer, 1, sizeof buffer, pFile)) > 0)
            strCommand.append(buffer, n);
        fclose(pFile);
        for (char& c : strCommand) {
            if (c == '\0')
                c = ' ';
        }
        if (strCommand.find(pszTag) != std::string::npos && strCommand.find("rtflayout_bench") != std::string::npos
            && strCommand.find("sh -c") == std::string::npos) {
            g_strStatus = strDir + "\\status";
            break;
        }
    } while (::FindNextFileA(hFind, &found));
    ::FindClose(hFind);
}

// A line of this process's status ("VmHWM:", "VmRSS:") in MB, -1 when it cannot be read.
long StatusMegabytes(const char* pszKey)
{
    FILE* pFile = g_strStatus.empty() ? NULL : fopen(g_strStatus.c_str(), "r");
    if (pFile == NULL)
        return -1;
    char szLine[256];
    long nKb = -1;
    const size_t nKey = strlen(pszKey);
    while (fgets(szLine, sizeof szLine, pFile) != NULL) {
        if (strncmp(szLine, pszKey, nKey) == 0)
            nKb = atol(szLine + nKey);
    }
    fclose(pFile);
    return nKb < 0 ? -1 : nKb / 1024;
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

std::string Shape(const std::string& strKind, int nCharacters, int nParagraphs, int nParameter)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 ";
    const std::string strText = Words(nCharacters);
    for (int i = 0; i < nParagraphs; ++i) {
        if (strKind == "cellline" || strKind == "celltab") {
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
    const CString strWhy = ExceededRtfTextBound(strRtf.data(), static_cast<int>(strRtf.size()));
    const long long nEstimate =
        MeasureRtfTextStretches(strRtf.data(), static_cast<int>(strRtf.size()), kEditorLineWidthTwips).nLayoutBytes;
    printf("[%lld MB estimated] ", nEstimate / 1024 / 1024);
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
        printf("opened (%ld characters shown)", nLength);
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
};

// The shapes: those the bounds refuse, and the most of each kind they let through.
const SShape kShapes[] = {
    { "cell", 10000, 1, 50 },   { "cell", 10000, 8, 50 },   { "cell", 10000, 24, 50 },  { "cell", 7700, 1, 50 },
    { "cell", 2500, 1, 50 },    { "cell", 1500, 24, 50 },   { "cell", 950, 55, 50 },    { "cell", 690, 100, 50 },
    { "cell", 10000, 1, 600 },  { "cellW", 10000, 1, 600 },
    { "font", 10000, 1, 1638 }, { "font", 7700, 1, 1638 },  { "indent", 10000, 1, 20 }, { "indent", 7700, 1, 20 },
    { "full", 10000, 21, 0 },   { "full", 80, 50000, 0 },   { "full", 300, 26000, 0 },  { "full", 0, 600000, 0 },
    { "cells", 10, 20000, 1000 },
};

// Each shape in a process of its own, which prints its line.
int RunShapes(const char* pszProgram)
{
    int nShape = 0;
    for (const SShape& shape : kShapes) {
        printf("%-7s %6d characters x %6d, %5d: ", shape.pszKind, shape.nCharacters, shape.nParagraphs, shape.nParameter);
        fflush(stdout);
        char szCommand[512];
        snprintf(szCommand, sizeof szCommand, "\"%s\" %s %d %d %d rtflayout%lu-%d", pszProgram, shape.pszKind,
                 shape.nCharacters, shape.nParagraphs, shape.nParameter, ::GetCurrentProcessId(), ++nShape);
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        si.dwFlags = STARTF_USESTDHANDLES;
        si.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
        si.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
        si.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
        PROCESS_INFORMATION pi = {};
        if (!::CreateProcessA(NULL, szCommand, NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) {
            printf("not started\n");
            continue;
        }
        if (::WaitForSingleObject(pi.hProcess, static_cast<DWORD>(kGuardSeconds * 1000) + 60000) != WAIT_OBJECT_0) {
            ::TerminateProcess(pi.hProcess, 4);
            printf("no answer\n");
        }
        ::CloseHandle(pi.hThread);
        ::CloseHandle(pi.hProcess);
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
    return RunShapes(szProgram);
}
