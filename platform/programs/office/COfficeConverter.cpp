#include "COfficeConverter.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "CLinuxCommand.h"
#include "CStandinProgram.h"

namespace {

// Texts the user sees.
const char* const kUsage = "Aufruf: %s \"<Dokument.rtf>\"";
const char* const kNoSource = "Die Datei \"%s\" wurde nicht gefunden.";
const char* const kNoOffice = "LibreOffice wurde nicht gefunden (%s).\nDie Datei \"%s\" kann nicht umgewandelt werden.";
const char* const kFailed = "Die Datei \"%s\" konnte nicht umgewandelt werden.";
const char* const kWritten = "Die Datei \"%s\" wurde geschrieben.";

const char* const kOfficeVariable = "TRX_SOFFICE";
const char* const kDefaultOffice = "/usr/bin/soffice";

// Runs LibreOffice with a profile of its own ($1 the program, $2 the format, $3 the target
// folder, $4 the source); "timeout" stops it and everything it started after two minutes.
const char* const kScript =
    "p=$(mktemp -d /tmp/trx-office.XXXXXX) || exit 1; "
    "timeout -k 5 120 \"$1\" \"-env:UserInstallation=file://$p\" --headless --norestore "
    "--convert-to \"$2\" --outdir \"$3\" \"$4\"; rc=$?; rm -rf \"$p\"; exit $rc";

// Longer than the script's own limit, so the script always ends first.
const DWORD kWaitLimitMs = 150000;
// Time stamps of some file systems are this coarse (100-ns ticks).
const ULONGLONG kStampTolerance = 2ull * 10000000ull;

std::string Format(const char* pszFormat, const std::string& a, const std::string& b = std::string())
{
    const int n = snprintf(nullptr, 0, pszFormat, a.c_str(), b.c_str());
    std::vector<char> buffer(static_cast<size_t>(n > 0 ? n : 0) + 1);
    snprintf(buffer.data(), buffer.size(), pszFormat, a.c_str(), b.c_str());
    return buffer.data();
}

// Last write time of a file in 100-ns ticks; 0 when it does not exist.
ULONGLONG WriteTime(const std::string& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

ULONGLONG Now()
{
    FILETIME ft;
    GetSystemTimeAsFileTime(&ft);
    return (static_cast<ULONGLONG>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

}  // namespace

COfficeConverter::COfficeConverter()
{
    const char* pszOffice = getenv(kOfficeVariable);
    m_strOffice = pszOffice != nullptr && *pszOffice != '\0' ? pszOffice : kDefaultOffice;
}

COfficeConverter::Result COfficeConverter::Convert(const std::string& strSource, const char* pszFormat,
                                                   std::string& strTarget, std::string& strDetails)
{
    strTarget.clear();
    strDetails.clear();
    char szFull[MAX_PATH + 1] = "";
    char* pszName = nullptr;
    const DWORD nFull = GetFullPathNameA(strSource.c_str(), sizeof szFull, szFull, &pszName);
    if (nFull == 0 || nFull > MAX_PATH || pszName == nullptr)
        return kNoSource;
    const std::string strFull(szFull);
    const std::string strFolder(szFull, static_cast<size_t>(pszName - szFull));
    std::string strBase(pszName);
    const size_t nDot = strBase.rfind('.');
    if (nDot != std::string::npos && nDot > 0)
        strBase.erase(nDot);
    strTarget = strFolder + strBase + "." + pszFormat;

    const DWORD dwSource = GetFileAttributesA(strFull.c_str());
    if (dwSource == INVALID_FILE_ATTRIBUTES || (dwSource & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return kNoSource;

    if (!CLinuxCommand::Exists(m_strOffice))
        return kNoOffice;
    const std::string strUnixSource = CLinuxCommand::UnixPath(strFull);
    const std::string strUnixFolder = CLinuxCommand::UnixPath(strFolder);
    if (strUnixSource.empty() || strUnixFolder.empty())
        return kNoOffice;

    const ULONGLONG nOldStamp = WriteTime(strTarget);
    const ULONGLONG nStart = Now();
    int nExitCode = 0;
    if (!CLinuxCommand::Run(kScript, { m_strOffice, pszFormat, strUnixFolder, strUnixSource }, kWaitLimitMs,
                            nExitCode, strDetails)) {
        strDetails = "LibreOffice ist nicht rechtzeitig fertig geworden.";
        return kFailed;
    }
    // LibreOffice's exit code says little: it ends with 0 also when it could not read the
    // source. What counts is a target written after the start.
    const ULONGLONG nStamp = WriteTime(strTarget);
    const bool bFresh = nStamp != 0 && nStamp + kStampTolerance >= nStart && nStamp != nOldStamp;
    return bFresh && nExitCode == 0 ? kConverted : kFailed;
}

int RunConverterProgram(const char* pszProgram, const char* pszFormat, bool bReportSuccess)
{
    CStandinProgram program(pszProgram);
    program.LogStart();
    const std::vector<std::string> args = CStandinProgram::Arguments();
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
        program.Log(strDetails);
        program.Report(Format(kFailed, args[0]), MB_ICONERROR);
        return 1;
    }
    return 1;
}
