#pragma once

#include <afx.h>

#include <windows.h>

// Appends time-stamped lines to a trace file; start-up progress goes to "startup.log".
struct CTraceFile
{
    CString m_strPath;

    CTraceFile() = default;
    explicit CTraceFile(const CString& strPath) : m_strPath(strPath) {}

    // Appends "[dd.mm.yyyy / hh:mm:ss:mmmm] text" (UTC) and a line end. The file is opened
    // for each line, up to ten times 20 ms apart; a line that cannot be written is dropped.
    // A link under the file's name is replaced by a new file with this line, never written
    // through (CFileReplacer::Append): what it leads to stays as it was.
    void WriteLine(const char* pszText) const;

    // The trace file of the installation folder, where start-up progress is written.
    static CTraceFile Startup();

    // Replaces the clock that stamps the lines (tests); NULL restores the system's UTC clock.
    typedef void (*PFNCLOCK)(SYSTEMTIME* pTime);
    static void SetClock(PFNCLOCK pfnClock);
};
