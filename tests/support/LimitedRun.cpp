/*
 * Runs a Windows program through Wine from the Linux shell, under a Python runner that sets the
 * address-space limit and the timeout, then reads back the exit code, processor time and peak
 * resident size that the runner writes. RunLimitedOnce writes the runner and builds the shell
 * line, RunLimited repeats that once when Wine's desktop closed under the program, and
 * RunTestLimited aims it at one test of this test program. CostsNoMoreThan compares two such runs.
 * Each run has its own temporary files, named by process id and a counter, and deletes them
 * afterwards.
 */
#include "LimitedRun.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "LinuxPrograms.h"

namespace
{
// Runs the command (its words after these) under the limit of address space and time, its output
// into a file, and writes its exit code, processor time and peak resident size into another,
// renamed into place once written: the file shows complete.
const char kRunner[] =
    "import os, resource, subprocess, sys\n"
    "limit, seconds, output, result = int(sys.argv[1]) << 20, int(sys.argv[2]), sys.argv[3], sys.argv[4]\n"
    "def lower():\n"
    "    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))\n"
    "with open(output, 'wb') as f:\n"
    "    try:\n"
    "        code = subprocess.run(sys.argv[5:], stdout=f, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,\n"
    "                              preexec_fn=lower, timeout=seconds).returncode\n"
    "    except subprocess.TimeoutExpired:\n"
    "        code = -1000\n"
    "used = resource.getrusage(resource.RUSAGE_CHILDREN)\n"
    "with open(result + '.part', 'w') as f:\n"
    "    f.write('%d %.3f %d\\n' % (code, used.ru_utime + used.ru_stime, used.ru_maxrss))\n"
    "os.rename(result + '.part', result)\n";

// A word of the Linux shell: between single quotes, each single quote of it written apart.
std::string ShellWord(const std::string& strWord)
{
    // Inside single quotes the shell takes every character as it stands, so a quote is closed,
    // written escaped and opened again: it's becomes 'it'\''s'.
    std::string strQuoted = "'";
    for (char c : strWord)
        strQuoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return strQuoted + "'";
}

std::string ReadAll(const std::string& strPath)
{
    std::string data;
    FILE* pFile = std::fopen(strPath.c_str(), "rb");
    if (pFile == nullptr)
        return data;
    char buffer[4096];
    size_t n = 0;
    // Stops once 64 KB are in, so the last block read may take it up to 4095 bytes past that.
    while ((n = std::fread(buffer, 1, sizeof buffer, pFile)) > 0 && data.size() < 65536)
        data.append(buffer, n);
    std::fclose(pFile);
    return data;
}

void WriteAll(const std::string& strPath, const std::string& data)
{
    FILE* pFile = std::fopen(strPath.c_str(), "wb");
    // When the runner cannot be written, no result file ever appears, and the run ends with bRan
    // false after the wait.
    if (pFile == nullptr)
        return;
    std::fwrite(data.data(), 1, data.size(), pFile);
    std::fclose(pFile);
}
}

namespace
{
SLimitedRun RunLimitedOnce(const std::string& strProgram, const std::vector<std::string>& args, long nMegabytes,
                           int nSeconds)
{
    // Counts as not ran until the result file is read and parsed.
    SLimitedRun run = { false, -1, 0.0, 0, std::string() };
    // The process id and the counter give each run its own files, so a result left by an earlier
    // run is not read as this one's.
    static int s_nRun = 0;
    char szTemp[MAX_PATH + 1] = {};
    ::GetTempPathA(MAX_PATH, szTemp);
    const std::string strBase = std::string(szTemp) + "trxlimited_" + std::to_string(::GetCurrentProcessId()) + "_" +
                                std::to_string(++s_nRun);
    const std::string strRunner = strBase + ".py";
    const std::string strOutput = strBase + ".out";
    const std::string strResult = strBase + ".done";
    WriteAll(strRunner, kRunner);
    ::DeleteFileA(strResult.c_str());
    // Every word goes through ShellWord. The runner gets the megabytes, the seconds and both Linux
    // paths, then wine with the program and its arguments.
    std::string strCommand = "python3 " + ShellWord(UnixPathOf(strRunner)) + " " + std::to_string(nMegabytes) + " " +
                             std::to_string(nSeconds) + " " + ShellWord(UnixPathOf(strOutput)) + " " +
                             ShellWord(UnixPathOf(strResult)) + " wine " + ShellWord(strProgram);
    for (const std::string& arg : args)
        strCommand += " " + ShellWord(arg);
    // The whole command is one double-quoted word for sh -c, so a double quote inside it would end
    // that word early; such a command is not run.
    std::string strShell = "Z:\\bin\\sh -c \"" + strCommand + "\"";
    if (strCommand.find('"') == std::string::npos && StartLinuxProgram(strShell) &&
        WaitUntil([&] { return ::GetFileAttributesA(strResult.c_str()) != INVALID_FILE_ATTRIBUTES; }, (nSeconds + 30) * 20)) {
        const std::string strLine = ReadAll(strResult);
        long nPeak = 0;
        // -1000 is the runner's mark for a timeout, so a timed-out run counts as not ran.
        run.bRan = std::sscanf(strLine.c_str(), "%d %lf %ld", &run.nExitCode, &run.dSeconds, &nPeak) == 3 &&
                   run.nExitCode != -1000;
        run.nPeakKilobytes = nPeak;
        run.strOutput = ReadAll(strOutput);
    }
    // The files are removed whether the run ended or not.
    for (const std::string& strFile : { strRunner, strOutput, strResult })
        ::DeleteFileA(strFile.c_str());
    return run;
}
}

SLimitedRun RunLimited(const std::string& strProgram, const std::vector<std::string>& args, long nMegabytes, int nSeconds)
{
    // A program started from Linux joins the default desktop, which Wine closes once the last
    // program on it has ended: one that joins while it closes gets the closing desktop's window
    // and ends with X's "BadWindow" on its first window. It is run once more then.
    SLimitedRun run = RunLimitedOnce(strProgram, args, nMegabytes, nSeconds);
    // Only a run that ended with a non-zero code and shows both parts of X's error is run again,
    // and only once.
    if (run.bRan && run.nExitCode != 0 && run.strOutput.find("X Error of failed request:  BadWindow") != std::string::npos &&
        run.strOutput.find("(X_CreateWindow)") != std::string::npos) {
        std::printf("The desktop closed under the program; run again.\n");
        run = RunLimitedOnce(strProgram, args, nMegabytes, nSeconds);
    }
    return run;
}

SLimitedRun RunTestLimited(const char* pszTest, long nMegabytes, int nSeconds)
{
    char szProgram[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, szProgram, MAX_PATH);
    // Runs this same executable with one test chosen; disabled tests are allowed to run, so a
    // DISABLED_ test can be the one.
    return RunLimited(szProgram, { std::string("--gtest_filter=") + pszTest, "--gtest_also_run_disabled_tests" }, nMegabytes,
                      nSeconds);
}

::testing::AssertionResult CostsNoMoreThan(const SLimitedRun& run, const SLimitedRun& measure)
{
    char szCosts[160];
    std::snprintf(szCosts, sizeof szCosts, " (%.2f s and %ld KB against %.2f s and %ld KB)", run.dSeconds, run.nPeakKilobytes,
                  measure.dSeconds, measure.nPeakKilobytes);
    if (!run.bRan)
        return ::testing::AssertionFailure() << "did not end within its time" << szCosts << "\n" << run.strOutput;
    if (run.nExitCode != 0)
        return ::testing::AssertionFailure() << "ended with " << run.nExitCode << szCosts << "\n" << run.strOutput;
    // With a measure of 1.00 s and 200000 KB, at most 2.00 s and 300000 KB pass; the integer
    // halving rounds down.
    if (run.dSeconds > 2 * measure.dSeconds || run.nPeakKilobytes > measure.nPeakKilobytes * 3 / 2)
        return ::testing::AssertionFailure() << "took more" << szCosts;
    // Printed on success as well, so the costs show in the log.
    std::printf("Costs%s\n", szCosts);
    return ::testing::AssertionSuccess();
}
