#include "COfficeConverter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CFileReplacer.h"
#include "CLinuxCommand.h"
#include "CStandinProgram.h"
#include "SaveErrorTexts.h"

namespace {

// Texts the user sees.
const char* const kUsage = "Aufruf: %s \"<Dokument.rtf>\"";
const char* const kNoSource = "Die Datei \"%s\" wurde nicht gefunden.";
const char* const kNoOffice = "LibreOffice wurde nicht gefunden (%s).\nDie Datei \"%s\" kann nicht umgewandelt werden.";
const char* const kFailed = "Die Datei \"%s\" konnte nicht umgewandelt werden.";
const char* const kWritten = "Die Datei \"%s\" wurde geschrieben.";

const char* const kDefaultOffice = "/usr/bin/soffice";

std::string& OfficeProgramOfProcess()
{
    static std::string s_strOffice;
    return s_strOffice;
}

// Runs LibreOffice with a profile of its own ($1 the program, $2 the format, $3 the work
// folder, $4 the source); "timeout" stops it and everything it started after two minutes.
const char* const kScript =
    "p=$(mktemp -d /tmp/trx-office.XXXXXX) || exit 1; "
    "timeout -k 5 120 \"$1\" \"-env:UserInstallation=file://$p\" --headless --norestore "
    "--convert-to \"$2\" --outdir \"$3\" \"$4\"; rc=$?; rm -rf \"$p\"; exit $rc";

// Longer than the script's own limit, so the script always ends first.
const DWORD kWaitLimitMs = 150000;

const char* const kNoWorkFolder = "Im temporären Ordner kann kein Arbeitsordner angelegt werden.";
const char* const kNotWritten = "Die umgewandelte Datei kann nicht als \"%s\" gespeichert werden.";
const char* const kNotWrittenWhy = "Die umgewandelte Datei kann nicht als \"%s\" gespeichert werden (%s).";

// Measures the text first, then prints into a buffer of that size; both arguments are always
// passed, and a format with one %s, like kUsage, leaves the second unused.
std::string Format(const char* pszFormat, const std::string& a, const std::string& b = std::string())
{
    const int n = snprintf(nullptr, 0, pszFormat, a.c_str(), b.c_str());
    std::vector<char> buffer(static_cast<size_t>(n > 0 ? n : 0) + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, a.c_str(), b.c_str());
    return buffer.data();
}

// A new, empty folder of this conversion's own in the temporary folder, with its final "\";
// "" when none can be made.
std::string MakeWorkFolder()
{
    char szTemp[MAX_PATH + 1] = "";
    const DWORD n = GetTempPathA(sizeof szTemp, szTemp);
    if (n == 0 || n > MAX_PATH)
        return std::string();
    static LONG s_nCount = 0;
    for (int nTry = 0; nTry < 16; ++nTry) {
        char szName[64];
        // Process id, tick count and a per-process counter are mixed into eight hex digits; the
        // trailing backslash lets callers append file names directly.
        snprintf(szName, sizeof szName, "trx-office-%08lx\\",
                 static_cast<unsigned long>(GetCurrentProcessId() * 0x9E3779B1u ^ GetTickCount() ^
                                            static_cast<unsigned long>(InterlockedIncrement(&s_nCount)) * 0x85EBCA6Bu));
        const std::string strFolder = std::string(szTemp) + szName;
        if (CreateDirectoryA(strFolder.c_str(), nullptr))
            return strFolder;
        // Only a name clash is retried with a new counter value; any other error ends the attempts
        // at once.
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return std::string();
}

// Removes the work folder with what LibreOffice left in it; a link there is removed, never
// followed.
void RemoveWorkFolder(const std::string& strFolder)
{
    WIN32_FIND_DATAA found;
    const HANDLE hFind = FindFirstFileA((strFolder + "*").c_str(), &found);
    for (BOOL bMore = hFind != INVALID_HANDLE_VALUE; bMore; bMore = FindNextFileA(hFind, &found)) {
        // Entries that are folders, . and .. among them, are skipped; only files are removed
        // before the folder itself.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            CFileReplacer::Remove((strFolder + found.cFileName).c_str());
    }
    if (hFind != INVALID_HANDLE_VALUE)
        FindClose(hFind);
    RemoveDirectoryA(strFolder.c_str());
}

}  // namespace

COfficeConverter::COfficeConverter()
    : m_strOffice(OfficeProgramOfProcess().empty() ? std::string(kDefaultOffice) : OfficeProgramOfProcess())
{
}

void COfficeConverter::SetOfficeProgram(const char* pszPath)
{
    OfficeProgramOfProcess() = pszPath != nullptr ? pszPath : "";
}

COfficeConverter::Result COfficeConverter::Convert(const std::string& strSource, const char* pszFormat,
                                                   std::string& strTarget, std::string& strDetails)
{
    strTarget.clear();
    strDetails.clear();
    char szFull[MAX_PATH + 1] = "";
    char* pszName = nullptr;
    const DWORD nFull = GetFullPathNameA(strSource.c_str(), sizeof szFull, szFull, &pszName);
    // pszName is null when the path ends in a separator and so names a folder, not a file.
    if (nFull == 0 || nFull > MAX_PATH || pszName == nullptr)
        return kNoSource;
    const std::string strFull(szFull);
    const std::string strFolder(szFull, static_cast<size_t>(pszName - szFull));
    std::string strBase(pszName);
    const size_t nDot = strBase.rfind('.');
    // nDot > 0 keeps a name that begins with its only dot whole: .rtf stays .rtf and gives
    // .rtf.pdf, while C:\a\bericht.rtf with pdf gives C:\a\bericht.pdf.
    if (nDot != std::string::npos && nDot > 0)
        strBase.erase(nDot);
    // The target is named before the checks below, so the caller gets it even when the conversion
    // fails.
    strTarget = strFolder + strBase + "." + pszFormat;

    const DWORD dwSource = GetFileAttributesA(strFull.c_str());
    if (dwSource == INVALID_FILE_ATTRIBUTES || (dwSource & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return kNoSource;

    // The program is looked for at exactly this Linux path; a program found only on the PATH is
    // reported as missing.
    if (!CLinuxCommand::Exists(m_strOffice))
        return kNoOffice;
    const std::string strUnixSource = CLinuxCommand::UnixPath(strFull);
    if (strUnixSource.empty())
        return kNoOffice;
    const std::string strWork = MakeWorkFolder();
    const std::string strUnixWork = strWork.empty() ? std::string() : CLinuxCommand::UnixPath(strWork);
    // A folder that was made but has no Linux path is removed again before failing.
    if (strUnixWork.empty()) {
        if (!strWork.empty())
            RemoveWorkFolder(strWork);
        strDetails = kNoWorkFolder;
        return kFailed;
    }

    int nExitCode = 0;
    Result result = kFailed;
    // The four values become $1 to $4 of kScript in this order; strDetails receives the script's
    // output.
    if (!CLinuxCommand::Run(kScript, { m_strOffice, pszFormat, strUnixWork, strUnixSource }, kWaitLimitMs,
                            nExitCode, strDetails)) {
        strDetails = "LibreOffice ist nicht rechtzeitig fertig geworden.";
    } else {
        // LibreOffice's exit code says little: it ends with 0 also when it could not read the
        // source. What counts is a target in the work folder, which was empty.
        std::string data;
        // The result is expected under the source's base name and the format in the work folder; a
        // nonzero exit code or a missing file leaves result at kFailed, with LibreOffice's output
        // in strDetails.
        if (nExitCode == 0 && CLinuxCommand::ReadOutputFile(strWork + strBase + "." + pszFormat, data)) {
            if (CFileReplacer::Write(strTarget.c_str(), data, nullptr, CFileReplacer::kReplaceLink))
                result = kConverted;
            else
                strDetails = CannotSaveText(kNotWritten, kNotWrittenWhy, strTarget.c_str(), GetLastError());
        }
    }
    // Reached after the work folder got its Linux path, whether the conversion succeeded or not.
    RemoveWorkFolder(strWork);
    return result;
}

int RunConverterProgram(const char* pszProgram, const char* pszFormat, bool bReportSuccess)
{
    CStandinProgram program(pszProgram);
    program.LogStart();
    const std::vector<std::string> args = CStandinProgram::Arguments();
    // Exactly one nonempty argument, the source document, is accepted; anything else reports usage
    // and ends with 2.
    if (args.size() != 1 || args[0].empty()) {
        program.Report(Format(kUsage, pszProgram), MB_ICONINFORMATION);
        return 2;
    }
    COfficeConverter converter;
    std::string strTarget, strDetails;
    switch (converter.Convert(args[0], pszFormat, strTarget, strDetails)) {
    case COfficeConverter::kConverted:
        if (bReportSuccess)
            program.Report(Format(kWritten, strTarget), MB_ICONINFORMATION);
        else
            program.Log(Format(kWritten, strTarget));
        return 0;
    case COfficeConverter::kNoSource:
        program.Report(Format(kNoSource, args[0]), MB_ICONERROR);
        return 1;
    case COfficeConverter::kNoOffice:
        program.Report(Format(kNoOffice, converter.OfficeProgram(), args[0]), MB_ICONERROR);
        return 1;
    case COfficeConverter::kFailed:
        // The details, LibreOffice's output or the reason, go only to the log; the user sees the
        // short text.
        program.Log(strDetails);
        program.Report(Format(kFailed, args[0]), MB_ICONERROR);
        return 1;
    }
    return 1;
}
