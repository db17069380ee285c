#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "CTestFolder.h"

// Another process of this test program under Wine that saves one file again and again, as the
// suite's modules save (CFileReplacer::Write), the two contents in turn, until it is stopped:
// the other side of a test of a reader that runs beside a save. The file holds the first
// content before the process starts; it runs the one test "SavingProcess.DISABLED_SavesUntilStopped",
// which this helper brings into every test program that uses it.
class CSavingProcess
{
public:
    CSavingProcess(const std::string& strPath, const std::string& strFirst, const std::string& strSecond);
    ~CSavingProcess();
    CSavingProcess(const CSavingProcess&) = delete;
    CSavingProcess& operator=(const CSavingProcess&) = delete;

    // Started, and saved once at least.
    bool IsSaving() const { return m_bSaving; }
    // Reads again and again while it saves, for some seconds (a span for the reads to meet many
    // saves, not a measure of either): the reads made and those that failed (read gave false).
    void ReadAlongside(const std::function<bool()>& read, int& nReads, int& nFailed) const;
    // Stops it and waits for its end: the saves it made and those that failed (-1 when it did
    // not end or said nothing).
    void Stop(int& nSaves, int& nFailed);
    // What it wrote to its output.
    std::string Log() const;

private:
    CTestFolder m_control;
    HANDLE m_hProcess = NULL;
    bool m_bSaving = false;
};
