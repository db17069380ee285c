// The output functions with recording programs in place of the viewer and the converters:
// command lines (full program paths, quoted parts), the PDF beside the document, the messages,
// and never an older PDF passed off as the result of a failed conversion.
#include "OutputDocuments.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CRegSettings.h"
#include "CSavingProcess.h"
#include "HangGuard.h"
#include "CTestFolder.h"
#include "SystemFolders.h"

namespace {

// The per-user registry key whose output values SetOutput writes and TearDown deletes.
const char* const kSettingsKey = "software\\TRX\\Kalvon2005";

struct ShellCall
{
    std::string verb;
    std::string file;
    int nShow;
};

// Every call the output functions hand to the shell hook, recorded in order. SetUp and each case
// clear it.
std::vector<ShellCall>& ShellCalls()
{
    static std::vector<ShellCall> calls;
    return calls;
}

void RecordShell(const char* pszVerb, const char* pszFile, int nShow)
{
    ShellCalls().push_back(ShellCall{ pszVerb, pszFile, nShow });
}

// The folder of the running test executable, where docrecorder.exe is expected to sit beside it.
std::string TestProgramFolder()
{
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    const std::string strExe(szExe);
    return strExe.substr(0, strExe.rfind('\\'));
}

class OutputDocumentsTest : public testing::Test
{
protected:
    // The global settings are built once per suite, before any test reads or writes g_RegSettings.
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }

    void SetUp() override
    {
        m_folder.MakeFolder("inst\\prog");
        m_folder.MakeFolder("Projekt A");
        const std::string strRecorder = TestProgramFolder() + "\\docrecorder.exe";
        // One recording program is copied under the three tool names, so each start is logged
        // under the name it was started as. FALSE lets the copy overwrite an existing file.
        for (const char* pszName : { "Velpra.exe", "Velunt.exe", "Mein Viewer.exe" })
            ASSERT_TRUE(CopyFileA(strRecorder.c_str(), Prog(pszName).c_str(), FALSE)) << pszName;
        SetProgDirOverride(m_folder.Path("inst\\prog").c_str());
        m_strOldLister = g_RegSettings.m_strLister;
        // The viewer setting points at the copied recorder; TearDown restores the old value.
        g_RegSettings.m_strLister = Prog("Mein Viewer.exe").c_str();
        SetEnvironmentVariableA("TRX_STANDIN_LOG", m_folder.Path("programme.log").c_str());
        // Shell requests go to RecordShell instead of the system.
        SetOutputShellHook(&RecordShell);
        ShellCalls().clear();
        m_folder.WriteFile("Projekt A\\pos1.rtf", "{\\rtf1 Ergebnis}");
        m_folder.WriteFile("Projekt A\\Gesamtdokument Projekt.rtf", "{\\rtf1 Alles}");
    }

    // Every global that SetUp or SetOutput changed is undone, so no setting carries over into the
    // next test.
    void TearDown() override
    {
        SetOutputShellHook(nullptr);
        SetEnvironmentVariableA("TRX_STANDIN_LOG", nullptr);
        SetEnvironmentVariableA("TRX_RECORDER_OUTPUT", nullptr);
        g_RegSettings.m_strLister = m_strOldLister;
        SetProgDirOverride(nullptr);
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "formatOutput");
        RegDeleteKeyValueA(HKEY_CURRENT_USER, kSettingsKey, "bPDF_Open");
    }

    std::string Prog(const char* pszName) const { return m_folder.Path(std::string("inst\\prog\\") + pszName); }
    std::string Doc(const char* pszName) const { return m_folder.Path(std::string("Projekt A\\") + pszName); }

    static void SetOutput(int nFormat, int nOpenPdf)
    {
        g_RegSettings.SetInt("", "formatOutput", nFormat);
        g_RegSettings.SetInt("", "bPDF_Open", nOpenPdf);
    }

    // The log of the recording programs; waits for nLines lines (programs that are not waited
    // for).
    std::string Log(size_t nLines = 0) const
    {
        std::string strLog;
        // The recording programs are started without waiting, so the log is polled in 50 ms steps
        // for up to kHangGuardMs. After a timeout it returns whatever was read, and with nLines 0
        // it returns the first read at once.
        for (DWORD i = 0; i < kHangGuardMs / 50; ++i) {
            strLog = CTestFolder::ReadFile(m_folder.Path("programme.log"));
            size_t n = 0;
            for (char ch : strLog)
                n += ch == '\n' ? 1 : 0;
            if (n >= nLines)
                break;
            Sleep(50);
        }
        return strLog;
    }

    // The line a recording program logs when started by the output functions.
    std::string Started(const char* pszProgram, const std::string& strDocument) const
    {
        // For example: Velpra.exe: "<folder>\inst\prog\Velpra.exe" "<folder>\Projekt A\pos1.rtf",
        // ending with a newline.
        return std::string(pszProgram) + ": \"" + Prog(pszProgram) + "\" \"" + strDocument + "\"\n";
    }

    CTestFolder m_folder;
    CString m_strOldLister;
};

TEST_F(OutputDocumentsTest, OpenOutputDocumentGoesWhereTheSettingsSay)
{
    struct Case
    {
        int nFormat;
        int nOpenPdf;
        const char* pszDocument;
        const char* pszProgram;     // started, or null
        bool bOpensPdf;
    };
    // Format 0 goes to the viewer. Format 1 runs Velpra and, with the open flag, shell-opens the
    // PDF. Format 2 runs Velunt and never opens a PDF. A total document goes to the viewer under
    // formats 1 and 2. Format 3 starts nothing.
    const Case cases[] = {
        { 0, 0, "pos1.rtf", "Mein Viewer.exe", false },
        { 1, 1, "pos1.rtf", "Velpra.exe", true },
        { 1, 0, "pos1.rtf", "Velpra.exe", false },
        { 2, 1, "pos1.rtf", "Velunt.exe", false },
        { 2, 0, "Gesamtdokument Projekt.rtf", "Mein Viewer.exe", false },
        { 1, 1, "Gesamtdokument Projekt.rtf", "Mein Viewer.exe", false },
        { 3, 1, "pos1.rtf", nullptr, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFormat) + " " + std::to_string(c.nOpenPdf) + " " + c.pszDocument);
        // The log, the shell calls and any PDF of an earlier case are removed, so each case sees
        // only its own results.
        DeleteFileA(m_folder.Path("programme.log").c_str());
        ShellCalls().clear();
        const std::string strDocument = Doc(c.pszDocument);
        // The last four characters (".rtf") are replaced, so the expected PDF sits beside the
        // document under the same name.
        const std::string strPdf = strDocument.substr(0, strDocument.size() - 4) + ".pdf";
        DeleteFileA(strPdf.c_str());
        SetEnvironmentVariableA("TRX_RECORDER_OUTPUT", strPdf.c_str());
        SetOutput(c.nFormat, c.nOpenPdf);

        CMessageBoxRecorder boxes;
        OpenOutputDocument(strDocument.c_str());
        if (c.pszProgram != nullptr)
            EXPECT_EQ(Started(c.pszProgram, strDocument), Log(1));
        else
            EXPECT_EQ("", Log()) << "nothing is started";
        EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
        if (c.bOpensPdf) {
            ASSERT_EQ(1u, ShellCalls().size());
            EXPECT_EQ("open", ShellCalls()[0].verb);
            EXPECT_EQ(strPdf, ShellCalls()[0].file);
            EXPECT_EQ(SW_SHOWNORMAL, ShellCalls()[0].nShow);
        } else {
            EXPECT_TRUE(ShellCalls().empty());
        }
    }
}

TEST_F(OutputDocumentsTest, AMissingDocumentIsReportedAndNothingStarted)
{
    const std::string strMissing = Doc("fehlt.rtf");
    // Each of the formats 0 to 2 gives one box per call. Open, convert and docx report an opening
    // error, while print reports "not found" with MB_OK.
    for (int nFormat = 0; nFormat <= 2; ++nFormat) {
        SCOPED_TRACE(nFormat);
        SetOutput(nFormat, 1);
        CMessageBoxRecorder boxes;
        OpenOutputDocument(strMissing.c_str());
        ConvertToPdfAndOpen(strMissing.c_str(), TRUE);
        OutputAsDocx(strMissing.c_str());
        PrintOutputDocument(strMissing.c_str());
        ASSERT_EQ(4u, CMessageBoxRecorder::Boxes().size());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ("Fehler beim Öffnen der Datei " + strMissing, CMessageBoxRecorder::Boxes()[i].text);
        EXPECT_EQ("Datei '" + strMissing + "' nicht gefunden!", CMessageBoxRecorder::Boxes()[3].text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), CMessageBoxRecorder::Boxes()[3].type);
    }
    // Gives any program that was started by mistake time to write its line before the empty log is
    // checked.
    Sleep(300);
    EXPECT_EQ("", Log());
    EXPECT_TRUE(ShellCalls().empty());
}

TEST_F(OutputDocumentsTest, AFailedConversionNeverOpensAnOlderPdf)
{
    const std::string strDocument = Doc("pos1.rtf");
    const std::string strPdf = Doc("pos1.pdf");
    m_folder.WriteFile("Projekt A\\pos1.pdf", "%PDF-1.4\n%alt\n");
    FILETIME ftOld = { 0x10000000, 0x01D00000 };   // an earlier calculation
    // The handle only needs write-attribute access to set the last-write time.
    HANDLE hPdf = CreateFileA(strPdf.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    SetFileTime(hPdf, nullptr, nullptr, &ftOld);
    CloseHandle(hPdf);

    CMessageBoxRecorder boxes;
    // TRX_RECORDER_OUTPUT is not set in this test, so the converter runs but writes no PDF, and
    // only the older one exists.
    ConvertToPdfAndOpen(strDocument.c_str(), TRUE);
    EXPECT_EQ(Started("Velpra.exe", strDocument), Log(1)) << "the converter ran and wrote nothing";
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Die PDF-Datei '" + strPdf + "' konnte nicht erstellt werden.", CMessageBoxRecorder::Boxes()[0].text);
    EXPECT_TRUE(ShellCalls().empty()) << "the old PDF is not opened";
    // The older PDF is left exactly as it was written.
    EXPECT_EQ("%PDF-1.4\n%alt\n", CTestFolder::ReadFile(strPdf));
}

TEST_F(OutputDocumentsTest, ToolsComeOnlyFromTheProgramFolder)
{
    // A project folder that holds a program of the tool's name, and a program folder without it.
    const std::string strRecorder = TestProgramFolder() + "\\docrecorder.exe";
    // A program of the tool's name sits in the project folder, which also becomes the current
    // directory, while the program folder no longer has the tool.
    ASSERT_TRUE(CopyFileA(strRecorder.c_str(), Doc("Velpra.exe").c_str(), FALSE));
    ASSERT_TRUE(DeleteFileA(Prog("Velpra.exe").c_str()));
    char szOldDir[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, szOldDir);
    SetCurrentDirectoryA(m_folder.Path("Projekt A").c_str());
    SetEnvironmentVariableA("TRX_RECORDER_OUTPUT", Doc("pos1.pdf").c_str());

    CMessageBoxRecorder boxes;
    ConvertToPdfAndOpen(Doc("pos1.rtf").c_str(), TRUE);
    // The directory is restored before any assertion, so a failing ASSERT cannot leave it changed
    // for later tests.
    SetCurrentDirectoryA(szOldDir);
    EXPECT_EQ("", Log()) << "the project's program never ran";
    ASSERT_EQ(2u, CMessageBoxRecorder::Boxes().size());
    // The first box carries the system's own error text for the missing program, and the second
    // reports the PDF that was not made.
    EXPECT_EQ("Error", CMessageBoxRecorder::Boxes()[0].caption) << "the system's text: no such program";
    EXPECT_EQ("Die PDF-Datei '" + Doc("pos1.pdf") + "' konnte nicht erstellt werden.",
              CMessageBoxRecorder::Boxes()[1].text);
    EXPECT_TRUE(ShellCalls().empty());
}

TEST_F(OutputDocumentsTest, PrintAndDocxHandTheDocumentOn)
{
    const std::string strDocument = Doc("pos1.rtf");
    CMessageBoxRecorder boxes;
    // Printing goes through the shell hook with the verb "print" and a hidden window. The docx
    // output starts Velunt with the document.
    PrintOutputDocument(strDocument.c_str());
    ASSERT_EQ(1u, ShellCalls().size());
    EXPECT_EQ("print", ShellCalls()[0].verb);
    EXPECT_EQ(strDocument, ShellCalls()[0].file);
    EXPECT_EQ(SW_HIDE, ShellCalls()[0].nShow);

    OutputAsDocx(strDocument.c_str());
    EXPECT_EQ(Started("Velunt.exe", strDocument), Log(1));
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}

// A result document that another program writes again and again meanwhile (a calculation in
// another module) is always found: its check asks for the sharing a save lets go on, and is
// never refused for the save.
TEST_F(OutputDocumentsTest, ADocumentSavedMeanwhileIsNeverReportedMissing)
{
    const std::string strDocument = Doc("pos1.rtf");
    // Two contents of different sizes, 70000 and 90000 filler characters, for the process that
    // keeps saving the document.
    const std::string strFirst = "{\\rtf1 Ergebnis " + std::string(70000, 'a') + "}";
    const std::string strSecond = "{\\rtf1 Ergebnis " + std::string(90000, 'b') + "}";
    m_folder.WriteFile("Projekt A\\pos1.rtf", strFirst);
    CSavingProcess saver(strDocument, strFirst, strSecond);
    ASSERT_TRUE(saver.IsSaving()) << saver.Log();
    CMessageBoxRecorder boxes;
    int nPrints = 0;
    int nMissing = 0;
    // A check passes when PrintOutputDocument adds no message box.
    saver.ReadAlongside(
        [&]() {
            const size_t nBoxes = CMessageBoxRecorder::Boxes().size();
            PrintOutputDocument(strDocument.c_str());
            return CMessageBoxRecorder::Boxes().size() == nBoxes;
        },
        nPrints, nMissing);
    int nSaves = 0;
    int nFailedSaves = 0;
    saver.Stop(nSaves, nFailedSaves);
    EXPECT_EQ(0, nMissing) << "prints refused, of " << nPrints << " during " << nSaves << " saves: "
                           << (CMessageBoxRecorder::Boxes().empty() ? "" : CMessageBoxRecorder::Boxes()[0].text);
    // Every print reached the shell hook.
    EXPECT_EQ(static_cast<size_t>(nPrints), ShellCalls().size());
    EXPECT_EQ(0, nFailedSaves) << "saves that failed, of " << nSaves;
    // More than ten saves ensure that the checks really overlapped the saving.
    EXPECT_GT(nSaves, 10) << "the document was saved while it was checked";
}

TEST(OutputCommandLineTest, ProgramPartsWithBlanksAreQuotedAndNothingIsCut)
{
    // A folder name of 300 characters makes the path longer than MAX_PATH, to show that the
    // command line is not cut.
    const std::string strLongPath = "C:\\" + std::string(300, 'p') + "\\pos1.rtf";
    struct Case
    {
        const char* pszProgram;
        std::string path;
        std::string expected;
    };
    // A program path without blanks stays unquoted, one with blanks is quoted whole, and one
    // already quoted with arguments stays as given. The document is always quoted, and an empty
    // program leaves only a leading blank.
    const Case cases[] = {
        { "C:\\Programme\\Kalvon\\rtfview.exe", "C:\\p\\pos1.rtf", "C:\\Programme\\Kalvon\\rtfview.exe \"C:\\p\\pos1.rtf\"" },
        { "C:\\Program Files\\Viewer\\view.exe", "C:\\p q\\pos1.rtf",
          "\"C:\\Program Files\\Viewer\\view.exe\" \"C:\\p q\\pos1.rtf\"" },
        { "\"C:\\Program Files\\v.exe\" /r", "C:\\p\\pos1.rtf", "\"C:\\Program Files\\v.exe\" /r \"C:\\p\\pos1.rtf\"" },
        { "", "C:\\p\\pos1.rtf", " \"C:\\p\\pos1.rtf\"" },
        { "Velpra.exe", strLongPath, "Velpra.exe \"" + strLongPath + "\"" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszProgram);
        EXPECT_EQ(c.expected, std::string(BuildDocumentCommandLine(c.pszProgram, c.path.c_str())));
    }
}

}  // namespace
