#include "CTraceFile.h"

#include <stdio.h>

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
    // Several writers, also in other processes, append to the same file; a busy file is
    // tried again for a short while rather than blocking start-up.
    FILE* pFile = nullptr;
    for (int nTry = 0; nTry < 10 && !pFile; ++nTry) {
        pFile = fopen(m_strPath, "at");
        if (!pFile)
            Sleep(20);
    }
    if (!pFile)
        return;

    SYSTEMTIME st = {};
    if (g_pfnClock)
        g_pfnClock(&st);
    else
        GetSystemTime(&st);
    fprintf(pFile, "[%02d.%02d.%04d / %02d:%02d:%02d:%04d]", st.wDay, st.wMonth, st.wYear, st.wHour,
            st.wMinute, st.wSecond, st.wMilliseconds);
    fprintf(pFile, " %s\n", pszText ? pszText : "");
    fclose(pFile);
}
