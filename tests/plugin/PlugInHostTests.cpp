// The host stand-in calculates, and exports, positions of a module through its plug-in without
// a window: the main road of the installation. Every module's test program runs these with its
// own case.
#include <gtest/gtest.h>

#include <afx.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CFileState.h"
#include "CFullVolume.h"
#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CLockedFolder.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPlauCtrlV2.h"
#include "CPlugInInputDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "HostRun.h"
#include "LinuxPrograms.h"
#include "PlauDialogProbe.h"
#include "PlugInModuleCase.h"
#include "PositionResource.h"
#include "RefusedResults.h"
#include "ResultCauses.h"
#include "ResultFingerprint.h"
#include "SheetElement.h"
#include "SourceResults.h"

namespace
{
// Runs the installed host unattended; its boxes land in *pstrOutput.
DWORD RunHost(const CString& strArgs, std::string* pstrOutput = NULL)
{
    return RunHostUnattended(std::string(InstalledProgDir()), std::string(strArgs), pstrOutput);
}

int Child(int hElement, const char* pszName)
{
    return NORVIK_FindFirstChild(hElement, pszName);
}

// Runs the host of the installation as shipped unattended.
DWORD RunShippedHost(const CString& strArgs, std::string* pstrOutput = NULL)
{
    return RunHostUnattended(std::string(ShippedProgDir()), std::string(strArgs), pstrOutput);
}

// An attribute of the position's stored result as written.
std::string ResultAttrOf(const CString& strPath, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const std::string str = NORVIK_GetString(Child(NORVIK_GetRootElement(hDoc), "result"), pszName);
    NORVIK_CloseDoc(hDoc);
    return str;
}

// The fingerprint of a child of the root, as bytes.
std::string ChildFingerprint(int hRoot, const char* pszName)
{
    unsigned char bytes[16] = {};
    NORVIK_GetFingerPrint(Child(hRoot, pszName), bytes);
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}
}

// Whoever hands on a position decides nothing of what the shipped program reports: the switches
// the tests' build of the calculation libraries obeys, written into the sample, leave the
// shipped host's outcome, result and exports as they are without them.
TEST_P(CPlugInModuleTest, TheShippedProgramCalculatesAPositionWithTheTestsSwitchesAsWithout)
{
    const PlugInModuleCase& module = GetParam();
    struct Case { const char* pszWhy; void (*add)(int hRoot); };
    const Case kCases[] = {
        { "none", [](int) {} },
        { "a result to copy and the counters", [](int hRoot) {
              const int hFixture = NORVIK_AddChildElement(hRoot, "testResult");
              NORVIK_SetInt(hFixture, "abbruch", 0);
              NORVIK_SetString(hFixture, "message", "Berechnung fehlerfrei beendet.");
              NORVIK_SetInt(hRoot, "testCalcCount", 0);
              NORVIK_SetInt(hRoot, "testRtfCount", 0);
          } },
        { "made-up support reactions", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "exports"); } },
        { "a made-up result", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "malformed"); } },
        { "a break-off", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "abbruch"); } },
    };
    CTestFolder folder;
    DWORD dwPlain = 0;
    std::string strResult;
    std::string strExports;
    int nCase = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        // The same name in a folder of its own: nothing but the switch differs.
        const std::string strFolder = "Fall" + std::to_string(++nCase);
        folder.MakeFolder(strFolder.c_str());
        const CString strPath = CopySample(module, folder, (strFolder + "\\Beispiel.kvx").c_str(),
                                           [&](int hDoc) { c.add(NORVIK_GetRootElement(hDoc)); });
        std::string output;
        const DWORD dwExit = RunShippedHost("/calc \"" + strPath + "\"", &output);
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        EXPECT_EQ(0, NORVIK_GetInt(Child(hRoot, "result"), "abbruch"));
        EXPECT_EQ(0, NORVIK_GetInt(hRoot, "testCalcCount")) << "not counted";
        EXPECT_EQ(0, NORVIK_GetInt(hRoot, "testRtfCount")) << "not counted";
        if (nCase == 1) {
            dwPlain = dwExit;
            strResult = ChildFingerprint(hRoot, "result");
            strExports = ChildFingerprint(hRoot, "exports");
        } else {
            EXPECT_EQ(dwPlain, dwExit) << output;
            EXPECT_EQ(strResult, ChildFingerprint(hRoot, "result"));
            EXPECT_EQ(strExports, ChildFingerprint(hRoot, "exports"));
        }
        NORVIK_CloseDoc(hDoc);
    }
}

// A result stored by an earlier version, whose input has not changed since, is calculated
// again by the shipped program as a result that is missing is: it lacks what this version
// reports (the proofs not met, the warnings), and its outcome is not taken.
TEST_P(CPlugInModuleTest, AResultOfAnEarlierFormIsCalculatedAgainWithoutAWindow)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Frueher.kvx", [](int) {});
    std::string output;
    const DWORD dwFirst = RunShippedHost("/calc \"" + strPath + "\"", &output);
    int hDoc = NORVIK_OpenDoc(strPath);
    int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(2, NORVIK_GetInt(hResult, "ergebnisform"));
    const std::string strMessage = NORVIK_GetString(hResult, "message");
    // As an earlier version wrote it: no form, and a message of its own.
    NORVIK_DeleteAttr(hResult, "ergebnisform");
    NORVIK_SetString(hResult, "message", "Berechnung einer früheren Version.");
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);

    EXPECT_EQ(dwFirst, RunShippedHost("/calc \"" + strPath + "\"", &output)) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    hResult = Child(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(strMessage, NORVIK_GetString(hResult, "message")) << "calculated again";
    EXPECT_EQ(2, NORVIK_GetInt(hResult, "ergebnisform"));
    NORVIK_CloseDoc(hDoc);
}

namespace
{
// A window session of the position without a user: opened in the host's window and saved when
// it is closed, nothing edited.
void OpenAndSaveInTheWindow(const CString& strPath)
{
    std::string output;
    EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output))
        << output;
}

// The position's stored fingerprint of that name, as bytes ("" when it has none).
std::string StoredFingerprint(const CString& strPath, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hInfo = Child(NORVIK_GetRootElement(hDoc), "info");
    std::string bytes(16, '\0');
    if (NORVIK_GetBinDataLength(hInfo, pszName) != 16)
        bytes.clear();
    else
        NORVIK_GetBinDataN(hInfo, pszName, &bytes[0], 16);
    NORVIK_CloseDoc(hDoc);
    return bytes;
}

// A file no one may write, not even root, as a read-only file is to a user (chattr +i): Wine
// run as root opens a read-only file for appending. Unlocked again when it goes.
class CImmutableFile
{
public:
    explicit CImmutableFile(const CString& strPath) : m_strUnix(UnixPathOf(std::string(strPath)))
    {
        if (m_strUnix.empty() || GetFileAttributesA("Z:\\usr\\bin\\chattr") == INVALID_FILE_ATTRIBUTES)
            return;
        m_bLocked = RunLinuxCommand("/usr/bin/chattr +i '" + m_strUnix + "'") == 0;
        const HANDLE hFile = CreateFileA(strPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile != INVALID_HANDLE_VALUE) {
            CloseHandle(hFile);
            m_bRefused = false;
        }
    }
    ~CImmutableFile()
    {
        if (m_bLocked)
            RunLinuxCommand("/usr/bin/chattr -i '" + m_strUnix + "'");
    }
    CImmutableFile(const CImmutableFile&) = delete;
    CImmutableFile& operator=(const CImmutableFile&) = delete;

    // False when this file system or these rights do not allow it.
    bool IsLocked() const { return m_bLocked && m_bRefused; }

private:
    std::string m_strUnix;
    bool m_bLocked = false;
    bool m_bRefused = true;
};
}

TEST_P(CPlugInModuleTest, SilentCalcOfTheSampleCalculatesOnlyWhatChanged)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    // The calculation library counts its runs in a position that carries the counter.
    const CString strPath = CopySample(module, folder, "Beispiel.kvx", [](int hDoc) {
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
    });
    std::string output;
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;

    int hDoc = NORVIK_OpenDoc(strPath);
    int hRoot = NORVIK_GetRootElement(hDoc);
    const int hResult = Child(hRoot, "result");
    ASSERT_NE(0, hResult);
    EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_EQ(1, NORVIK_GetInt(hRoot, "testCalcCount"));
    // The module's summary and exports are there, the input with its combinations kept, and
    // the result document beside it.
    module.pfnCheckResult(hRoot);
    EXPECT_NE(0, Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results"));
    EXPECT_NE(0, Child(hRoot, "exports"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(CString(folder.Path().c_str()) + "\\beispiel.rtf"));
    NORVIK_CloseDoc(hDoc);

    // Nothing changed: nothing is calculated, neither after a window session that changed
    // nothing, which keeps the fingerprint of the input calculated; nothing is said of the result.
    // Nor is anything written: the position (bytes and time) and its result document stay as they
    // were, nothing is left beside them, and a read-only position answers alike; so does one
    // whose result document cannot be written, run after run (the document is this result's).
    const CString strDocument = CString(folder.Path().c_str()) + "\\beispiel.rtf";
    const auto expectNothingWritten = [&](DWORD dwExpected) {
        const struct
        {
            const char* pszCase;
            bool bReadOnly;
            bool bDocumentLocked;
        } kRows[] = {
            { "writable", false, false },
            { "read-only", true, false },
            { "result document cannot be written", false, true },
            { "read-only, result document cannot be written", true, true },
        };
        for (const auto& row : kRows) {
            SCOPED_TRACE(row.pszCase);
            std::unique_ptr<CImmutableFile> pLocked;
            if (row.bDocumentLocked) {
                pLocked.reset(new CImmutableFile(strDocument));
                if (!pLocked->IsLocked()) {
                    std::cout << "skipped: this file system does not let a file be locked (chattr +i)" << std::endl;
                    continue;
                }
            }
            Sleep(50);
            ASSERT_TRUE(SetFileAttributesA(strPath, row.bReadOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL));
            const CFileState before(strPath);
            const CFileState documentBefore(strDocument);
            const std::vector<std::string> names = CTestFolder::NamesIn(folder.Path());
            for (int nRun = 1; nRun <= 2; ++nRun) {
                SCOPED_TRACE("run " + std::to_string(nRun));
                output.clear();
                EXPECT_EQ(dwExpected, RunHost("/calc \"" + strPath + "\"", &output)) << output;
                EXPECT_EQ(std::string::npos, output.find("kann nicht gespeichert werden")) << output;
                EXPECT_TRUE(CFileState(strPath) == before);
                EXPECT_TRUE(CFileState(strDocument) == documentBefore);
                EXPECT_EQ(names, CTestFolder::NamesIn(folder.Path()));
            }
            SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
        }
    };
    expectNothingWritten(0u);
    const std::string strInput = StoredFingerprint(strPath, "input_fingerprint");
    ASSERT_EQ(16u, strInput.size());
    ASSERT_NE(std::string(16, '\0'), strInput);
    OpenAndSaveInTheWindow(strPath);
    EXPECT_EQ(strInput, StoredFingerprint(strPath, "input_fingerprint"));
    ASSERT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("neu berechnet")) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    // A changed load: calculated again.
    const int hLoad = Child(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "last"), "lastgruppe");
    NORVIK_SetDouble(hLoad, module.pszChangedLoadValue, 100.0);
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
    // Calculated: the status says whether a proof of the heavier load fails, as the result does.
    const DWORD dwExit = RunHost("/calc \"" + strPath + "\"", &output);
    hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(2, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount"));
    const int hChanged = Child(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(0, NORVIK_GetInt(hChanged, "abbruch"));
    EXPECT_EQ(NORVIK_GetString(hChanged, "nicht_erfuellt")[0] == '\0' ? 0u : 3u, dwExit) << output;
    NORVIK_CloseDoc(hDoc);
    // That result, unchanged, answers with its status and writes nothing.
    expectNothingWritten(dwExit);
}

TEST_P(CPlugInModuleTest, SilentCalcInAFolderWhereNoFileMayBeMadeSavesThePositionInPlace)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    folder.MakeFolder("Projekt");
    const CString strPath = CopySample(module, folder, "Projekt\\Beispiel.kvx", [](int) {});
    // The result document of an earlier calculation: written over in place as well.
    folder.WriteFile("Projekt\\beispiel.rtf", "{\\rtf1 alt}");
    CLockedFolder locked(folder.Path("Projekt"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";

    std::string output;
    EXPECT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    EXPECT_EQ(0, NORVIK_GetInt(Child(hRoot, "result"), "abbruch"));
    module.pfnCheckResult(hRoot);
    NORVIK_CloseDoc(hDoc);
    EXPECT_GT(CTestFolder::ReadFile(folder.Path("Projekt\\beispiel.rtf")).size(), 1000u);
    const std::vector<std::string> expected = { "Beispiel.kvx", "beispiel.rtf" };
    EXPECT_EQ(expected, CTestFolder::NamesIn(folder.Path("Projekt")));
}

// Refused by the check: said, and the file as it was, without a result.
TEST_P(CPlugInModuleTest, APositionWithoutSoilLayersIsReportedNotCalculated)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "OhneBoden.kvx", [](int hDoc) {
        NORVIK_DeleteAllElements(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "bome"), "bomegruppe");
    });
    const std::string strBefore = ReadFileText(strPath);
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_NE(std::string::npos,
              output.find("Die Position " + std::string(strPath) + " ist nicht berechnet: " + module.pszNoLayersMessage))
        << output;
    EXPECT_EQ(strBefore, ReadFileText(strPath));
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    EXPECT_EQ(0, Child(hRoot, "result"));
    EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(Child(hRoot, "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
}

// The position is calculated and saved, but its result document cannot be written (a folder
// holds its name): the calculation fails and says why.
TEST_P(CPlugInModuleTest, ACalculationWhoseResultDocumentCannotBeWrittenSaysWhy)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Ohne Ausgabe.kvx", [](int) {});
    folder.MakeFolder("Ohne Ausgabe.rtf");
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const std::string strWhy = "Die Position " + std::string(strPath) + " ist nicht berechnet: Das Ergebnisdokument \"" +
                               folder.Path("Ohne Ausgabe.rtf") +
                               "\" kann nicht gespeichert werden (unter diesem Namen gibt es einen Ordner).";
    EXPECT_NE(std::string::npos, output.find(strWhy)) << output;
}

namespace
{
// A disk that is full for every write of a position (not of the result document, which the
// calculation library writes).
int __stdcall PositionDiskFull(void*, const void*, unsigned long, unsigned long* pnWritten, void*)
{
    *pnWritten = 0;
    SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

// The sample calculated in the folder under that name, its description changed since (shorter,
// so that its result document takes less room): calculated again by the next run.
CString CalculatedAndChangedSample(const PlugInModuleCase& module, const CTestFolder& folder, const char* pszName)
{
    const CString strPath = CopySample(module, folder, pszName, [](int) {});
    std::string output;
    EXPECT_NE(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    NORVIK_SetString(Child(NORVIK_GetRootElement(hDoc), "input"), "posDesc", "P");
    EXPECT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
    return strPath;
}
}

// A calculation without a window whose position cannot be saved (the disk full for it, where the
// result document was written) leaves both as they were: the result document before, or none
// where there was none, beside the position before. Nothing else stays in the folder.
TEST_P(CPlugInModuleTest, ACalculationWhosePositionCannotBeSavedLeavesItsResultDocumentAsItWas)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ACalculationWhosePositionCannotBeSaved*"))
        return;
    for (const bool bDocument : { true, false }) {
        SCOPED_TRACE(bDocument ? "a result document before" : "none before");
        CTestFolder folder;
        const CString strPath = CalculatedAndChangedSample(module, folder, "Pfahl.kvx");
        const std::string strDocumentPath = folder.Path("Pfahl.rtf");
        if (!bDocument)
            ASSERT_TRUE(DeleteFileA(strDocumentPath.c_str()));
        const std::string strPosition = CTestFolder::ReadFile(std::string(strPath));
        const std::string strDocument = bDocument ? CTestFolder::ReadFile(strDocumentPath) : std::string();
        // A second failure after the first alike.
        for (int nRun = 1; nRun <= 2; ++nRun) {
            SCOPED_TRACE(nRun == 1 ? "first run" : "second run");
            CMessageBoxRecorder boxes;
            NORVIK_SetWriteHook(&PositionDiskFull);
            int nExit = 0;
            {
                CHostSession calc(g_ProgDB);
                nExit = calc.CalculatePosition(strPath);
            }
            NORVIK_SetWriteHook(NULL);
            EXPECT_EQ(1, nExit);
            ASSERT_FALSE(boxes.Boxes().empty());
            EXPECT_EQ("Die Position " + std::string(strPath) + " kann nicht gespeichert werden (der Datenträger ist voll).",
                      boxes.Boxes()[0].text);
            EXPECT_TRUE(strPosition == CTestFolder::ReadFile(std::string(strPath))) << "the position as it was";
            if (bDocument) {
                EXPECT_TRUE(strDocument == CTestFolder::ReadFile(strDocumentPath)) << "the result document as it was";
                EXPECT_EQ((std::vector<std::string>{ "Pfahl.kvx", "Pfahl.rtf" }), CTestFolder::NamesIn(folder.Path()));
            } else {
                EXPECT_EQ(std::vector<std::string>{ "Pfahl.kvx" }, CTestFolder::NamesIn(folder.Path()));
            }
        }
    }
}

// On a volume that is really full (no room left, where a small position would still fit into a
// few kilobytes) neither the result document nor the position can be written: the calculation
// without a user names the full disk for both, and the position keeps its old content. A
// position calculated before and changed since keeps its result document as well (the document
// before is not given up for the new one, which would take its room).
TEST_P(CPlugInModuleTest, ACalculationOnAFullVolumeSaysTheDiskIsFull)
{
    const PlugInModuleCase& module = GetParam();
    for (const bool bBefore : { false, true }) {
        SCOPED_TRACE(bBefore ? "calculated before and changed since" : "never calculated");
        CTestFolder folder;
        folder.MakeFolder("Voll");
        CFullVolume volume{ folder.Path("Voll") };
        if (!volume.IsMounted())
            GTEST_SKIP() << "this machine lets no file system be mounted (mount -t tmpfs)";
        const CString strPath = bBefore ? CalculatedAndChangedSample(module, folder, "Voll\\Pfahl.kvx")
                                        : CopySample(module, folder, "Voll\\Pfahl.kvx", [](int) {});
        const std::string strOld = CTestFolder::ReadFile(std::string(strPath));
        const std::string strOldDocument = bBefore ? CTestFolder::ReadFile(folder.Path("Voll\\Pfahl.rtf")) : std::string();
        ASSERT_EQ(bBefore, !strOldDocument.empty());
        ASSERT_TRUE(volume.Fill(0)) << volume.FreeBytes() << " bytes left";
        std::string output;
        EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const std::string strFull = " kann nicht gespeichert werden (der Datenträger ist voll).";
        EXPECT_NE(std::string::npos, output.find("Die Position " + std::string(strPath) + strFull)) << output;
        EXPECT_NE(std::string::npos,
                  output.find("Das Ergebnisdokument \"" + folder.Path("Voll\\Pfahl.rtf") + "\"" + strFull)) << output;
        EXPECT_TRUE(strOld == CTestFolder::ReadFile(std::string(strPath))) << "the position as it was";
        std::vector<std::string> names = { ".fuellung", "Pfahl.kvx" };
        if (bBefore) {
            EXPECT_TRUE(strOldDocument == CTestFolder::ReadFile(folder.Path("Voll\\Pfahl.rtf"))) << "the document as it was";
            names.push_back("Pfahl.rtf");
        }
        EXPECT_EQ(names, CTestFolder::NamesIn(folder.Path("Voll")));
    }
}

namespace
{
// The name whose first write fails as on a full disk (the position's, by its end); the result
// document, whose content is read then, and which another program then takes and holds without
// letting it be written (g_bTake).
std::string g_strFailingWrite;
std::string g_strDocument;
std::string g_strDocumentThen;
bool g_bTake = false;
HANDLE g_hTaken = INVALID_HANDLE_VALUE;

int __stdcall FirstWriteOfNameFails(void* hFile, const void* pData, unsigned long nBytes, unsigned long* pnWritten,
                                    void* pOverlapped)
{
    char szPath[MAX_PATH * 2] = {};
    const DWORD n = GetFinalPathNameByHandleA(hFile, szPath, sizeof szPath, VOLUME_NAME_DOS);
    const std::string strPath(szPath, n < sizeof szPath ? n : 0);
    if (!g_strFailingWrite.empty() && strPath.size() >= g_strFailingWrite.size() &&
        _stricmp(strPath.c_str() + strPath.size() - g_strFailingWrite.size(), g_strFailingWrite.c_str()) == 0) {
        g_strFailingWrite.clear();
        g_strDocumentThen = CTestFolder::ReadFile(g_strDocument);
        if (g_bTake)
            g_hTaken = CreateFileA(g_strDocument.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                   FILE_ATTRIBUTE_NORMAL, NULL);
        *pnWritten = 0;
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return WriteFile(hFile, pData, nBytes, pnWritten, static_cast<LPOVERLAPPED>(pOverlapped));
}

// The files of the temporary folder whose names start so.
std::vector<std::string> TempFilesStarting(const std::string& strStart)
{
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(sizeof szTemp, szTemp);
    std::vector<std::string> names;
    for (const std::string& strName : CTestFolder::NamesIn(szTemp))
        if (strName.compare(0, strStart.size(), strStart) == 0)
            names.push_back(szTemp + strName);
    return names;
}
}

// A calculation without a window keeps the position and its result document whole in every order
// of failure, and says where the document before lies where it cannot stay under its own name:
// - the new document cannot be written (the volume has room for the position only): the
//   position is saved with the break-off and its reason, and the document before stays;
// - the position cannot be saved after the new document was written in place (a folder in which
//   no file may be made): the document before, kept in a copy, is written back, and the copy goes;
// - as before, and another program holds the new document then: the message names it and the
//   copy that holds the one before, which stays.
TEST_P(CPlugInModuleTest, ACalculationKeepsTheResultDocumentBeforeInEveryOrderOfFailure)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ACalculationKeepsTheResultDocumentBefore*"))
        return;
    const struct
    {
        const char* pszOrder;
        bool bFullVolume;   // otherwise a locked folder and the position's first write failing
        bool bTaken;        // the new document held by another program when the position fails
    } orders[] = {
        { "the document cannot be written, the position is saved", true, false },
        { "the position cannot be saved after the document was written in place", false, false },
        { "... and the new document is held by another program", false, true },
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.pszOrder);
        CTestFolder folder;
        folder.MakeFolder("Ort");
        std::unique_ptr<CFullVolume> pVolume;
        if (order.bFullVolume) {
            pVolume.reset(new CFullVolume(folder.Path("Ort")));
            if (!pVolume->IsMounted())
                GTEST_SKIP() << "this machine lets no file system be mounted (mount -t tmpfs)";
        }
        const CString strPath = CalculatedAndChangedSample(module, folder, "Ort\\Pfahl.kvx");
        const std::string strDocumentPath = folder.Path("Ort\\Pfahl.rtf");
        const std::string strPosition = CTestFolder::ReadFile(std::string(strPath));
        const std::string strDocument = CTestFolder::ReadFile(strDocumentPath);
        ASSERT_FALSE(strDocument.empty());
        const std::vector<std::string> copiesBefore = TempFilesStarting("Pfahl.alt-");
        std::unique_ptr<CLockedFolder> pLocked;
        CMessageBoxRecorder boxes;
        std::string output;
        if (order.bFullVolume) {
            // Room for the position saved with the break-off, not for the document: the position's
            // size measured where a folder of the document's name stops the document.
            folder.MakeFolder("Probe");
            folder.MakeFolder("Probe\\Pfahl.rtf");
            const CString strProbe = CString(folder.Path("Probe\\Pfahl.kvx").c_str());
            ASSERT_TRUE(CopyFileA(strPath, strProbe, FALSE));
            EXPECT_EQ(1u, RunHost("/calc \"" + strProbe + "\"", &output)) << output;
            output.clear();
            const int nFreeKB = static_cast<int>(CTestFolder::ReadFile(std::string(strProbe)).size() / 1024) + 8;
            ASSERT_GT(strDocument.size() / 1024, static_cast<size_t>(nFreeKB + 4)) << "a document larger than that room";
            ASSERT_TRUE(pVolume->Fill(nFreeKB)) << pVolume->FreeBytes() << " bytes left";
            EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
            EXPECT_NE(std::string::npos, output.find("ist nicht berechnet: Das Ergebnisdokument \"" + strDocumentPath +
                                                     "\" kann nicht gespeichert werden (der Datenträger ist voll).")) << output;
            EXPECT_EQ(std::string::npos, output.find("Die Position " + std::string(strPath) + " kann nicht")) << output;
            EXPECT_EQ("1", ResultAttrOf(strPath, "abbruch")) << "the position saved with the break-off";
            EXPECT_EQ((std::vector<std::string>{ ".fuellung", "Pfahl.kvx", "Pfahl.rtf" }),
                      CTestFolder::NamesIn(folder.Path("Ort")));
        } else {
            pLocked.reset(new CLockedFolder(folder.Path("Ort")));
            if (!pLocked->IsLocked())
                GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
            g_strFailingWrite = "\\Ort\\Pfahl.kvx";
            g_strDocument = strDocumentPath;
            g_bTake = order.bTaken;
            NORVIK_SetWriteHook(&FirstWriteOfNameFails);
            int nExit = 0;
            {
                CHostSession calc(g_ProgDB);
                nExit = calc.CalculatePosition(strPath);
            }
            NORVIK_SetWriteHook(NULL);
            EXPECT_TRUE(g_strFailingWrite.empty()) << "the position's write failed";
            EXPECT_FALSE(g_strDocumentThen.empty() || g_strDocumentThen == strDocument)
                << "the new document written before the position";
            EXPECT_EQ(1, nExit);
            EXPECT_TRUE(strPosition == CTestFolder::ReadFile(std::string(strPath))) << "the position as it was";
            for (const auto& box : boxes.Boxes())
                output += box.text + "\n";
            EXPECT_NE(std::string::npos, output.find("Die Position " + std::string(strPath) +
                                                     " kann nicht gespeichert werden (der Datenträger ist voll).")) << output;
        }
        std::vector<std::string> copies = TempFilesStarting("Pfahl.alt-");
        for (const std::string& strBefore : copiesBefore)
            copies.erase(std::remove(copies.begin(), copies.end(), strBefore), copies.end());
        if (order.bTaken) {
            EXPECT_NE(INVALID_HANDLE_VALUE, g_hTaken) << "the new document taken";
            CloseHandle(g_hTaken);
            g_hTaken = INVALID_HANDLE_VALUE;
            EXPECT_FALSE(strDocument == CTestFolder::ReadFile(strDocumentPath)) << "the new document stands";
            ASSERT_EQ(1u, copies.size());
            EXPECT_NE(std::string::npos, output.find("Das Ergebnisdokument " + strDocumentPath +
                                                     " gehört zu der Berechnung, die nicht gespeichert werden konnte. "
                                                     "Das vorige liegt unter " + copies[0] + ".")) << output;
            EXPECT_TRUE(strDocument == CTestFolder::ReadFile(copies[0])) << "the document before in its copy";
            DeleteFileA(copies[0].c_str());
        } else {
            EXPECT_TRUE(strDocument == CTestFolder::ReadFile(strDocumentPath)) << "the document as it was";
            EXPECT_TRUE(copies.empty()) << copies.front();
            EXPECT_EQ(std::string::npos, output.find("Das vorige")) << output;
        }
        if (!order.bFullVolume)
            EXPECT_EQ((std::vector<std::string>{ "Pfahl.kvx", "Pfahl.rtf" }), CTestFolder::NamesIn(folder.Path("Ort")));
        g_bTake = false;
    }}

TEST_P(CPlugInModuleTest, ExportThroughTheHost)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Quelle.kvx", [](int) {});
    const CString strTarget = CString(folder.Path().c_str()) + "\\Kopie.kvx";
    std::string output;
    const PlugInModuleCase::ExportCase& own = module.exports.front();
    EXPECT_EQ(0u, RunHost("/export \"" + strPath + "\" " + own.pszProgName + " " + own.pszModuleName + " \"" +
                          strTarget + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strTarget);
    ASSERT_NE(0, hDoc);
    EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(Child(NORVIK_GetRootElement(hDoc), "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
    // A target of the "\\?\" form with a trailing dot is saved where Wine's full path of it leads,
    // without the dot: it is there, not a target that could not be saved.
    output.clear();
    EXPECT_EQ(0u, RunHost("/export \"" + strPath + "\" " + own.pszProgName + " " + own.pszModuleName + " \"\\\\?\\" +
                          CString(folder.Path().c_str()) + "\\Kopie2.kvx.\"", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("kann nicht gespeichert werden")) << output;
    EXPECT_NE(0u, CTestFolder::ReadFile(folder.Path("Kopie2.kvx")).size());
}

// An export whose target is the position exported from, under its own name or another spelling
// of it, or a symbolic or hard link to it (a position is written through its links), would put
// the copy in its place (its result gone, or another module's position): it is refused by name
// and the position stays byte for byte as it was, the links too.
TEST_P(CPlugInModuleTest, AnExportOntoThePositionItselfIsRefusedAndLeavesItAsItWas)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    folder.MakeFolder("Ort");
    const CString strPath = CopySample(module, folder, "Ort\\Quelle.kvx", [](int) {});
    std::string output;
    ASSERT_NE(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const std::string strBefore = CTestFolder::ReadFile(std::string(strPath));
    const std::string strFolder = folder.Path();
    ASSERT_EQ(0, RunLinuxCommand("ln -s 'Ort/Quelle.kvx' '" + UnixPathOf(strFolder) + "/Verweis.kvx'"));
    ASSERT_TRUE(CreateHardLinkA((strFolder + "\\Name.kvx").c_str(), strPath, NULL));
    // A name of the "\\?\" form ends or goes through the folders as written, but Wine forms the
    // full path of such a name as of any other, and a save writes there: a trailing dot or blank,
    // a folder that is not there before "..".
    const std::string strLong = "\\\\?\\" + std::string(strPath);
    for (const std::string& strTarget : { std::string(strPath), strFolder + "\\ORT\\QUELLE.KVX",
                                          strFolder + "\\Ort\\..\\Ort\\Quelle.kvx", strFolder + "\\Verweis.kvx",
                                          strFolder + "\\Name.kvx", strLong + ".", strLong + " ",
                                          "\\\\?\\" + strFolder + "\\Nichts\\..\\Ort\\Quelle.kvx" }) {
        // Every code the module exports to.
        for (const auto& code : module.codes) {
            SCOPED_TRACE(strTarget + " " + code.first + " " + code.second);
            output.clear();
            EXPECT_EQ(1u, RunHost(CString(("/export \"" + std::string(strPath) + "\" " + code.first + " " +
                                           code.second + " \"" + strTarget + "\"").c_str()),
                                  &output))
                << output;
            EXPECT_NE(std::string::npos,
                      output.find("Die Position " + strTarget + " kann nicht auf sich selbst exportiert werden."))
                << output;
            EXPECT_TRUE(strBefore == CTestFolder::ReadFile(std::string(strPath))) << "the position as it was";
        }
    }
    EXPECT_EQ((std::vector<std::string>{ "Quelle.kvx", "Quelle.rtf" }), CTestFolder::NamesIn(folder.Path("Ort")));
    EXPECT_EQ(0, RunLinuxCommand("test -L '" + UnixPathOf(strFolder) + "/Verweis.kvx'"));
    EXPECT_TRUE(strBefore == CTestFolder::ReadFile(strFolder + "\\Name.kvx"));
}

namespace
{
// The element of the input at a path of first children ("last/lastgruppe").
int InputElement(int hDoc, const std::string& strPath)
{
    int h = Child(NORVIK_GetRootElement(hDoc), "input");
    size_t nStart = 0;
    while (h != 0 && nStart < strPath.size()) {
        size_t nEnd = strPath.find('/', nStart);
        if (nEnd == std::string::npos)
            nEnd = strPath.size();
        h = Child(h, strPath.substr(nStart, nEnd - nStart).c_str());
        nStart = nEnd + 1;
    }
    return h;
}

// Writes a text that 1252 lacks into a saved file of the folder: the placeholder becomes the text
// (character references).
void PutIntoFile(const CTestFolder& folder, const std::string& strName, const std::string& strPlaceholder,
                 const std::string& strText)
{
    std::string strFile = CTestFolder::ReadFile(folder.Path(strName));
    const size_t nAt = strFile.find(strPlaceholder);
    ASSERT_NE(std::string::npos, nAt);
    strFile.replace(nAt, strPlaceholder.size(), strText);
    folder.WriteFile(strName, strFile);
}
}

// The numbers of a position's file are read only as a whole: a decimal one is a finite number
// in range, an integer one a run of digits within the range of int, in texts a hand or another
// program may write. A number is calculated with exactly its value; any other text, an empty one
// too, refuses the position in every route without a window and in an unattended window
// session, naming element, attribute and text, and the file stays as it was. The numbers the
// calculation reads and those it does not (but the module does) alike.
TEST_P(CPlugInModuleTest, APositionsNumbersAreReadWholeOrTheFileIsRefused)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const int hSample = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    const int hSampleInput = Child(NORVIK_GetRootElement(hSample), "input");
    const double dLength = NORVIK_GetDouble(Child(hSampleInput, "geom"), "laenge");
    const double dLoad = NORVIK_GetDouble(Child(Child(hSampleInput, "last"), "lastgruppe"), module.pszChangedLoadValue);
    NORVIK_CloseDoc(hSample);
    char szLength[32];
    snprintf(szLength, sizeof szLength, "%g", dLength);
    const std::string strLength = szLength;
    // A load near the sample's, written in the forms a number may take.
    const double dNear = dLoad + 0.5;
    char szNear[32];
    char szExponent[32];
    snprintf(szNear, sizeof szNear, "%g", dNear);
    snprintf(szExponent, sizeof szExponent, "%.4e", dNear);
    const std::string strNear = szNear;
    const std::string strLoad = "last/lastgruppe";
    const std::string strGeom = "geom";
    const std::string strOther = module.pszUncalculatedGeomValue;
    const std::string strDigits(10000, '9');
    const std::string strFullWidth = "&#xFF11;&#xFF15;";   // "１５", written into the file
    const struct
    {
        std::string strElement;     // below "input"
        std::string strAttr;
        std::string strText;
        bool bRefused;
        double dValue;              // read
        bool bEveryRoute;           // refused through /export and a window session too
    } cases[] = {
        { strLoad, module.pszChangedLoadValue, "1.200,5", true, 0.0, true },
        { strLoad, module.pszChangedLoadValue, "1,5", true, 0.0, true },
        { strLoad, module.pszChangedLoadValue, "15abc", true, 0.0, true },
        { strLoad, module.pszChangedLoadValue, "12 kN", true, 0.0, true },
        { strLoad, module.pszChangedLoadValue, " " + strNear + " ", false, dNear, false },
        { strLoad, module.pszChangedLoadValue, szExponent, false, dNear, false },
        { strLoad, module.pszChangedLoadValue, "+" + strNear, false, dNear, false },
        { strLoad, module.pszChangedLoadValue, "\t" + strNear + "\r\n", false, dNear, false },
        { strGeom, "laenge", strLength + ".9.2", true, 0.0, true },
        { strGeom, "laenge", strLength + " m", true, 0.0, true },
        { strGeom, "laenge", strLength + ",0", true, 0.0, true },
        { strGeom, "laenge", " " + strLength + " ", false, dLength, false },
        { strGeom, "laenge", strLength + ".000", false, dLength, false },
        { strGeom, "laenge", strLength + "e0", false, dLength, false },
        // Whole numbers: never the integer a text starts with, never one past the range.
        { "lastUeberlagerung/lastfaelle/lastfall", "einw", "2.9", true, 0.0, true },
        { strLoad, "art", "2.9", true, 0.0, true },
        { strLoad, "art", "1e3", true, 0.0, false },
        { strLoad, "art", "1E400", true, 0.0, false },
        { strLoad, "art", "nan", true, 0.0, false },
        { strLoad, "art", "99999999999", true, 0.0, false },
        { strLoad, "art", "-0", false, 0.0, false },
        // Empty, not finite, past the range either way: never 0, never infinity.
        { strGeom, "laenge", "", true, 0.0, true },
        { strGeom, "laenge", "nan", true, 0.0, false },
        { strGeom, "laenge", "inf", true, 0.0, true },
        { strGeom, "laenge", "1E400", true, 0.0, false },
        { strGeom, "laenge", "1e-400", true, 0.0, false },
        { strGeom, "laenge", strDigits, true, 0.0, false },
        { strGeom, "laenge", strFullWidth, true, 0.0, false },
        { strGeom, strOther, "", true, 0.0, false },
        { strGeom, strOther, "nan", true, 0.0, true },
        { strGeom, strOther, "-inf", true, 0.0, false },
        { strGeom, strOther, "1E400", true, 0.0, false },
        { strGeom, strOther, "1e-400", true, 0.0, false },
        { strGeom, strOther, strDigits, true, 0.0, false },
        { strLoad, module.pszChangedLoadValue, "", true, 0.0, false },
    };
    int nCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strElement + " " + c.strAttr + "='" + c.strText.substr(0, 20) + "'");
        const std::string strName = "Zahl" + std::to_string(++nCase) + ".kvx";
        const bool bFullWidth = c.strText == strFullWidth;
        const CString strPath = CopySample(module, folder, strName.c_str(), [&](int hDoc) {
            NORVIK_SetString(InputElement(hDoc, c.strElement), c.strAttr.c_str(),
                             bFullWidth ? "VOLLBREIT" : c.strText.c_str());
        });
        if (bFullWidth)
            PutIntoFile(folder, strName, "VOLLBREIT", c.strText);
        const std::string strBefore = CTestFolder::ReadFile(std::string(strPath));
        const std::string strNamed = "im Element \"root/input/" + c.strElement + "\" ist das Attribut \"" + c.strAttr +
                                     "\" mit dem Text \"" + (bFullWidth ? "<U+FF11><U+FF15>" : c.strText) +
                                     "\" keine Zahl";
        std::string output;
        if (!c.bRefused) {
            EXPECT_EQ(0u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
            const int hDoc = NORVIK_OpenDoc(strPath);
            EXPECT_EQ(c.dValue, NORVIK_GetDouble(InputElement(hDoc, c.strElement), c.strAttr.c_str()));
            EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
            NORVIK_CloseDoc(hDoc);
            continue;
        }
        const CString strTarget = CString(folder.Path().c_str()) + "\\Ziel" + std::to_string(nCase).c_str() + ".kvx";
        const PlugInModuleCase::ExportCase& own = module.exports.front();
        std::vector<CString> routes = { "/calc \"" + strPath + "\"" };
        if (c.bEveryRoute) {
            routes.push_back("/export \"" + strPath + "\" " + own.pszProgName + " " + own.pszModuleName + " \"" +
                             strTarget + "\"");
            routes.push_back("\"" + strPath + "\"");
        }
        for (const CString& strArgs : routes) {
            SCOPED_TRACE(std::string(strArgs).substr(0, 8));
            output.clear();
            EXPECT_EQ(1u, RunHost(strArgs, &output)) << output.substr(0, 2000);
            EXPECT_NE(std::string::npos, output.find(strNamed)) << output.substr(0, 2000);
            if (c.strText == "1,5") {
                EXPECT_NE(std::string::npos,
                          output.find(strNamed + " (Dezimalkomma; eine Zahl steht hier mit Dezimalpunkt: \"1.5\")."))
                    << output.substr(0, 2000);
            }
            EXPECT_EQ(strBefore, CTestFolder::ReadFile(std::string(strPath))) << "the file is not written";
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strTarget));
        }
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(CString(folder.Path().c_str()) + "\\zahl" +
                                                             std::to_string(nCase).c_str() + ".rtf"))
            << "no result document";
    }
}

namespace
{
// A source position of the folder whose exports hold the value "H" with the text.
void WriteImportSource(const CTestFolder& folder, const std::string& strText)
{
    folder.WriteFile("Quelle.kvx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<root progname=\"PELKQ\" modulename=\"G1\" version=\"2.00\"><input/><exports>"
                                   "<value desc=\"H\" varName=\"H\" val=\"" + strText + "\" unit=\"kN\"/>"
                                   "</exports></root>\n");
}
}

// A value imported from another position into a load is read from its source only as a number:
// the load is calculated with exactly that number, or, where the source's text is none, with the
// value the position holds (never with 0), and the run names the source's file, element,
// attribute and text. The stored value stays in the position.
TEST_P(CPlugInModuleTest, AnImportedLoadIsTakenFromItsSourceOnlyAsANumber)
{
    const PlugInModuleCase& module = GetParam();
    const char* const pszAttr = module.pszChangedLoadValue;
    for (const ImportedTextCase& c : ImportedTextCases()) {
        SCOPED_TRACE(std::string("'") + c.pszText + "'");
        CTestFolder folder;
        WriteImportSource(folder, c.pszText);
        const CString strPath = CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            WriteImportedValueSheet(hInput, "Quelle\\H", "Quelle_H", 120.0, "kN", "H");
            const int hLoad = Child(Child(hInput, "last"), "lastgruppe");
            NORVIK_SetDouble(hLoad, pszAttr, 120.0);
            NORVIK_SetString(NORVIK_AddChildElement(hLoad, pszAttr), "exp", "Quelle_H");
        });
        std::string output;
        const DWORD dwExit = RunHost("/calc \"" + strPath + "\"", &output);
        EXPECT_NE(1u, dwExit) << output;
        const std::string strNamed = std::string("Datei 'Quelle.kvx': im Element \"root/exports/value\" ist das Attribut "
                                                 "\"val\" mit dem Text \"") + c.pszText + "\" keine Zahl" +
                                     c.pszNote + " (alter Wert Quelle_H=120.00 kN).";
        EXPECT_EQ(!c.bNumber, output.find(strNamed) != std::string::npos) << output;
        const double dExpected = c.bNumber ? 12.0 : 120.0;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        EXPECT_EQ(dExpected, NORVIK_GetDouble(Child(Child(hInput, "vardef"), "entry"), "value"));
        EXPECT_EQ(dExpected, NORVIK_GetDouble(Child(Child(hInput, "last"), "lastgruppe"), pszAttr));
        EXPECT_EQ(0, NORVIK_GetInt(Child(NORVIK_GetRootElement(hDoc), "result"), "abbruch"));
        NORVIK_CloseDoc(hDoc);
    }
}

namespace
{
// The first value of the first export folder of a calculated position, as the path a position
// importing it from "Quelle" names; an empty path when there is none.
struct SourceExport
{
    std::string strPath;
    std::string strUnit;
    double dValue = 0.0;
};

SourceExport FirstExportOf(const CString& strPosition)
{
    SourceExport first;
    const int hDoc = NORVIK_OpenDoc(strPosition);
    const int hFolder = Child(Child(NORVIK_GetRootElement(hDoc), "exports"), "folder");
    const int hValue = Child(hFolder, "value");
    if (hValue != 0) {
        first.strPath =
            std::string("Quelle\\") + NORVIK_GetString(hFolder, "desc") + "\\" + NORVIK_GetString(hValue, "desc");
        first.strUnit = NORVIK_GetString(hValue, "unit");
        first.dValue = NORVIK_GetDouble(hValue, "val");
    }
    NORVIK_CloseDoc(hDoc);
    return first;
}


// A copy of the sample that imports the first export of "Quelle", holding the value given, or
// that takes the loads of "Stuetze".
CString CopyImportingSample(const PlugInModuleCase& module, const CTestFolder& folder, bool bTransfer,
                            const SourceExport& source, double dHeld)
{
    return CopySample(module, folder, bTransfer ? "MitLast.kvx" : "MitWert.kvx", [&](int h) {
        if (bTransfer)
            AddTransferFromStuetze(h);
        else
            WriteImportedValueSheet(Child(NORVIK_GetRootElement(h), "input"), source.strPath.c_str(), "Quelle_Wert",
                                    dHeld, source.strUnit.c_str(),
                                    source.strPath.substr(source.strPath.rfind('\\') + 1).c_str());
    });
}

// The result document's summary: from its heading to the end of the document.
std::string SummaryOf(const CString& strPosition)
{
    const std::string strDocument =
        CTestFolder::ReadFile(std::string(strPosition.Left(strPosition.GetLength() - 4) + ".rtf"));
    const size_t nAt = strDocument.find("Zusammenfassung der Ergebnisse");
    return nAt == std::string::npos ? std::string() : strDocument.substr(nAt);
}

// Calculates the position on a value or loads kept because the source gave none: the run ends
// with the status given, names the source, and its result is complete and rests on a warning.
// The summary of the result document names the source as well, and does not say that every
// proof is met.
void ExpectCalculatedOnKeptValue(const CString& strPosition, DWORD dwKept, const std::string& strNamed,
                                 std::string& output)
{
    output.clear();
    EXPECT_EQ(dwKept, RunHost("/calc \"" + strPosition + "\"", &output)) << output;
    EXPECT_NE(std::string::npos, output.find(strNamed)) << output;
    EXPECT_EQ("0", ResultAttrOf(strPosition, "abbruch"));
    EXPECT_EQ("1", ResultAttrOf(strPosition, "warnung"));
    const std::string strSummary = SummaryOf(strPosition);
    EXPECT_NE(std::string::npos, strSummary.find(InRtf(strNamed))) << strSummary.substr(0, 6000);
    EXPECT_EQ(std::string::npos, strSummary.find(InRtf("Alle Nachweise sind erfüllt."))) << strSummary.substr(0, 6000);
}

// The status the sample's own calculation ends with, the one a calculation on a kept value ends
// with (a warning, unless the sample's own status is a proof not met), and what the sample, calculated in the folder as "Berechnet.kvx", exports
// first; an empty path when it could not be calculated.
struct KeptValueRun
{
    DWORD dwClean = 0;
    DWORD dwKept = 0;
    SourceExport first;
};

KeptValueRun PrepareKeptValueRun(const PlugInModuleCase& module, const CTestFolder& folder)
{
    KeptValueRun run;
    std::string output;
    const CString strTarget = CopySample(module, folder, "Ziel.kvx", [](int) {});
    const DWORD dwClean = RunHost("/calc \"" + strTarget + "\"", &output);
    EXPECT_NE(1u, dwClean) << output;
    run.dwClean = dwClean;
    run.dwKept = dwClean == 3u ? 3u : 4u;
    const CString strCalculated = CopySample(module, folder, "Berechnet.kvx", [](int) {});
    const DWORD dwCalculated = RunHost("/calc \"" + strCalculated + "\"", &output);
    EXPECT_NE(1u, dwCalculated) << output;
    if (dwClean != 1u && dwCalculated != 1u)
        run.first = FirstExportOf(strCalculated);
    return run;
}
}

// A load transfer takes nothing from a source whose reaction is no number: its loads stay as the
// position holds them, and the run names the source's file, element, attribute and text.
TEST_P(CPlugInModuleTest, ALoadTransferFromASourceThatIsNoNumberKeepsItsLoads)
{
    const PlugInModuleCase& module = GetParam();
    for (const char* pszText : { "12,5", "40" }) {
        SCOPED_TRACE(pszText);
        const bool bNumber = std::string(pszText) == "40";
        CTestFolder folder;
        folder.WriteFile("Stuetze.kvx", StuetzeWithReaction(pszText));
        const CString strPath = CopySample(module, folder, "Pfahl.kvx", &AddTransferFromStuetze);
        std::string output;
        EXPECT_NE(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const std::string strNamed = "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: in der Datei '" +
                                     folder.Path("Stuetze.kvx") + "' ist im Element \"root/exports/folder/folder/folder/"
                                     "value\" das Attribut \"val\" mit dem Text \"12,5\" keine Zahl (Dezimalkomma; "
                                     "eine Zahl steht hier mit Dezimalpunkt: \"12.5\"). Die zuletzt übernommenen Lasten "
                                     "bleiben.";
        EXPECT_EQ(!bNumber, output.find(strNamed) != std::string::npos) << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        const int hLoad = Child(Child(Child(hInput, "lastUebernahme"), "lu"), "load");
        ASSERT_NE(0, hLoad);
        EXPECT_EQ(bNumber ? 40.0 : 7.5, NORVIK_GetDouble(hLoad, "val2"));
        int nTransferActions = 0;
        for (int h = Child(Child(Child(hInput, "lastUeberlagerung"), "einwirkungen"), "einwirkung"); h != 0;
             h = NORVIK_FindNextChild(h, "einwirkung"))
            nTransferActions += NORVIK_GetInt(h, "indexLuda") == 1 ? 1 : 0;
        EXPECT_EQ(1, nTransferActions) << "the transfer's action stays, or is made anew";
        NORVIK_CloseDoc(hDoc);
    }
}

// A stored result whose marks are no whole numbers is not the result the calculation stored: of
// unchanged input, it is calculated again and reported as calculated, never taken as it stands
// ("abbruch" "0.5", a warning "0.5"). The run says once why it calculates again.
TEST_P(CPlugInModuleTest, AStoredResultWhoseMarksAreChangedIsCalculatedAgain)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Ergebnis.kvx", [](int) {});
    std::string output;
    const DWORD dwFirst = RunHost("/calc \"" + strPath + "\"", &output);
    ASSERT_NE(1u, dwFirst) << output;
    for (const char* pszMark : { "abbruch", "warnung" }) {
        SCOPED_TRACE(pszMark);
        int hDoc = NORVIK_OpenDoc(strPath);
        int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        NORVIK_SetInt(hResult, "abbruch", 0);
        NORVIK_SetString(hResult, pszMark, "0.5");
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        output.clear();
        EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        EXPECT_NE(std::string::npos, output.find("Ergebnis.kvx: Das gespeicherte Ergebnis wurde nach seiner Berechnung "
                                                 "geändert und wird neu berechnet.")) << output;
        hDoc = NORVIK_OpenDoc(strPath);
        hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        int nMark = -1;
        EXPECT_EQ(1, NORVIK_ReadInt(hResult, "abbruch", &nMark));
        EXPECT_EQ(0, nMark);
        EXPECT_GE(NORVIK_ReadInt(hResult, "warnung", &nMark), 0) << "a whole number or none";
        NORVIK_CloseDoc(hDoc);
    }
    // Nothing changed since: nothing said.
    output.clear();
    EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("Das gespeicherte Ergebnis")) << output;
}

// A source position whose input is refused (no soil layers, a load case the load-case table gives
// two actions, by the check; a rule naming a load case it lacks, by the calculation's reading)
// is not written: it keeps the result calculated before, of other input, and a position
// importing a value from it, or taking loads from it, is told that the source is not calculated
// for its input. One whose calculation broke off (its result document cannot be written: a
// folder holds its name) holds that result and no exports, and the importer names the break-off
// (in the calculation's words). Neither is called an earlier version's, nor the value not found;
// the importer is calculated with the value or the loads it took last, and its run ends with the
// warning status, naming them.
TEST_P(CPlugInModuleTest, ARefusedSourceIsNamedAndACalculationOnAKeptValueEndsWithAWarning)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strTarget = CopySample(module, folder, "Ziel.kvx", [](int) {});
    std::string output;
    const DWORD dwClean = RunHost("/calc \"" + strTarget + "\"", &output);
    ASSERT_NE(1u, dwClean) << output;
    // The status of a kept value: a warning, unless a proof is not met anyway.
    const DWORD dwKept = dwClean == 3u ? 3u : 4u;
    const std::string strOtherInput = "' ist für ihre Eingabe nicht berechnet: die Eingabe wurde nach der Berechnung "
                                      "geändert, die Position ist neu zu berechnen";
    const std::string strLoadsOtherInput = "' ist für ihre Eingabe nicht berechnet, die Eingabe wurde nach der "
                                           "Berechnung geändert, die Position ist neu zu berechnen. Die zuletzt "
                                           "übernommenen Lasten bleiben.";
    const std::string strBrokenOff = "Das Ergebnisdokument \"" + folder.Path("Quelle.rtf") +
                                     "\" kann nicht gespeichert werden (unter diesem Namen gibt es einen Ordner).";
    const struct
    {
        const char* pszSource;
        std::function<void(int hInput)> spoil;
        bool bDocumentFolder;       // a folder holds the name of the source's result document
        std::string strValueWhy;    // after the source's name, importing a value
        std::string strLoadsWhy;    // after the source's path, taking its loads
    } sources[] = {
        { "input refused",
          [](int hInput) { NORVIK_DeleteAllElements(Child(hInput, "bome"), "bomegruppe"); }, false, strOtherInput,
          strLoadsOtherInput },
        { "input refused by the calculation's reading",
          [](int hInput) {
              NORVIK_SetInt(Child(hInput, "steu"), "lkmanuell", 1);
              const int hResults = Child(hInput, "lastUeberlagerung");
              NORVIK_DeleteAllElements(hResults, "results");
              const int hRule = NORVIK_AddChildElement(NORVIK_AddChildElement(hResults, "results"), "result");
              NORVIK_SetString(hRule, "art", "GZT GEO BS-P");
              NORVIK_SetString(hRule, "regel", "1.35*(1) + 1.50*(99)");
          },
          false, strOtherInput, strLoadsOtherInput },
        { "a load case of two actions",
          [](int hInput) {
              const int hRow = NORVIK_AddChildElement(Child(Child(hInput, "lastUeberlagerung"), "lastfaelle"), "lastfall");
              NORVIK_SetInt(hRow, "lf", 2);
              NORVIK_SetInt(hRow, "einw", 1);
          },
          false, strOtherInput, strLoadsOtherInput },
        { "calculation broken off", [](int hInput) { NORVIK_SetString(hInput, "posDesc", "Ohne Dokument"); }, true,
          "' ist nicht berechnet, ihre Berechnung wurde abgebrochen: " + strBrokenOff,
          "' ist nicht berechnet, ihre Berechnung wurde abgebrochen (" + strBrokenOff +
              "). Die zuletzt übernommenen Lasten bleiben." },
    };
    for (const auto& source : sources) {
        SCOPED_TRACE(source.pszSource);
        // The source, the sample again, calculated: it exports what the target takes.
        const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int) {});
        ASSERT_NE(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
        const SourceExport first = FirstExportOf(strSource);
        ASSERT_FALSE(first.strPath.empty());
        // Then spoilt, without a user.
        int hDoc = NORVIK_OpenDoc(strSource);
        source.spoil(Child(NORVIK_GetRootElement(hDoc), "input"));
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        if (source.bDocumentFolder) {
            DeleteFileA(CString(folder.Path("Quelle.rtf").c_str()));
            folder.MakeFolder("Quelle.rtf");
        }
        const std::string strSpoilt = ReadFileText(strSource);
        ASSERT_EQ(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
        // A refusal writes nothing; a break-off is the source's result.
        EXPECT_EQ(!source.bDocumentFolder, strSpoilt == ReadFileText(strSource));
        if (source.bDocumentFolder)
            RemoveDirectoryA(CString(folder.Path("Quelle.rtf").c_str()));
        CopyFileA(strSource, CString(folder.Path("Stuetze.kvx").c_str()), FALSE);

        const struct
        {
            bool bTransfer;
            std::string strNamed;
        } cases[] = {
            { false, "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx" + source.strValueWhy },
            { true, "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: die Datei '" +
                        folder.Path("Stuetze.kvx") + source.strLoadsWhy },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.bTransfer ? "load transfer" : "imported value");
            const CString strPosition = CopyImportingSample(module, folder, c.bTransfer, first, first.dValue);
            for (int nRun = 1; nRun <= 2; ++nRun) {
                SCOPED_TRACE(nRun == 1 ? "first run" : "again, unchanged");
                ExpectCalculatedOnKeptValue(strPosition, dwKept, c.strNamed, output);
                EXPECT_EQ(std::string::npos, output.find("früheren Programmversion")) << output;
                EXPECT_EQ(std::string::npos, output.find("nicht gefunden")) << output;
                // The result records what it rests on by its kind.
                const int hDoc = NORVIK_OpenDoc(strPosition);
                EXPECT_EQ(std::vector<std::string>{ c.bTransfer ? "lasten_behalten" : "wert_behalten" },
                          ResultCauses(Child(NORVIK_GetRootElement(hDoc), "result")));
                NORVIK_CloseDoc(hDoc);
            }
        }
    }
}

// A stored result of a later form than this version's is said to be another version's, not an
// earlier one's, by /calc, which calculates it again; one of no form or of form 0 is an earlier
// version's.
TEST_P(CPlugInModuleTest, AResultOfALaterFormIsSaidToBeAnotherVersions)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Form.kvx", [](int) {});
    std::string output;
    const DWORD dwFirst = RunHost("/calc \"" + strPath + "\"", &output);
    ASSERT_NE(1u, dwFirst) << output;
    const std::string strEarlier = "Form.kvx: Das gespeicherte Ergebnis stammt von einer früheren Programmversion und wird "
                                   "neu berechnet.";
    const std::string strOther = "Form.kvx: Das gespeicherte Ergebnis stammt von einer anderen Programmversion und wird "
                                 "neu berechnet.";
    const struct { const char* pszForm; const std::string* pSaid; } cases[] = {
        { "99", &strOther }, { "3", &strOther }, { "0", &strEarlier }, { "1", &strEarlier }, { nullptr, &strEarlier },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszForm != nullptr ? c.pszForm : "(none)");
        int hDoc = NORVIK_OpenDoc(strPath);
        const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        NORVIK_DeleteAttr(hResult, "ergebnisform");
        if (c.pszForm != nullptr)
            NORVIK_SetString(hResult, "ergebnisform", c.pszForm);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
        output.clear();
        EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        EXPECT_NE(std::string::npos, output.find(*c.pSaid)) << output;
        EXPECT_EQ(2, NORVIK_GetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc = NORVIK_OpenDoc(strPath)), "result"),
                                   "ergebnisform"));
        NORVIK_CloseDoc(hDoc);
    }
}

// A source position whose stored result, or the exports its calculation wrote, changed since its
// calculation (its marks removed, an export edited by hand) gives no value and no loads: the
// position importing from it, or taking loads from it, is told so by the source's name, goes on
// with the value or the loads it took last and ends with the warning status. The value it keeps
// is its own, never the changed source's. So it is after a window session that changed nothing
// saved the source, which keeps the fingerprint of the input calculated; the source's own run
// says why it calculates it again.
TEST_P(CPlugInModuleTest, ASourceWhoseResultChangedSinceItsCalculationGivesNothing)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    std::string output;
    // The source as calculated, kept aside; each case changes a copy of it.
    const CString strCalculated(folder.Path("Berechnet.kvx").c_str());
    const KeptValueRun run = PrepareKeptValueRun(module, folder);
    ASSERT_FALSE(run.first.strPath.empty());
    const DWORD dwClean = run.dwClean;
    const DWORD dwKept = run.dwKept;
    const SourceExport& first = run.first;
    const double dValue = first.dValue;
    // What the importing position holds before: a value no source gave.
    const double dKept = dValue + 1000.125;

    const struct
    {
        const char* pszName;
        std::function<void(int hRoot)> change;
    } changes[] = {
        { "marks removed",
          [](int hRoot) {
              const int hResult = Child(hRoot, "result");
              for (const char* pszMark : { "abbruch", "warnung", "nicht_erfuellt" })
                  NORVIK_DeleteAttr(hResult, pszMark);
          } },
        { "an export edited",
          [&](int hRoot) {
              NORVIK_SetDouble(Child(Child(Child(hRoot, "exports"), "folder"), "value"), "val", dValue * 2.0 + 1.0);
          } },
    };
    const std::string strInput = StoredFingerprint(strCalculated, "input_fingerprint");
    ASSERT_EQ(16u, strInput.size());
    for (const auto& change : changes) {
        for (const int nCase : { 0, 1, 2, 3 }) {
            const bool bTransfer = (nCase & 1) != 0;
            const bool bWindow = (nCase & 2) != 0;
            SCOPED_TRACE(std::string(change.pszName) + (bTransfer ? ", load transfer" : ", imported value") +
                         (bWindow ? ", saved in the window" : ""));
            const CString strSource(folder.Path(bTransfer ? "Stuetze.kvx" : "Quelle.kvx").c_str());
            ASSERT_TRUE(CopyFileA(strCalculated, strSource, FALSE));
            int hDoc = NORVIK_OpenDoc(strSource);
            change.change(NORVIK_GetRootElement(hDoc));
            ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
            NORVIK_CloseDoc(hDoc);
            if (bWindow) {
                OpenAndSaveInTheWindow(strSource);
                EXPECT_EQ(strInput, StoredFingerprint(strSource, "input_fingerprint"));
            }
            const std::string strNamed =
                bTransfer ? "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: das Ergebnis der Datei '" +
                                folder.Path("Stuetze.kvx") + "' wurde nach der Berechnung geändert, die Position ist neu "
                                "zu berechnen. Die zuletzt übernommenen Lasten bleiben."
                          : "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx': das Ergebnis wurde nach der "
                            "Berechnung geändert, die Position ist neu zu berechnen";
            const CString strPosition = CopyImportingSample(module, folder, bTransfer, first, dKept);
            ExpectCalculatedOnKeptValue(strPosition, dwKept, strNamed, output);
            hDoc = NORVIK_OpenDoc(strPosition);
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            if (bTransfer)
                EXPECT_EQ(7.5, NORVIK_GetDouble(Child(Child(Child(hInput, "lastUebernahme"), "lu"), "load"), "val2"));
            else
                EXPECT_EQ(dKept, NORVIK_GetDouble(Child(Child(hInput, "vardef"), "entry"), "value"));
            NORVIK_CloseDoc(hDoc);
            EXPECT_EQ(dwClean, RunHost("/calc \"" + strSource + "\"", &output)) << output;
            EXPECT_NE(std::string::npos,
                      output.find("Das gespeicherte Ergebnis wurde nach seiner Berechnung geändert und wird neu berechnet."))
                << output;
        }
    }
}

// A source position whose result document cannot be written (a folder holds its name, or a
// read-only document, which stays as it was) holds its result as broken off, with the reason, as
// its calculation finally wrote it: a position importing a value from it, or taking loads from
// it, is told that its calculation broke off and why, not that its result changed since; so is
// its own next run, which calculates it again.
TEST_P(CPlugInModuleTest, ASourceWhoseResultDocumentCannotBeWrittenIsNamedAsBrokenOffWithItsReason)
{
    const PlugInModuleCase& module = GetParam();
    const struct
    {
        const char* pszObstacle;
        const char* pszReason;
    } obstacles[] = {
        { "a folder of its name", "unter diesem Namen gibt es einen Ordner" },
        { "a read-only document", "die Datei ist schreibgeschützt" },
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.pszObstacle);
        CTestFolder folder;
        std::string output;
        // What the source exports when its document can be written.
        const KeptValueRun run = PrepareKeptValueRun(module, folder);
        ASSERT_FALSE(run.first.strPath.empty());
        const DWORD dwKept = run.dwKept;
        const SourceExport& first = run.first;

        const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int) {});
        const std::string strDocument = folder.Path("Quelle.rtf");
        if (std::string(obstacle.pszObstacle) == "a folder of its name") {
            folder.MakeFolder("Quelle.rtf");
        } else {
            folder.WriteFile("Quelle.rtf", "{\\rtf1 alt}");
            ASSERT_TRUE(SetFileAttributesA(strDocument.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        const std::string strWhy = "Das Ergebnisdokument \"" + strDocument + "\" kann nicht gespeichert werden (" +
                                   obstacle.pszReason + ").";
        for (int nRun = 1; nRun <= 2; ++nRun) {
            SCOPED_TRACE(nRun == 1 ? "the source calculated" : "the source calculated again");
            output.clear();
            EXPECT_EQ(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
            EXPECT_NE(std::string::npos, output.find("ist nicht berechnet: " + strWhy)) << output;
            EXPECT_EQ(std::string::npos, output.find("Das gespeicherte Ergebnis")) << output;
        }
        if (std::string(obstacle.pszObstacle) == "a read-only document")
            EXPECT_EQ("{\\rtf1 alt}", CTestFolder::ReadFile(strDocument));
        const int hDoc = NORVIK_OpenDoc(strSource);
        // What the value dialogs go by as well.
        EXPECT_FALSE(HoldsChangedResult(NORVIK_GetRootElement(hDoc)));
        EXPECT_TRUE(HoldsBrokenOffResult(NORVIK_GetRootElement(hDoc)));
        EXPECT_EQ(strWhy, std::string(NORVIK_GetString(Child(NORVIK_GetRootElement(hDoc), "result"), "message")));
        NORVIK_CloseDoc(hDoc);
        ASSERT_TRUE(CopyFileA(strSource, CString(folder.Path("Stuetze.kvx").c_str()), FALSE));

        const struct
        {
            bool bTransfer;
            std::string strNamed;
        } cases[] = {
            { false, "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx' ist nicht berechnet, ihre Berechnung "
                     "wurde abgebrochen: " + strWhy },
            { true, "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: die Datei '" +
                        folder.Path("Stuetze.kvx") + "' ist nicht berechnet, ihre Berechnung wurde abgebrochen (" + strWhy +
                        "). Die zuletzt übernommenen Lasten bleiben." },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.bTransfer ? "load transfer" : "imported value");
            const CString strPosition = CopyImportingSample(module, folder, c.bTransfer, first, first.dValue);
            ExpectCalculatedOnKeptValue(strPosition, dwKept, c.strNamed, output);
            EXPECT_EQ(std::string::npos, output.find("geändert")) << output;
        }
        SetFileAttributesA(strDocument.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// A number of the stored result that is no number refuses nothing: the strict reading is the
// input's. The result no longer matches what its calculation stored: /calc calculates it again
// and reports what the calculation gives, and a window session opens the position.
TEST_P(CPlugInModuleTest, AStoredResultsDamagedNumberIsCalculatedAgainNotRefused)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strSample = CopySample(module, folder, "Muster.kvx", [](int) {});
    std::string output;
    const DWORD dwFirst = RunHost("/calc \"" + strSample + "\"", &output);
    ASSERT_NE(1u, dwFirst) << output;
    // The module's first proof: the element of the result that names its governing combination.
    int hDoc = NORVIK_OpenDoc(strSample);
    std::string strProof;
    for (int h = NORVIK_GetFirstChild(Child(NORVIK_GetRootElement(hDoc), "result")); h != 0 && strProof.empty();
         h = NORVIK_GetNextChild(h)) {
        if (NORVIK_GetString(h, "rel_lk")[0] != '\0')
            strProof = NORVIK_GetElementName(h);
    }
    NORVIK_CloseDoc(hDoc);
    ASSERT_FALSE(strProof.empty());
    const struct
    {
        std::string strElement;     // below "result"; "" for "result" itself
        const char* pszAttr;
        const char* pszText;
    } cases[] = {
        { strProof, "rel_lk", "x" },        { strProof, "rel_lk", "" },
        { strProof, "nicht_erfuellt", "ja" }, { strProof, "ausnutzung", "1,5" },
        { "", "nNode", "12.0" },            { "", "nElem", "x" },
        { "", "warnung", "ja" },            { "", "abbruch", "" },
    };
    int nCase = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strElement + " " + c.pszAttr + "='" + c.pszText + "'");
        const std::string strName = "Ergebnis" + std::to_string(++nCase) + ".kvx";
        const CString strPath = CString(folder.Path(strName).c_str());
        ASSERT_TRUE(CopyFileA(strSample, strPath, FALSE));
        hDoc = NORVIK_OpenDoc(strPath);
        const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        const int hElement = c.strElement.empty() ? hResult : Child(hResult, c.strElement.c_str());
        ASSERT_NE(0, hElement);
        const std::string strWas = NORVIK_GetString(hElement, c.pszAttr);
        NORVIK_SetString(hElement, c.pszAttr, c.pszText);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);

        output.clear();
        EXPECT_EQ(0u, RunHost("\"" + strPath + "\"", &output)) << output;
        EXPECT_EQ(std::string::npos, output.find("wird nicht gelesen")) << output;
        output.clear();
        EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        EXPECT_EQ(std::string::npos, output.find("wird nicht gelesen")) << output;
        hDoc = NORVIK_OpenDoc(strPath);
        const int hAgain = Child(NORVIK_GetRootElement(hDoc), "result");
        const int hElementAgain = c.strElement.empty() ? hAgain : Child(hAgain, c.strElement.c_str());
        EXPECT_EQ(strWas, NORVIK_GetString(hElementAgain, c.pszAttr)) << "calculated again";
        NORVIK_CloseDoc(hDoc);
    }
}

// A formula of the input that names a variable nobody defined is an error of the input check
// without a window too, in the words of the window's check: the position is not calculated, and
// its file not written.
TEST_P(CPlugInModuleTest, AFormulaNamingAnUndefinedVariableIsRefusedWithoutAWindow)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Formel.kvx", [](int hDoc) {
        const int hGeom = Child(Child(NORVIK_GetRootElement(hDoc), "input"), "geom");
        NORVIK_SetString(NORVIK_AddChildElement(hGeom, "durchmesser"), "exp", "0.9*Faktor");
    });
    const std::string strBefore = ReadFileText(strPath);
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_NE(std::string::npos, output.find("GEOM Die Formel '0.9*Faktor' ist nicht berechenbar: 'Faktor' nicht definiert"))
        << output;
    EXPECT_EQ(strBefore, ReadFileText(strPath));
}

// The sample with a prestress action (load case 3, 100 kN down the pile) under every design code
// the program offers, its combinations as the program forms them by the code's rules (a file
// naming other rules than its design code is read with the design code's): calculated,
// prestress at 1.0 in the ultimate ones too. Axial pile under DIN 1045-1 / DIN 1054, whose rules
// are DIN 1055-100's, by hand: E_d = 1.35 x 1200 + 1.50 x 400 + 1.00 x 100 = 2320 kN. (The rules
// of DIN 18800, which no design code takes, are the calculation library's tests'; the lateral
// pile's sample holds the materials of the Eurocode's design codes only.)
TEST_P(CPlugInModuleTest, EveryCodeWithAPrestressActionIsCalculated)
{
    const PlugInModuleCase& module = GetParam();
    const bool bAxial = std::string(module.pszName) == "Pelk";
    const std::vector<std::pair<int, int>> kCodes = bAxial ? std::vector<std::pair<int, int>>{ { 0, 3 }, { 1, 0 }, { 12, 2 }, { 30, 3 } }
                                                           : std::vector<std::pair<int, int>>{ { 0, 3 }, { 30, 3 } };
    for (const auto& code : kCodes) {
        const int nCode = code.second;
        SCOPED_TRACE("norm " + std::to_string(code.first) + ", lknorm " + std::to_string(nCode));
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, ("Vorspannung" + std::to_string(code.first) + ".kvx").c_str(), [&](int hDoc) {
            const int hRoot = NORVIK_GetRootElement(hDoc);
            const int hInput = Child(hRoot, "input");
            const int hLk = Child(hInput, "lastUeberlagerung");
            NORVIK_SetInt(Child(hRoot, "info"), "norm", code.first);
            NORVIK_SetInt(Child(hRoot, "info"), "lknorm", nCode);
            NORVIK_SetInt(hLk, "lknorm", nCode);
            const int hCase = NORVIK_AddChildElement(Child(hLk, "lastfaelle"), "lastfall");
            NORVIK_SetInt(hCase, "lf", 3);
            NORVIK_SetInt(hCase, "einw", 3);
            const int hAction = NORVIK_AddChildElement(Child(hLk, "einwirkungen"), "einwirkung");
            NORVIK_SetInt(hAction, "einw", 3);
            NORVIK_SetString(hAction, "lastfaelle", "3 ");
            NORVIK_SetInt(hAction, "indexGruppe", 5);
            NORVIK_SetInt(hAction, "indexGruppeHHHH", 5);
            NORVIK_SetString(hAction, "desc", "Vorspannung");
            // At the head, where the sample's first load stands.
            const int nNode = NORVIK_GetInt(Child(Child(hInput, "last"), "lastgruppe"), "knoten");
            const int hLoad = NORVIK_AddChildElement(Child(hInput, "last"), "lastgruppe");
            NORVIK_SetInt(hLoad, "lf", 3);
            NORVIK_SetInt(hLoad, "knoten", nNode);
            NORVIK_SetString(hLoad, "bez", "Vorspannung");
            NORVIK_SetDouble(hLoad, "p", 100.0);
        });
        std::string output;
        EXPECT_NE(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hResult = Child(NORVIK_GetRootElement(hDoc), "result");
        EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << NORVIK_GetString(hResult, "message");
        EXPECT_EQ(std::string::npos, output.find("Die Datei nennt")) << output;
        if (code.first == 1 && std::string(module.pszName) == "Pelk") {
            const int hCompression = Child(hResult, "druck");
            ASSERT_NE(0, hCompression);
            EXPECT_NEAR(2.32, NORVIK_GetDouble(hCompression, "einwirkung"), 1e-9);
        }
        NORVIK_CloseDoc(hDoc);
    }
}

// The sample (load cases 1 and 2) with its own combinations as written: calculated, or refused
// naming the combination, the rule and the load case the position lacks, or the proof the
// program does not know, the input as it was; a variable load case that no ultimate combination
// holds, or only an accidental one, is a warning naming it, every ultimate proof marked, whatever
// the serviceability combinations hold; a permanent one held only by an accidental one is refused.
TEST_P(CPlugInModuleTest, CombinationRulesNameOnlyLoadCasesOfThePosition)
{
    const PlugInModuleCase& module = GetParam();
    struct Case
    {
        const char* pszUltimate;
        int nDelete2;               // after the rule was written: 1 the load of load case 2 deleted, 2 its row of the load-case table too
        DWORD dwExit;
        const char* pszNamed;       // the message's end, after the rule
        const char* pszAccidental = nullptr;   // an accidental combination beside
        const char* pszArt = "GZT GEO BS-P";
        const char* pszMessage = nullptr;      // the whole message, where it does not name the rule
    };
    const std::string kNotUltimate = "Lastfall 2 ist in keiner berechneten Lastkombination GZT angesetzt: seine Lasten gehen "
                                     "in keinen Nachweis der Tragfähigkeit ein.";
    const std::string kOnlyAccidental = "Lastfall 2 ist nur in Lastkombinationen GZT einer außergewöhnlichen "
                                        "Bemessungssituation angesetzt: seine Lasten gehen in keinen Nachweis der ständigen "
                                        "und vorübergehenden Bemessungssituation ein.";
    const Case cases[] = {
        { "1.35*(1) + 1.50*(2)", 0, 0, nullptr },
        { "1.35*(1) + 1.50*(99)", 0, 1, "\" nennt Lastfall 99, den die Position nicht hat." },
        { "1.35*(1) + 1.50*(0)", 0, 1, "\" nennt Lastfall 0, den die Position nicht hat." },
        { "1.35*(1) + 1.50*(2)", 1, 0, nullptr },
        { "1.35*(1) + 1.50*(2)", 2, 1, "\" nennt Lastfall 2, den die Position nicht hat." },
        { "1.35*(1)", 0, 4, nullptr },
        { "1.35*(1)", 0, 4, nullptr, "1.00*(1) + 1.00*(2)" },
        { "1.50*(2)", 0, 1, nullptr, "1.00*(1) + 1.00*(2)", "GZT GEO BS-P",
          "Lastfall 1 kommt nur in Lastkombinationen GZT einer außergewöhnlichen Bemessungssituation vor: "
          "seine Lasten würden in der ständigen und vorübergehenden nicht angesetzt." },
        { "1.35*(1) + 1.50*(2)", 0, 1, nullptr, nullptr, " GZT ständig/vorübergehend",
          "Lastkombination \" GZT ständig/vorübergehend\" mit der Regel \"1.35*(1) + 1.50*(2)\": der Nachweis ist unbekannt, "
          "er beginnt mit einem Leerzeichen (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die "
          "Gebrauchstauglichkeit)." },
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszArt) + ": " + c.pszUltimate + (c.nDelete2 > 0 ? ", load 2 deleted" : "") + (c.nDelete2 > 1 ? ", row 2 too" : "") +
                     (c.pszAccidental ? std::string(", accidental ") + c.pszAccidental : std::string()));
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, ("Regel" + std::to_string(++nCase) + ".kvx").c_str(), [&](int hDoc) {
            const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
            // The position's own combinations, as the user edits them.
            NORVIK_SetInt(Child(hInput, "steu"), "lkmanuell", 1);
            const int hResults = NORVIK_AddChildElement(Child(hInput, "lastUeberlagerung"), "results");
            std::vector<std::pair<const char*, const char*>> rules = {
                { c.pszArt, c.pszUltimate },
                { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
            if (c.pszAccidental)
                rules.push_back({ "GZT GEO BS-A", c.pszAccidental });
            for (const auto& r : rules) {
                const int h = NORVIK_AddChildElement(hResults, "result");
                NORVIK_SetString(h, "art", r.first);
                NORVIK_SetString(h, "regel", r.second);
            }
            // A load case whose row the table keeps needs no loads: a rule naming it adds nothing.
            const auto deleteLoadCase2 = [](int hParent, const char* pszChild) {
                for (int h = Child(hParent, pszChild); h != 0; h = NORVIK_FindNextChild(h, pszChild)) {
                    if (NORVIK_GetInt(h, "lf") == 2) {
                        NORVIK_DeleteElement(h);
                        break;
                    }
                }
            };
            if (c.nDelete2 >= 1)
                deleteLoadCase2(Child(hInput, "last"), "lastgruppe");
            if (c.nDelete2 >= 2)
                deleteLoadCase2(Child(Child(hInput, "lastUeberlagerung"), "lastfaelle"), "lastfall");
        });
        std::string output;
        EXPECT_EQ(c.dwExit, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = Child(hRoot, "result");
        const std::string strMessage = NORVIK_GetString(hResult, "message");
        if (c.pszNamed || c.pszMessage) {
            // Refused by the calculation's reading: said, and nothing of it written.
            EXPECT_EQ(0, hResult) << strMessage;
            const std::string strRefusal =
                c.pszMessage ? std::string(c.pszMessage)
                             : std::string("Lastkombination \"GZT GEO BS-P\": die Regel \"") + c.pszUltimate + c.pszNamed;
            EXPECT_NE(std::string::npos, output.find(" ist nicht berechnet: " + strRefusal)) << output;
            // The rule stays as written, to be corrected.
            const int hRule = Child(Child(Child(Child(hRoot, "input"), "lastUeberlagerung"), "results"), "result");
            EXPECT_EQ(std::string(c.pszUltimate), NORVIK_GetString(hRule, "regel"));
        } else {
            EXPECT_EQ(0, NORVIK_GetInt(hResult, "abbruch")) << strMessage;
            const std::string& strWarning = c.pszAccidental ? kOnlyAccidental : kNotUltimate;
            EXPECT_EQ(c.dwExit == 4, strMessage.find(strWarning) != std::string::npos) << strMessage;
            // Every ultimate proof rests on it: each holds the warning; the serviceability's not.
            int nProofs = 0;
            for (int h = NORVIK_GetFirstChild(hResult); h != 0; h = NORVIK_GetNextChild(h)) {
                if (NORVIK_GetInt(h, "rel_lk") <= 0 && Child(h, "biegung") == 0)
                    continue;
                const int hProof = Child(h, "biegung") != 0 ? Child(h, "biegung") : h;
                ++nProofs;
                bool bWarned = false;
                for (int w = Child(hProof, "warnung"); w != 0; w = NORVIK_FindNextChild(w, "warnung"))
                    bWarned = bWarned || std::string(NORVIK_GetString(w, "text")).find(strWarning) != std::string::npos;
                EXPECT_EQ(c.dwExit == 4 && std::string(NORVIK_GetElementName(hProof)) != "gebrauch", bWarned)
                    << NORVIK_GetElementName(hProof);
            }
            EXPECT_GT(nProofs, 0);
        }
        EXPECT_EQ(std::string(module.pszSamplePosDesc), NORVIK_GetString(Child(hRoot, "input"), "posDesc"));
        NORVIK_CloseDoc(hDoc);
    }
}

namespace
{
// A variable row of the sheet, exported.
CVarDef::CVarDefVariable* ExportedVariable(const char* pszDesc, const char* pszName, double dValue)
{
    CVarDef::CVarDefVariable* pRow = static_cast<CVarDef::CVarDefVariable*>(CVarDef::CreateEntry(CVarDef::TYPE_VARIABLE));
    pRow->desc = pszDesc;
    pRow->varName = pszName;
    pRow->unit = "kN";
    pRow->val = dValue;
    pRow->bExported = TRUE;
    return pRow;
}

// The text document's formulas, one a line, and its export values, a (description, name,
// value) each.
void WriteTextWithExports(int hInput, const std::vector<std::string>& formulas,
                          const std::vector<std::pair<std::string, std::pair<std::string, double>>>& exports)
{
    std::string strText = "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}Werte:\\par ";
    for (const std::string& strFormula : formulas)
        strText += "\\cf1 " + strFormula + "\\cf0\\par ";
    strText += "}";
    NORVIK_DeleteAllElements(hInput, "Vexa");
    const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
    NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strText.size()), strText.data(), 1);
    NORVIK_SetInt(hVexa, "isEmpty", 0);
    const int hList = NORVIK_AddChildElement(hVexa, "exportValues");
    for (const auto& value : exports) {
        const int hValue = NORVIK_AddChildElement(hList, "exportValue");
        NORVIK_SetString(hValue, "desc", value.first.c_str());
        NORVIK_SetString(hValue, "varName", value.second.first.c_str());
        NORVIK_SetDouble(hValue, "val", value.second.second);
        NORVIK_SetString(hValue, "unit", "kN");
    }
}
}

// What a position offers other positions is what its variable sheet and its text document
// offer when it is saved: a row deleted, unticked or renamed, a value taken out of the text's
// list and one whose formula is gone leave nothing behind once the position is saved, even
// without a calculation (nothing is taken of it then: it is not calculated for its input). Once
// it is calculated, a position importing such a value keeps its own, names the value and ends
// with the warning status; what is still offered is taken, a renamed row's value as it is now.
// The calculation's exports stay.
TEST_P(CPlugInModuleTest, AValueTheSourceNoLongerOffersIsNamedAndNotTaken)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const CString strTarget = CopySample(module, folder, "Ziel.kvx", [](int) {});
    std::string output;
    const DWORD dwClean = RunHost("/calc \"" + strTarget + "\"", &output);
    ASSERT_NE(1u, dwClean) << output;
    const DWORD dwKept = dwClean == 3u ? 3u : 4u;

    // The source as calculated and saved: five rows of its sheet and three values of its text
    // offered.
    const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int hDoc) {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        CVarDef sheet;
        sheet.m_entries.Add(ExportedVariable("Entfällt", "A", 11.0));
        sheet.m_entries.Add(ExportedVariable("Abgewählt", "B", 12.0));
        sheet.m_entries.Add(ExportedVariable("Umbenannt", "C", 13.0));
        sheet.m_entries.Add(ExportedVariable("Neuer Name", "N", 14.0));
        sheet.m_entries.Add(ExportedVariable("Bleibt", "D", 15.0));
        NORVIK_DeleteAllElements(hInput, "vardef");
        sheet.WriteXml(hInput);
        WriteTextWithExports(hInput, { "T1=21", "T2=22", "T3=23" },
                             { { "Text eins", { "T1", 21.0 } }, { "Text zwei", { "T2", 22.0 } },
                               { "Text drei", { "T3", 23.0 } } });
    });
    ASSERT_NE(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
    const SourceExport first = FirstExportOf(strSource);
    ASSERT_FALSE(first.strPath.empty());

    // Changed in its input and saved in the window, not calculated: a row deleted, one unticked,
    // one renamed, one given another name and value; a value taken out of the text's list, the
    // formula of another removed.
    int hDoc = NORVIK_OpenDoc(strSource);
    {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        CVarDef sheet;
        CVarDef::CVarDefVariable* pUnticked = ExportedVariable("Abgewählt", "B", 12.0);
        pUnticked->bExported = FALSE;
        sheet.m_entries.Add(pUnticked);
        sheet.m_entries.Add(ExportedVariable("Umbenannt jetzt", "C", 13.0));
        sheet.m_entries.Add(ExportedVariable("Neuer Name", "N2", 24.0));
        sheet.m_entries.Add(ExportedVariable("Bleibt", "D", 15.0));
        NORVIK_DeleteAllElements(hInput, "vardef");
        sheet.WriteXml(hInput);
        WriteTextWithExports(hInput, { "T1=21", "T3=23" },
                             { { "Text zwei", { "T2", 22.0 } }, { "Text drei", { "T3", 23.0 } } });
    }
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
    OpenAndSaveInTheWindow(strSource);
    hDoc = NORVIK_OpenDoc(strSource);
    const int hExports = Child(NORVIK_GetRootElement(hDoc), "exports");
    std::string strOffered;
    for (int h = Child(hExports, "value"); h != 0; h = NORVIK_FindNextChild(h, "value"))
        strOffered += std::string(NORVIK_GetString(h, "desc")) + "=" + NORVIK_GetString(h, "val") + ";";
    // Each in its place; the row of another name is a new one.
    EXPECT_EQ("Umbenannt jetzt=13;Bleibt=15;Text drei=23;Neuer Name=24;", strOffered);
    EXPECT_NE(0, Child(hExports, "folder")) << "the calculation's exports stay";
    NORVIK_CloseDoc(hDoc);
    ASSERT_NE(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;

    const struct
    {
        const char* pszDesc;
        double dTaken;      // 0: none, the value held stays
    } cases[] = {
        { "Entfällt", 0.0 }, { "Abgewählt", 0.0 }, { "Umbenannt", 0.0 }, { "Neuer Name", 24.0 }, { "Bleibt", 15.0 },
        { "Text eins", 0.0 }, { "Text zwei", 0.0 }, { "Text drei", 23.0 },
    };
    const double dHeld = 999.5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszDesc);
        const CString strPosition = CopySample(module, folder, "MitWert.kvx", [&](int h) {
            WriteImportedValueSheet(Child(NORVIK_GetRootElement(h), "input"), (std::string("Quelle\\") + c.pszDesc).c_str(),
                                    "Quelle_Wert", dHeld, "kN", c.pszDesc);
        });
        if (c.dTaken == 0.0) {
            ExpectCalculatedOnKeptValue(strPosition, dwKept,
                                        std::string("Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx': "
                                                    "Variable '") + c.pszDesc + "' nicht gefunden (alter Wert:999.50 kN).",
                                        output);
        } else {
            output.clear();
            EXPECT_EQ(dwClean, RunHost("/calc \"" + strPosition + "\"", &output)) << output;
        }
        hDoc = NORVIK_OpenDoc(strPosition);
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        EXPECT_EQ(c.dTaken == 0.0 ? dHeld : c.dTaken, NORVIK_GetDouble(Child(Child(hInput, "vardef"), "entry"), "value"));
        NORVIK_CloseDoc(hDoc);
    }
    // The calculation's export is taken as before.
    const CString strPosition = CopyImportingSample(module, folder, false, first, first.dValue + 1.0);
    output.clear();
    EXPECT_EQ(dwClean, RunHost("/calc \"" + strPosition + "\"", &output)) << output;
}

// A window session that changes nothing leaves the position's text document as it was stored,
// whichever program wrote it (here: not Wine's control): the input stays the one calculated, the
// host says that the position was saved with the result of its input, and the next /calc
// calculates nothing, with the editor switched on or off.
TEST_P(CPlugInModuleTest, AWindowSessionThatChangesNothingKeepsTheTextAndItsCalculation)
{
    const PlugInModuleCase& module = GetParam();
    for (const int nVexa : { 0, 1 }) {
        SCOPED_TRACE(nVexa ? "editor on" : "editor off");
        CScopedOption vexa("bVexa", nVexa);
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, "MitText.kvx", [](int hDoc) {
            NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
            WriteTextWithExports(Child(NORVIK_GetRootElement(hDoc), "input"), { "T1=21" },
                                 { { "Text eins", { "T1", 21.0 } } });
        });
        std::string output;
        const DWORD dwFirst = RunHost("/calc \"" + strPath + "\"", &output);
        ASSERT_NE(1u, dwFirst) << output;
        const std::string strInput = StoredFingerprint(strPath, "input_fingerprint");
        const int hBefore = NORVIK_OpenDoc(strPath);
        const std::string strText = NORVIK_GetString(Child(Child(NORVIK_GetRootElement(hBefore), "input"), "Vexa"), "rtfData");
        NORVIK_CloseDoc(hBefore);
        ASSERT_FALSE(strText.empty());

        output.clear();
        EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output))
            << output;
        EXPECT_NE(std::string::npos, output.find("Gespeichert mit dem Ergebnis der gespeicherten Eingabe.")) << output;
        EXPECT_EQ(strInput, StoredFingerprint(strPath, "input_fingerprint"));
        const int hAfter = NORVIK_OpenDoc(strPath);
        EXPECT_EQ(strText, NORVIK_GetString(Child(Child(NORVIK_GetRootElement(hAfter), "input"), "Vexa"), "rtfData"))
            << "the text as it was stored";
        NORVIK_CloseDoc(hAfter);

        output.clear();
        EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const int hDoc = NORVIK_OpenDoc(strPath);
        EXPECT_EQ(1, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount")) << "not calculated again";
        NORVIK_CloseDoc(hDoc);
    }
}

namespace
{
// The position's file as it lies on the disk.
std::string FileBytes(const CString& strPath)
{
    return CTestFolder::ReadFile(std::string(strPath));
}

// The fingerprints of the position's parts, each as 16 bytes: "info", "input", "result" and
// "exports", whatever their order in the file.
std::string ElementFingerprints(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    std::string strPrints;
    for (const char* pszName : { "info", "input", "result", "exports" })
        strPrints += ChildFingerprint(NORVIK_GetRootElement(hDoc), pszName);
    NORVIK_CloseDoc(hDoc);
    return strPrints;
}

// Where two texts part, for the message of a failed comparison: the sizes and what follows the
// first byte that differs in each.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    const size_t nFrom = n > 80 ? n - 80 : 0;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
           std::to_string(n) + ":\n" + a.substr(nFrom, 400) + "\n----\n" + b.substr(nFrom, 400);
}

// Opens the position in the host's window in this process, types the text into the cell where
// the user types the pile's length, and closes the window, which saves the position.
void TypeLengthInTheWindow(const PlugInModuleCase& module, const CString& strPath, const char* pszLength)
{
    CMessageBoxRecorder boxes;
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    CProgDB::CProgEntry* pEntry = session.GetEntry();
    const CMessageDriver::PreTranslate previous = CMessageDriver::SetPreTranslate(
        [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
    session.GetFrame().SetForegroundWindow();
    CMessageDriver::PumpUntilIdle();
    CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(session.GetInputDlg());
    ASSERT_NE(nullptr, pInput);
    const PlugInModuleCase::InputCell& cell = module.lengthCell;
    pInput->ShowInputCell(cell.nTab, cell.nGridId, cell.nRow, cell.nColumn);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::TypeText(::GetFocus(), pszLength);
    CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
    CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
    CMessageDriver::PumpUntilIdle();
    CMessageDriver::SetPreTranslate(previous);
    EXPECT_TRUE(session.Close(TRUE));
}

// A copy of the sample that imports two values of "Quelle" (what its calculation exports first,
// and the row "Bleibt" of its sheet), each holding a value no source gave, and that takes the
// loads of "Stuetze".
CString CopyTakingSample(const PlugInModuleCase& module, const CTestFolder& folder, const SourceExport& first,
                         double dHeldFirst, double dHeldRow)
{
    return CopySample(module, folder, "Ziel.kvx", [&](int hDoc) {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        CVarDef sheet;
        const struct
        {
            std::string strPath;
            const char* pszName;
            double dHeld;
            std::string strUnit;
        } values[] = { { first.strPath, "Quelle_Wert", dHeldFirst, first.strUnit },
                       { "Quelle\\Bleibt", "Quelle_Bleibt", dHeldRow, "kN" } };
        for (const auto& v : values) {
            CVarDef::CVarDefImpVal* pValue =
                static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
            pValue->impVal.varPath = v.strPath.c_str();
            pValue->impVal.desc = v.strPath.substr(v.strPath.rfind('\\') + 1).c_str();
            pValue->impVal.varName = v.pszName;
            pValue->impVal.value = v.dHeld;
            pValue->impVal.unit = v.strUnit.c_str();
            sheet.m_entries.Add(pValue);
        }
        sheet.WriteXml(hInput);
        AddTransferFromStuetze(hDoc);
    });
}

// The value a position offers under the import path given ("Quelle\\folder\\value"); false when
// it offers none or none that is a number.
bool OfferedValue(const CString& strPosition, const std::string& strPath, double& dValue)
{
    const int hDoc = NORVIK_OpenDoc(strPosition);
    int hElement = Child(NORVIK_GetRootElement(hDoc), "exports");
    for (size_t nAt = strPath.find('\\'); hElement != 0 && nAt != std::string::npos;) {
        const size_t nNext = strPath.find('\\', nAt + 1);
        const std::string strDesc = strPath.substr(nAt + 1, nNext == std::string::npos ? std::string::npos : nNext - nAt - 1);
        hElement = NORVIK_FindFirstChildWithAttr(hElement, "desc", strDesc.c_str());
        nAt = nNext;
    }
    const bool bOffered = hElement != 0 && NORVIK_ReadDouble(hElement, "val", &dValue) > 0;
    NORVIK_CloseDoc(hDoc);
    return bOffered;
}

// What the position taking from "Quelle" and "Stuetze" holds after its run: its two imported
// values and the first load of its transfer.
struct Taken
{
    double dFirst = 0.0;
    double dRow = 0.0;
    double dLoad = 0.0;
};

Taken TakenBy(const CString& strPath)
{
    Taken taken;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
    const int hFirst = Child(Child(hInput, "vardef"), "entry");
    taken.dFirst = NORVIK_GetDouble(hFirst, "value");
    taken.dRow = NORVIK_GetDouble(NORVIK_FindNextChild(hFirst, "entry"), "value");
    taken.dLoad = NORVIK_GetDouble(Child(Child(Child(hInput, "lastUebernahme"), "lu"), "load"), "val2");
    NORVIK_CloseDoc(hDoc);
    return taken;
}
}

// A source whose stored result is not that of the input it holds now gives nothing, whatever its
// stored fingerprints say: its input changed in one attribute by hand, the same saved in the
// window without a user, its length typed in the window and the window closed (which saves it),
// a row of its sheet no longer exported. A position importing from it (what its calculation
// exports, its sheet's row) and taking its loads keeps its own values and loads, names the source
// as not calculated for its input and ends with the warning status. So does a source whose result
// was removed by hand, its calculation's exports left, its input changed or not: it is named as a
// result changed since its calculation. Once the source is calculated each takes what it gives. A
// source calculated and left as it is gives at once.
TEST_P(CPlugInModuleTest, ASourceNotCalculatedForTheInputItHoldsGivesNothing)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ASourceNotCalculatedForTheInputItHolds*"))
        return;
    CTestFolder folder;
    std::string output;
    const DWORD dwKept = PrepareKeptValueRun(module, folder).dwKept;

    // The source as calculated: its sheet exports the row "Bleibt", and the tests' calculation
    // gives the reactions of a support "Auflager A" besides the module's own exports.
    const CString strCalculated = CopySample(module, folder, "Berechnet.kvx", [](int hDoc) {
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, "testCalcMode", "exports");
        CVarDef sheet;
        sheet.m_entries.Add(ExportedVariable("Bleibt", "D", 15.0));
        sheet.WriteXml(Child(hRoot, "input"));
    });
    ASSERT_NE(1u, RunHost("/calc \"" + strCalculated + "\"", &output)) << output;
    const SourceExport first = FirstExportOf(strCalculated);
    ASSERT_FALSE(first.strPath.empty());
    ASSERT_EQ(std::string::npos, first.strPath.find("Auflager")) << first.strPath;
    const std::string strInput = StoredFingerprint(strCalculated, "input_fingerprint");
    int hDoc = NORVIK_OpenDoc(strCalculated);
    const double dLength = NORVIK_GetDouble(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "geom"), "laenge");
    NORVIK_CloseDoc(hDoc);
    char szLonger[32];
    sprintf(szLonger, "%g", dLength + 1.0);

    const CString strSource(folder.Path("Quelle.kvx").c_str());
    const CString strStuetze(folder.Path("Stuetze.kvx").c_str());
    const auto editByHand = [&](const std::function<void(int hInput)>& edit) {
        const int h = NORVIK_OpenDoc(strSource);
        edit(Child(NORVIK_GetRootElement(h), "input"));
        ASSERT_EQ(1, NORVIK_SaveDoc(h));
        NORVIK_CloseDoc(h);
    };
    const auto longer = [&](int hInput) { NORVIK_SetDouble(Child(hInput, "geom"), "laenge", dLength + 1.0); };
    const auto removeResult = [&] {
        const int h = NORVIK_OpenDoc(strSource);
        NORVIK_DeleteAllElements(NORVIK_GetRootElement(h), "result");
        ASSERT_EQ(1, NORVIK_SaveDoc(h));
        NORVIK_CloseDoc(h);
    };
    // What a stale source is named as: not calculated for its input, or a result changed since.
    enum Stale { Fresh, OtherInput, Changed };
    const struct
    {
        const char* pszName;
        Stale stale;
        std::function<void()> make;     // from the calculated source, as "Quelle.kvx"
    } sources[] = {
        { "calculated", Fresh, [] {} },
        { "its length changed by hand", OtherInput, [&] { editByHand(longer); } },
        { "its result removed by hand", Changed, removeResult },
        { "its length changed and its result removed by hand",
          Changed,
          [&] {
              editByHand(longer);
              removeResult();
          } },
        { "its length changed by hand, then saved in the window",
          OtherInput,
          [&] {
              editByHand(longer);
              OpenAndSaveInTheWindow(strSource);
              // The input saved is not the one calculated: its fingerprint does not stay.
              EXPECT_NE(strInput, StoredFingerprint(strSource, "input_fingerprint"));
          } },
        { "its length typed in the window",
          OtherInput,
          [&] {
              TypeLengthInTheWindow(module, strSource, szLonger);
              EXPECT_NE(strInput, StoredFingerprint(strSource, "input_fingerprint"));
          } },
        { "its sheet's row no longer exported, by hand",
          OtherInput,
          [&] { editByHand([](int hInput) { NORVIK_SetInt(Child(Child(hInput, "vardef"), "entry"), "bExported", 0); }); } },
    };
    const double dHeldFirst = first.dValue + 1000.125;
    const double dHeldRow = 999.5;
    const std::string strOtherInput =
        "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx' ist für ihre Eingabe nicht berechnet: die "
        "Eingabe wurde nach der Berechnung geändert, die Position ist neu zu berechnen (alter Wert ";
    const std::string strOtherInputLoads =
        "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: die Datei '" + folder.Path("Stuetze.kvx") +
        "' ist für ihre Eingabe nicht berechnet, die Eingabe wurde nach der Berechnung geändert, die Position ist neu zu "
        "berechnen. Die zuletzt übernommenen Lasten bleiben.";
    const std::string strChanged = "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx': das Ergebnis wurde "
                                   "nach der Berechnung geändert, die Position ist neu zu berechnen (alter Wert ";
    const std::string strChangedLoads =
        "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen: das Ergebnis der Datei '" +
        folder.Path("Stuetze.kvx") +
        "' wurde nach der Berechnung geändert, die Position ist neu zu berechnen. Die zuletzt übernommenen Lasten bleiben.";
    for (const auto& source : sources) {
        SCOPED_TRACE(source.pszName);
        ASSERT_TRUE(CopyFileA(strCalculated, strSource, FALSE));
        source.make();
        ASSERT_TRUE(CopyFileA(strSource, strStuetze, FALSE));
        for (const bool bCalculated : { false, true }) {
            SCOPED_TRACE(bCalculated ? "the source calculated" : "the source as it is");
            if (bCalculated) {
                ASSERT_NE(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
                ASSERT_TRUE(CopyFileA(strSource, strStuetze, FALSE));
            }
            const bool bStale = source.stale != Fresh && !bCalculated;
            const CString strTarget = CopyTakingSample(module, folder, first, dHeldFirst, dHeldRow);
            output.clear();
            const DWORD dwExit = RunHost("/calc \"" + strTarget + "\"", &output);
            const Taken taken = TakenBy(strTarget);
            if (bStale) {
                const std::string& strStale = source.stale == Changed ? strChanged : strOtherInput;
                const std::string& strStaleLoads = source.stale == Changed ? strChangedLoads : strOtherInputLoads;
                EXPECT_EQ(dwKept, dwExit) << output;
                EXPECT_NE(std::string::npos, output.find(strStale + "Quelle_Wert=")) << output;
                EXPECT_NE(std::string::npos, output.find(strStale + "Quelle_Bleibt=999.50 kN).")) << output;
                EXPECT_NE(std::string::npos, output.find(strStaleLoads)) << output;
                EXPECT_NE(std::string::npos, SummaryOf(strTarget).find(InRtf(strStaleLoads)));
                EXPECT_EQ("1", ResultAttrOf(strTarget, "warnung"));
                EXPECT_EQ(dHeldFirst, taken.dFirst);
                EXPECT_EQ(dHeldRow, taken.dRow);
                EXPECT_EQ(7.5, taken.dLoad);
                continue;
            }
            EXPECT_NE(1u, dwExit) << output;
            EXPECT_EQ(std::string::npos, output.find("ist für ihre Eingabe nicht berechnet")) << output;
            EXPECT_EQ(std::string::npos, output.find("nach der Berechnung geändert")) << output;
            EXPECT_EQ(std::string::npos, output.find("Lastübernahme")) << output;
            EXPECT_NE(7.5, taken.dLoad) << "the source's reactions";
            // What the source's calculation gives now: of another length it may export other
            // values, and a row no longer exported is no longer offered.
            double dOffered = 0.0;
            if (OfferedValue(strSource, first.strPath, dOffered)) {
                EXPECT_EQ(dOffered, taken.dFirst);
            } else {
                EXPECT_NE(std::string::npos, output.find("Datei 'Quelle.kvx': Variable '" +
                                                         first.strPath.substr(first.strPath.rfind('\\') + 1) +
                                                         "' nicht gefunden")) << output;
                EXPECT_EQ(dHeldFirst, taken.dFirst);
            }
            if (OfferedValue(strSource, "Quelle\\Bleibt", dOffered)) {
                EXPECT_EQ(15.0, taken.dRow);
            } else {
                EXPECT_NE(std::string::npos,
                          output.find("Datei 'Quelle.kvx': Variable 'Bleibt' nicht gefunden (alter Wert:999.50 kN)."))
                    << output;
                EXPECT_EQ(dHeldRow, taken.dRow);
            }
            // A source calculated and left as it is offers both.
            if (source.stale == Fresh) {
                EXPECT_EQ(first.dValue, taken.dFirst);
                EXPECT_EQ(15.0, taken.dRow);
            }
        }
    }
}

namespace
{
// Opens the position in the host's window in this process, types the pile's length where the
// user types it (none: nothing typed), calculates on the results tab (the input check started
// where it asks) and closes the window, which saves the position.
void CalculateInTheWindow(const PlugInModuleCase& module, const CString& strPath, const char* pszLength)
{
    CMessageBoxRecorder boxes;
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    CProgDB::CProgEntry* pEntry = session.GetEntry();
    const CMessageDriver::PreTranslate previous = CMessageDriver::SetPreTranslate(
        [pEntry](MSG* pMsg) { return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE; });
    session.GetFrame().SetForegroundWindow();
    CMessageDriver::PumpUntilIdle();
    CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(session.GetInputDlg());
    ASSERT_NE(nullptr, pInput);
    if (pszLength != nullptr) {
        const PlugInModuleCase::InputCell& cell = module.lengthCell;
        pInput->ShowInputCell(cell.nTab, cell.nGridId, cell.nRow, cell.nColumn);
        CMessageDriver::PumpUntilIdle();
        CMessageDriver::TypeText(::GetFocus(), pszLength);
        CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
        CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
        CMessageDriver::PumpUntilIdle();
    }
    {
        ModalHookScope hook([](CDialog* pDlg) {
            if (dynamic_cast<CPlauCtrlV2::CPlauDlg*>(pDlg) != NULL)
                PressPlauButton(pDlg, IDC_PLAU_START);
            else
                pDlg->EndDialog(IDOK);
        });
        const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        ClickTab(hTabs, 5);
        session.PumpUntilIdle();
        EXPECT_EQ(5, static_cast<int>(::SendMessageA(hTabs, TCM_GETCURSEL, 0, 0))) << "calculated";
    }
    CMessageDriver::SetPreTranslate(previous);
    EXPECT_TRUE(session.Close(TRUE));
}
}

// A source calculated in the window and saved when the window closes holds the result of the
// input it was saved with, with the document editor on or off, with a text or without one, its
// input edited in that session or not (then the window, on the results, writes back what it
// read): a position importing from it takes what it gives, with no word of a source not
// calculated for its input.
TEST_P(CPlugInModuleTest, ASourceCalculatedInTheWindowGivesWhatItsCalculationGave)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ASourceCalculatedInTheWindowGives*"))
        return;
    const struct
    {
        const char* pszName;
        bool bEditor;
        bool bText;
        bool bTyped;
    } cases[] = {
        { "editor off, its length typed", false, false, true },
        { "editor on, no text, its length typed", true, false, true },
        { "editor on, a text, its length typed", true, true, true },
        { "editor on, no text, nothing typed", true, false, false },
        { "editor on, a text, nothing typed", true, true, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CScopedOption vexa("bVexa", c.bEditor ? 1 : 0);
        CTestFolder folder;
        const CString strSource = CopySample(module, folder, "Quelle.kvx", [&](int hDoc) {
            if (c.bText)
                WriteTextWithExports(Child(NORVIK_GetRootElement(hDoc), "input"), { "T1=21" },
                                     { { "Text eins", { "T1", 21.0 } } });
        });
        std::string output;
        ASSERT_NE(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
        int hDoc = NORVIK_OpenDoc(strSource);
        const double dLength = NORVIK_GetDouble(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "geom"), "laenge");
        NORVIK_CloseDoc(hDoc);
        // Shorter: the soil below the pile's foot stays deep enough for every proof to be shown.
        char szShorter[32];
        sprintf(szShorter, "%g", dLength - 0.5);
        const std::string strCalculated = ElementFingerprints(strSource);
        CalculateInTheWindow(module, strSource, c.bTyped ? szShorter : nullptr);
        // Calculated already: the window writes back what it read (the module writes its input last).
        if (!c.bTyped)
            EXPECT_EQ(strCalculated, ElementFingerprints(strSource));

        hDoc = NORVIK_OpenDoc(strSource);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        EXPECT_EQ(c.bTyped ? dLength - 0.5 : dLength, NORVIK_GetDouble(Child(Child(hRoot, "input"), "geom"), "laenge"));
        EXPECT_TRUE(HoldsResultOfItsInput(hRoot));
        EXPECT_EQ(static_cast<int>(SourceResult::Given), static_cast<int>(JudgeSourceResult(hRoot)));
        NORVIK_CloseDoc(hDoc);

        const SourceExport first = FirstExportOf(strSource);
        ASSERT_FALSE(first.strPath.empty());
        const CString strTarget = CopySample(module, folder, "Ziel.kvx", [&](int h) {
            WriteImportedValueSheet(Child(NORVIK_GetRootElement(h), "input"), first.strPath.c_str(), "Quelle_Wert",
                                    first.dValue + 1000.125, first.strUnit.c_str(),
                                    first.strPath.substr(first.strPath.rfind('\\') + 1).c_str());
        });
        output.clear();
        EXPECT_NE(1u, RunHost("/calc \"" + strTarget + "\"", &output)) << output;
        EXPECT_EQ(std::string::npos, output.find("Quelle.kvx")) << output;
        hDoc = NORVIK_OpenDoc(strTarget);
        EXPECT_EQ(first.dValue, NORVIK_GetDouble(Child(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "vardef"), "entry"),
                                                 "value"));
        NORVIK_CloseDoc(hDoc);
    }
}

// A position of another program of the suite carries no fingerprint of this program's form: its
// values and reactions are taken as it holds them, also after its input was changed.
TEST_P(CPlugInModuleTest, ASourceOfAnotherProgramGivesWhatItHoldsWhateverItsInput)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    folder.WriteFile("Stuetze.kvx", StuetzeWithReaction("40"));
    const CString strStuetze(folder.Path("Stuetze.kvx").c_str());
    int hDoc = NORVIK_OpenDoc(strStuetze);
    NORVIK_SetString(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "lastUeberlagerung"), "bearbeitet", "1");
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
    NORVIK_CloseDoc(hDoc);
    const CString strPath = CopySample(module, folder, "Pfahl.kvx", [](int h) {
        WriteImportedValueSheet(Child(NORVIK_GetRootElement(h), "input"),
                                "Stuetze\\Auflager A\\z-z\\1: Nutzlast\\max Az", "Stuetze_Az", 7.5, "kN", "max Az");
        AddTransferFromStuetze(h);
    });
    std::string output;
    EXPECT_NE(1u, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    EXPECT_EQ(std::string::npos, output.find("Stuetze")) << output;
    hDoc = NORVIK_OpenDoc(strPath);
    const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
    EXPECT_EQ(40.0, NORVIK_GetDouble(Child(Child(hInput, "vardef"), "entry"), "value"));
    EXPECT_EQ(40.0, NORVIK_GetDouble(Child(Child(Child(hInput, "lastUebernahme"), "lu"), "load"), "val2"));
    NORVIK_CloseDoc(hDoc);
}

// With the document editor on, a window session that changes nothing writes back what it read,
// with a text document or without one (the sample has neither a text nor a sheet), or with a
// sheet shown as the text: no text is added, every element of the position holds what it held
// (the module writes its input last), and the next /calc calculates nothing and leaves the file
// byte for byte as the window saved it.
TEST_P(CPlugInModuleTest, WithTheEditorOnAWindowSessionThatChangesNothingWritesBackWhatItRead)
{
    const PlugInModuleCase& module = GetParam();
    CScopedOption vexa("bVexa", 1);
    const struct
    {
        const char* pszName;
        std::function<void(int hInput)> change;
    } cases[] = {
        { "no text", [](int) {} },
        { "a text", [](int hInput) { WriteTextWithExports(hInput, { "T1=21" }, { { "Text eins", { "T1", 21.0 } } }); } },
        { "a sheet and no text", [](int hInput) { WriteOneVariableSheet(hInput, "Pfahllänge", "L", 12.5, "m"); } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestFolder folder;
        const CString strPath = CopySample(module, folder, "Editor.kvx", [&](int hDoc) {
            NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
            c.change(Child(NORVIK_GetRootElement(hDoc), "input"));
        });
        std::string output;
        const DWORD dwFirst = RunHost("/calc \"" + strPath + "\"", &output);
        ASSERT_NE(1u, dwFirst) << output;
        const std::string strSaved = FileBytes(strPath);
        const bool bText = strSaved.find("<Vexa") != std::string::npos;
        EXPECT_EQ(std::string(c.pszName) == "a text", bText);

        const std::string strElements = ElementFingerprints(strPath);

        output.clear();
        EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output))
            << output;
        EXPECT_NE(std::string::npos, output.find("Gespeichert mit dem Ergebnis der gespeicherten Eingabe.")) << output;
        const std::string strAfter = FileBytes(strPath);
        EXPECT_EQ(bText, strAfter.find("<Vexa") != std::string::npos) << "no text added";
        EXPECT_EQ(strElements, ElementFingerprints(strPath)) << "written back as read";

        output.clear();
        EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
        const std::string strCalculated = FileBytes(strPath);
        EXPECT_TRUE(strAfter == strCalculated) << "nothing written: " << FirstDifference(strAfter, strCalculated);
    }
}

// A source whose calculation broke off because its result document cannot be written (a folder
// of its name) gives no value of its variable sheet either, as a source whose input was refused
// gives none: a position importing an exported row of its sheet keeps its own value, names the
// break-off with its reason and ends with the warning status.
TEST_P(CPlugInModuleTest, ASourceWhoseCalculationBrokeOffGivesNoValueOfItsVariableSheet)
{
    const PlugInModuleCase& module = GetParam();
    CTestFolder folder;
    const KeptValueRun run = PrepareKeptValueRun(module, folder);
    ASSERT_FALSE(run.first.strPath.empty());
    const CString strSource = CopySample(module, folder, "Quelle.kvx", [](int hDoc) {
        const int hInput = Child(NORVIK_GetRootElement(hDoc), "input");
        CVarDef sheet;
        sheet.m_entries.Add(ExportedVariable("Bleibt", "D", 15.0));
        NORVIK_DeleteAllElements(hInput, "vardef");
        sheet.WriteXml(hInput);
    });
    folder.MakeFolder("Quelle.rtf");
    const std::string strWhy = "Das Ergebnisdokument \"" + folder.Path("Quelle.rtf") +
                               "\" kann nicht gespeichert werden (unter diesem Namen gibt es einen Ordner).";
    std::string output;
    EXPECT_EQ(1u, RunHost("/calc \"" + strSource + "\"", &output)) << output;
    EXPECT_NE(std::string::npos, output.find(strWhy)) << output;

    const double dHeld = 999.5;
    const CString strPosition = CopySample(module, folder, "MitWert.kvx", [&](int h) {
        WriteImportedValueSheet(Child(NORVIK_GetRootElement(h), "input"), "Quelle\\Bleibt", "Quelle_Wert", dHeld, "kN",
                                "Bleibt");
    });
    ExpectCalculatedOnKeptValue(strPosition, run.dwKept,
                                "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx' ist nicht berechnet, ihre "
                                "Berechnung wurde abgebrochen: " + strWhy,
                                output);
    const int hDoc = NORVIK_OpenDoc(strPosition);
    EXPECT_EQ(dHeld, NORVIK_GetDouble(Child(Child(Child(NORVIK_GetRootElement(hDoc), "input"), "vardef"), "entry"), "value"));
    NORVIK_CloseDoc(hDoc);
}

// A text holding a placeholder the editor resolves when it shows it (here the mark of a right-aligned
// paragraph), editor on: a window session that changes nothing keeps it byte for byte, and the next
// /calc calculates nothing.
TEST_P(CPlugInModuleTest, AWindowSessionThatChangesNothingKeepsATextWithPlaceholders)
{
    const PlugInModuleCase& module = GetParam();
    CScopedOption vexa("bVexa", 1);
    CTestFolder folder;
    const CString strPath = CopySample(module, folder, "Platz.kvx", [](int hDoc) {
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetInt(hRoot, "testCalcCount", 0);
        const int hInput = Child(hRoot, "input");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        const std::string strText = "{\\rtf1{\\colortbl ;\\red7\\green13\\blue255;}Werte: $R$\\par \\cf1 T1=21\\cf0\\par }";
        const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
        NORVIK_SetBinData(hVexa, "rtfData", static_cast<int>(strText.size()), strText.data(), 1);
        NORVIK_SetInt(hVexa, "isEmpty", 0);
    });
    std::string output;
    const DWORD dwFirst = RunHost("/calc \"" + strPath + "\"", &output);
    ASSERT_NE(1u, dwFirst) << output;
    const std::string strInput = StoredFingerprint(strPath, "input_fingerprint");
    int hBefore = NORVIK_OpenDoc(strPath);
    const std::string strText = NORVIK_GetString(Child(Child(NORVIK_GetRootElement(hBefore), "input"), "Vexa"), "rtfData");
    NORVIK_CloseDoc(hBefore);
    output.clear();
    EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "\"" + std::string(strPath) + "\"", &output))
        << output;
    EXPECT_EQ(strInput, StoredFingerprint(strPath, "input_fingerprint")) << output;
    const int hAfter = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(strText, NORVIK_GetString(Child(Child(NORVIK_GetRootElement(hAfter), "input"), "Vexa"), "rtfData"));
    NORVIK_CloseDoc(hAfter);
    output.clear();
    EXPECT_EQ(dwFirst, RunHost("/calc \"" + strPath + "\"", &output)) << output;
    const int hDoc = NORVIK_OpenDoc(strPath);
    EXPECT_EQ(1, NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount")) << "not calculated again";
    NORVIK_CloseDoc(hDoc);
}
