// The routine frame after the calculation: the status stands last, and whatever fails on the
// way (results, exports, the output document) turns it into a break-off with its message; the
// output document is replaced only by a complete new one, and one torn on the way is named with
// the copy of its last whole content.
#include "CCalcError.h"
#include "CCalcRoutine.h"
#include "CExportTree.h"
#include "CFileReplacer.h"
#include "CLockedFolder.h"
#include "CPileModule.h"
#include "CRtfDocument.h"
#include "CTestFolder.h"
#include "CalcTestSupport.h"
#include "ResultCauses.h"
#include "norvik.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>
#include <string>

namespace {

const char* const kOwnFolder = "Testordner";

// A module that computes nothing and fails, when asked, in one of the steps after the
// calculation.
class CFaultyModule : public CPileModule
{
public:
    enum EFault { None, InResults, InExports, InChapters, InCombinations, InInput };
    explicit CFaultyModule(EFault fault) : m_fault(fault) {}

    std::string ProgramName() const override { return "Testpfahl"; }
    const char* const* ExportFolders(int& nCount) const override
    {
        static const char* const kFolders[] = { kOwnFolder };
        nCount = 1;
        return kFolders;
    }
    void Compute(int) override
    {
        if (m_fault == InCombinations)
            throw CCalcError("Regel nicht lesbar.", CCalcError::sourceCombinations);
        if (m_fault == InInput)
            throw CCalcError("Eingabe nicht rechenbar.");
    }
    void CheckResults(const CResultCheck&) const override {}
    int NodeCount() const override { return 2; }
    int ElementCount() const override { return 1; }
    void WriteResults(int hResult) const override
    {
        NORVIK_AddChildElement(hResult, "teilergebnis");
        if (m_fault == InResults)
            throw std::runtime_error("Ergebnisse");
    }
    void WriteExports(int hExports) const override
    {
        CExportTree::AddFolder(hExports, kOwnFolder);
        if (m_fault == InExports)
            throw std::bad_alloc();
    }
    void WriteChapters(CRtfDocument& doc, const CRtfFiles&) const override
    {
        doc.Paragraph("Neues Kapitel");
        if (m_fault == InChapters)
            throw CCalcError("Kapitel nicht darstellbar.");
    }

private:
    EFault m_fault;
};

const std::string kOldDocument = "{\\rtf1 altes Dokument}";

// A module whose calculation completes with a warning, or breaks off at its results, and names
// what the warning rests on.
class CWarnedModule : public CFaultyModule
{
public:
    explicit CWarnedModule(EFault fault) : CFaultyModule(fault) {}
    std::string Warning() const override { return "Lastfall 3 fehlt. Die Vorgabe ist nicht erfüllt."; }
    std::vector<WarningCauseRecord> WarningCauses() const override
    {
        return { WarningCauseRecord{ WarningCause::NoCombination, { 3 }, CauseLimitState::Ultimate },
                 WarningCauseRecord{ WarningCause::Precondition, {}, CauseLimitState::Every } };
    }
};

} // namespace

TEST(CCalcRoutineTest, StatusStandsLastAndEveryLaterFailureBreaksOff)
{
    struct Case
    {
        const char* pszWhy;
        CFaultyModule::EFault fault;
        bool bReadOnly;          // the old output document is marked read-only
        int nAbbruch;
        const char* pszMessage;  // "" for the message of the document that cannot be saved
        bool bLargeSheet;        // the position's variable sheet is larger than the document reads
    };
    const Case kCases[] = {
        { "nothing fails", CFaultyModule::None, false, 0, "Berechnung fehlerfrei beendet.", false },
        { "the results throw", CFaultyModule::InResults, false, 1, "Interner Fehler der Berechnung: Ergebnisse", false },
        { "the exports run out of memory", CFaultyModule::InExports, false, 1, "Nicht genügend Speicher für die Berechnung.", false },
        { "a chapter of the document fails", CFaultyModule::InChapters, false, 1, "Kapitel nicht darstellbar.", false },
        { "the document cannot be saved", CFaultyModule::None, true, 1, "", false },
        { "the combinations are refused", CFaultyModule::InCombinations, false, 1, "Regel nicht lesbar.", false },
        { "the input is refused", CFaultyModule::InInput, false, 1, "Eingabe nicht rechenbar.", false },
        // Before, the document went without the whole sheet, its texts too, and the run completed.
        { "the variable sheet is larger than the document reads", CFaultyModule::None, false, 1,
          "Das Ergebnisdokument kann die Variablenliste nicht aufnehmen: sie ist größer als 64 MB.", true },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const std::string strOutput = folder.Path("pos.rtf");
        folder.WriteFile("pos.rtf", kOldDocument);
        if (c.bReadOnly)
            SetFileAttributesA(strOutput.c_str(), FILE_ATTRIBUTE_READONLY);
        const int hDoc = NORVIK_CreateDoc(folder.Path("pos.kvx").c_str());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        if (c.bLargeSheet) {
            const std::string strSheet = "{\\rtf1 Variablenliste " + std::string(64 * 1024 * 1024, 'x') + "}";
            NORVIK_SetBinData(NORVIK_AddChildElement(hRoot, "rtfFiles"), "vardef", static_cast<int>(strSheet.size()),
                              strSheet.data(), 0);
        }
        CFaultyModule module(c.fault);
        CCalcRoutine::Calculate(hDoc, 1, module);

        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        ASSERT_NE(0, hResult);
        const std::string strExpected = *c.pszMessage ? std::string(c.pszMessage)
                                                       : "Das Ergebnisdokument \"" + strOutput +
                                                             "\" kann nicht gespeichert werden (die Datei ist schreibgeschützt).";
        EXPECT_EQ(c.nAbbruch, NORVIK_GetInt(hResult, "abbruch"));
        EXPECT_EQ(strExpected, NORVIK_GetString(hResult, "message"));
        // Only a refusal that names the part of the input it is about names its source.
        EXPECT_STREQ(c.fault == CFaultyModule::InCombinations ? "lastkombinationen" : "",
                     NORVIK_GetString(hResult, "abbruch_quelle"));
        const int hOwnFolder = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hRoot, "exports"), "desc", kOwnFolder);
        const std::string strDocument = CTestFolder::ReadFile(strOutput);
        if (c.nAbbruch == 0) {
            EXPECT_NE(0, NORVIK_FindFirstChild(hResult, "teilergebnis"));
            EXPECT_NE(0, hOwnFolder);
            EXPECT_NE(std::string::npos, RichEditText(strDocument, nullptr).find("Neues Kapitel"));
        } else {
            EXPECT_EQ(0, NORVIK_GetFirstChild(hResult)) << "no results of a run that broke off";
            EXPECT_EQ(0, hOwnFolder) << "nor values for other positions to import";
        }
        if (c.bReadOnly) {
            EXPECT_EQ(kOldDocument, strDocument) << "the old document stays whole";
        } else {
            // A new document, and where it could not be completed, one that says why.
            const std::string strText = RichEditText(strDocument, nullptr);
            EXPECT_EQ(c.nAbbruch != 0, strText.find("Berechnung abgebrochen") != std::string::npos);
            if (c.nAbbruch != 0) {
                EXPECT_NE(std::string::npos, strText.find(strExpected));
            }
            EXPECT_EQ(std::string::npos, strDocument.find("Variablenliste xxxx")) << "the document of a break-off without it";
        }
        // Only the output document: nothing else is left in the folder.
        WIN32_FIND_DATAA find;
        const HANDLE hFind = FindFirstFileA(folder.Path("*.tmp").c_str(), &find);
        EXPECT_EQ(INVALID_HANDLE_VALUE, hFind) << "no temporary file left behind";
        if (hFind != INVALID_HANDLE_VALUE)
            FindClose(hFind);

        // The output routine reports a document it cannot save in the same way.
        if (c.bReadOnly) {
            // The results and exports of a calculation without output, and a folder of the
            // position's variable sheet, which is not the calculation's.
            CCalcRoutine::Calculate(hDoc, 0, module);
            ASSERT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(hRoot, "result"), "abbruch"));
            const int hExports = NORVIK_FindFirstChild(hRoot, "exports");
            ASSERT_NE(0, NORVIK_FindFirstChildWithAttr(hExports, "desc", kOwnFolder));
            CExportTree::AddFolder(hExports, "Variablen");
            CCalcRoutine::Output(hDoc, 1, module);
            const int hBroken = NORVIK_FindFirstChild(hRoot, "result");
            EXPECT_EQ(1, NORVIK_GetInt(hBroken, "abbruch"));
            EXPECT_EQ(strExpected, NORVIK_GetString(hBroken, "message"));
            EXPECT_EQ(0, NORVIK_GetFirstChild(hBroken)) << "the results go with the document";
            EXPECT_EQ(0, NORVIK_FindFirstChildWithAttr(hExports, "desc", kOwnFolder)) << "and the exports";
            EXPECT_NE(0, NORVIK_FindFirstChildWithAttr(hExports, "desc", "Variablen")) << "the sheet's stay";
            EXPECT_EQ(kOldDocument, CTestFolder::ReadFile(strOutput));
            SetFileAttributesA(strOutput.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        NORVIK_CloseDoc(hDoc);
    }
}

namespace {

// A device that drops half way through the first write to a file of the folder "Ablage": that
// write puts half its bytes down, every later one nothing.
bool g_bTornOnce = false;

BOOL WINAPI TearingWrite(HANDLE hFile, LPCVOID pData, DWORD nBytes, LPDWORD pnWritten, LPOVERLAPPED pOverlapped)
{
    char szPath[MAX_PATH * 2] = {};
    GetFinalPathNameByHandleA(hFile, szPath, sizeof szPath, VOLUME_NAME_DOS);
    if (std::string(szPath).find("\\Ablage\\") == std::string::npos)
        return WriteFile(hFile, pData, nBytes, pnWritten, pOverlapped);
    if (!g_bTornOnce)
        WriteFile(hFile, pData, nBytes / 2, pnWritten, pOverlapped);
    g_bTornOnce = true;
    SetLastError(ERROR_NETNAME_DELETED);
    return FALSE;
}

} // namespace

// What a complete result's warning rests on is recorded below it, a cause by its kind, as the
// module names them; a result that broke off records none.
TEST(CCalcRoutineTest, AWarningRecordsWhatItRestsOnInItsOrderAndABreakOffNothing)
{
    struct Case
    {
        const char* pszWhy;
        std::unique_ptr<CFaultyModule> pModule;
        int nAbbruch;
        std::vector<std::string> causes;
    };
    Case cases[] = {
        { "nothing warned of", std::make_unique<CFaultyModule>(CFaultyModule::None), 0, {} },
        { "a warning", std::make_unique<CWarnedModule>(CFaultyModule::None), 0, { "keine_kombination 3 GZT", "voraussetzung" } },
        { "a warning, then the results fail", std::make_unique<CWarnedModule>(CFaultyModule::InResults), 1, {} },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CTestFolder folder;
        const int hDoc = NORVIK_CreateDoc(folder.Path("pos.kvx").c_str());
        CCalcRoutine::Calculate(hDoc, 1, *c.pModule);
        const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
        EXPECT_EQ(c.nAbbruch, NORVIK_GetInt(hResult, "abbruch"));
        EXPECT_EQ(c.causes, ResultCauses(hResult));
        NORVIK_CloseDoc(hDoc);
    }
}

// The result document lies where no file may be made, so it is written in place, and the device
// fails that write and the write-back: the message names the copy of the document as it was.
TEST(CCalcRoutineTest, ATornResultDocumentNamesTheCopyOfItsLastWholeContent)
{
    CTestFolder folder;
    const std::string strOld = "{\\rtf1 " + std::string(5000, 'a') + " altes Dokument}";
    folder.WriteFile("Ablage\\pos.rtf", strOld);
    const std::string strOutput = folder.Path("Ablage\\pos.rtf");
    const int hDoc = NORVIK_CreateDoc(folder.Path("Ablage\\pos.kvx").c_str());
    CLockedFolder locked(folder.Path("Ablage"));
    if (!locked.IsLocked())
        GTEST_SKIP() << "this file system does not let a folder be locked (chattr +i)";
    CFaultyModule module(CFaultyModule::None);
    CFileReplacer::SetWriteHook(&TearingWrite);
    CCalcRoutine::Calculate(hDoc, 1, module);
    CFileReplacer::SetWriteHook(NULL);

    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    const std::string strMessage = NORVIK_GetString(hResult, "message");
    const std::string strStart = "Das Ergebnisdokument \"" + strOutput + "\" kann nicht gespeichert werden (die "
                                 "Verbindung zum Laufwerk ist abgebrochen). Die Datei ist womöglich beschädigt; ihr "
                                 "bisheriger Inhalt liegt in ";
    ASSERT_EQ(0u, strMessage.find(strStart)) << strMessage;
    ASSERT_EQ('.', strMessage.back()) << strMessage;
    const std::string strCopy = strMessage.substr(strStart.size(), strMessage.size() - strStart.size() - 1);
    EXPECT_EQ(strOld, CTestFolder::ReadFile(strCopy));
    EXPECT_NE(strOld, CTestFolder::ReadFile(strOutput)) << "the device did not tear the document";
    NORVIK_CloseDoc(hDoc);
    DeleteFileA(strCopy.c_str());
}
