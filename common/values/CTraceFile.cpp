#include "CTraceFile.h"

#include <stdio.h>

#include <string>

#include "CFileReplacer.h"
#include "SystemFolders.h"

namespace {

CTraceFile::PFNCLOCK g_pfnClock = nullptr;

}  // namespace

void CTraceFile::SetClock(PFNCLOCK pfnClock)
{
    g_pfnClock = pfnClock;
}

CTraceFile CTraceFile::Startup()
{
    return CTraceFile(GetInstallDir() + "\\startup.log");
}

void CTraceFile::WriteLine(const char* pszText) const
{
    SYSTEMTIME st = {};
    if (g_pfnClock)
        g_pfnClock(&st);
    else
        GetSystemTime(&st);
    char szStamp[64];
    snprintf(szStamp, sizeof szStamp, "[%02d.%02d.%04d / %02d:%02d:%02d:%04d] ", st.wDay, st.wMonth, st.wYear,
             st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
    // Written as text mode writes: every line feed, the text's own too, after a carriage return.
    std::string strLine = szStamp;
    for (const char* p = pszText ? pszText : ""; *p != '\0'; ++p) {
        if (*p == '\n')
            strLine += '\r';
        strLine += *p;
    }
    strLine += "\r\n";

    // Several writers, also in other processes, append to the same file; a busy file is tried
    // again for a short while rather than blocking start-up. The file's name is made by the
    // program in the installation folder: a link someone put there is replaced, never written
    // through.
    for (int nTry = 0; nTry < 10; ++nTry) {
        if (CFileReplacer::Append(m_strPath, strLine))
            return;
        Sleep(20);
    }
}
