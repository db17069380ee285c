// Files whose names the program makes beside a position (the result document, the variable
// sheet on its way into the position, the sketches, the conversions of the result document),
// each put there as a link to a file of another folder before the host calculates, exports or
// a window session calculates: nothing the links lead to is written or removed, nothing comes
// into being outside the folder, and a name the run writes is a file of its own afterwards.
// A link under the start-up trace's name in the installation folder: the host starts, and
// nothing is written through it. Every module's test program runs these with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include <norvik.h>

#include "CFileSystem.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "HostRun.h"
#include "LinuxPrograms.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "SheetElement.h"

namespace
{
// A name beside "Projekt\Pfahl.kvx" and the file of "anderswo" its link leads to.
struct LinkedName
{
    const char* pszName;
    const char* pszTarget;
};

const LinkedName kLinkedNames[] = {
    { "Pfahl.rtf", "ergebnis.txt" },     // the result document
    { "Pfahl.tmp.rtf", "blatt.txt" },    // the variable sheet on its way into the position
    { "Pfahl2D.emf", "skizze2d.txt" },   // the sketches for the result document
    { "Pfahl3D.bmp", "skizze3d.txt" },
    { "Pfahl.pdf", "pdf.txt" },          // the conversions of the result document
    { "Pfahl.docx", "neu.docx" },        // leads nowhere: a file made through it would appear there
};
const char kMissingTarget[] = "neu.docx";

// The folder "Projekt" with a copy of the module's sample (a variable sheet of one value, the
// sketches for the result document switched on or off) and the links beside it; the folder
// "anderswo" with the files they lead to.
class CLinkedFolder
{
public:
    CLinkedFolder(const PlugInModuleCase& module, bool bSketches)
    {
        const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        WriteOneVariableSheet(hInput, "Pfahllänge", "L", 12.5, "m");
        const int hSteu = NORVIK_FindFirstChild(hInput, "steu");
        NORVIK_SetInt(hSteu, "skizze2d", bSketches ? 1 : 0);
        NORVIK_SetInt(hSteu, "skizze3d", bSketches ? 1 : 0);
        m_folder.MakeFolder("Projekt");
        m_strPosition = m_folder.Path("Projekt\\Pfahl.kvx").c_str();
        m_bReady = NORVIK_SaveDocAs(hDoc, m_strPosition) != 0;
        NORVIK_CloseDoc(hDoc);
        const std::string strUnix = UnixPathOf(m_folder.Path("Projekt"));
        for (const LinkedName& name : kLinkedNames) {
            if (std::string(name.pszTarget) != kMissingTarget)
                m_folder.WriteFile(std::string("anderswo\\") + name.pszTarget, Content(name));
            m_bReady = m_bReady && RunLinuxCommand("ln -s '../anderswo/" + std::string(name.pszTarget) + "' '" +
                                                   strUnix + "/" + name.pszName + "'") == 0;
        }
    }

    bool IsReady() const { return m_bReady; }
    const CString& Position() const { return m_strPosition; }
    std::string Path(const char* pszName) const { return m_folder.Path(std::string("Projekt\\") + pszName); }
    // The file of "anderswo" the link of that name leads to.
    std::string LeadsTo(const char* pszName) const
    {
        for (const LinkedName& name : kLinkedNames) {
            if (std::string(name.pszName) == pszName)
                return m_folder.Path(std::string("anderswo\\") + name.pszTarget);
        }
        return std::string();
    }
    // What the run says of a link under the name that a file of the run took the place of.
    std::string Replaced(const char* pszWhat, const char* pszName) const
    {
        return std::string(pszWhat) + " " + Path(pszName) + " ersetzt eine symbolische Verknüpfung auf " +
               LeadsTo(pszName) + "; diese Datei bleibt, wie sie war.";
    }
    bool IsLink(const char* pszName) const { return RunLinuxCommand("test -L '" + UnixPathOf(Path(pszName)) + "'") == 0; }
    bool IsThere(const char* pszName) const
    {
        return RunLinuxCommand("test -e '" + UnixPathOf(Path(pszName)) + "' -o -L '" + UnixPathOf(Path(pszName)) + "'") ==
               0;
    }

    // Every file a link leads to as it was, and nothing else in that folder.
    void ExpectNothingWrittenElsewhere() const
    {
        std::vector<std::string> expected;
        for (const LinkedName& name : kLinkedNames) {
            if (std::string(name.pszTarget) == kMissingTarget)
                continue;
            expected.push_back(name.pszTarget);
            EXPECT_EQ(Content(name), CTestFolder::ReadFile(m_folder.Path(std::string("anderswo\\") + name.pszTarget)));
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, CTestFolder::NamesIn(m_folder.Path("anderswo")));
    }

    // The names the run did not write are still the links they were.
    void ExpectLinksKept(std::initializer_list<const char*> names) const
    {
        for (const char* pszName : names)
            EXPECT_TRUE(IsLink(pszName)) << pszName;
    }

    // A name the run wrote: a file of its own with something in it.
    void ExpectOwnFile(const char* pszName) const
    {
        EXPECT_FALSE(IsLink(pszName)) << pszName;
        EXPECT_GT(CTestFolder::ReadFile(Path(pszName)).size(), 100u) << pszName;
    }

private:
    static std::string Content(const LinkedName& name) { return std::string("wertvoll: ") + name.pszTarget; }

    CTestFolder m_folder;
    CString m_strPosition;
    bool m_bReady = true;
};

// A window session of the position: the results, the last tab, calculated (and the sketches saved
// for the result document), the preview's page of the result document, which writes and shows
// it; closed, which saves the position.
void CalculateAndShowTheDocumentInTheWindow(const CString& strPath)
{
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    session.GetFrame().SetForegroundWindow();
    session.PumpUntilIdle();
    const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
    ASSERT_NE(nullptr, hTabs);
    ClickTab(hTabs, static_cast<int>(::SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0)) - 1);
    const HWND hPreviewTabs = FindChildOfClass(session.GetPreviewDlg()->m_hWnd, "SysTabControl32");
    ASSERT_NE(nullptr, hPreviewTabs);
    ClickTab(hPreviewTabs, 2);
    ASSERT_TRUE(session.Close(TRUE));
}
}

TEST_P(CPlugInModuleTest, NoCalculationOrExportWritesOrRemovesThroughALinkBesideThePosition)
{
    const PlugInModuleCase& module = GetParam();
    CLinkedFolder folder(module, false);
    ASSERT_TRUE(folder.IsReady());
    const std::string strProgDir(InstalledProgDir());
    std::string output;
    EXPECT_EQ(0u, RunHostUnattended(strProgDir, "/calc \"" + std::string(folder.Position()) + "\"", &output)) << output;
    folder.ExpectNothingWrittenElsewhere();
    // The result document took the place of its link, which is said; the sheet, read into the
    // position, went with its link.
    folder.ExpectOwnFile("Pfahl.rtf");
    EXPECT_NE(std::string::npos, output.find(folder.Replaced("Das Ergebnisdokument", "Pfahl.rtf"))) << output;
    EXPECT_FALSE(folder.IsThere("Pfahl.tmp.rtf"));
    folder.ExpectLinksKept({ "Pfahl2D.emf", "Pfahl3D.bmp", "Pfahl.pdf", "Pfahl.docx" });

    // Exported beside it: the links stay as they are.
    const PlugInModuleCase::ExportCase& own = module.exports.front();
    EXPECT_EQ(0u, RunHostUnattended(strProgDir, "/export \"" + std::string(folder.Position()) + "\" " + own.pszProgName +
                                                    " " + own.pszModuleName + " \"" + folder.Path("Kopie.kvx") + "\"",
                                    &output))
        << output;
    folder.ExpectNothingWrittenElsewhere();
    folder.ExpectLinksKept({ "Pfahl2D.emf", "Pfahl3D.bmp", "Pfahl.pdf", "Pfahl.docx" });
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("Kopie.kvx").c_str()));
}

TEST_P(CPlugInModuleTest, NoWindowSessionWritesOrRemovesThroughALinkBesideThePosition)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.NoWindowSessionWrites*"))
        return;
    CLinkedFolder folder(module, true);
    ASSERT_TRUE(folder.IsReady());
    CMessageBoxRecorder boxes;
    CalculateAndShowTheDocumentInTheWindow(folder.Position());
    // Each link that a file of the session took the place of is said, once.
    std::vector<std::string> told = boxes.Texts();
    std::sort(told.begin(), told.end());
    EXPECT_EQ((std::vector<std::string>{ folder.Replaced("Das Ergebnisdokument", "Pfahl.rtf"),
                                         folder.Replaced("Die Skizze für das Ergebnisdokument", "Pfahl2D.emf"),
                                         folder.Replaced("Die Skizze für das Ergebnisdokument", "Pfahl3D.bmp") }),
              told);
    folder.ExpectNothingWrittenElsewhere();
    for (const char* pszName : { "Pfahl.rtf", "Pfahl2D.emf", "Pfahl3D.bmp" })
        folder.ExpectOwnFile(pszName);
    EXPECT_FALSE(folder.IsThere("Pfahl.tmp.rtf"));
    folder.ExpectLinksKept({ "Pfahl.pdf", "Pfahl.docx" });
}

// A symbolic link under the result document's name gives way to the document of a calculation,
// and the run says so, naming the file it led to, which stays as it was (or that it led
// nowhere, a ring of links leading back to itself among those): /calc (the plug-in's
// "SilentCalc") on its error output, a window session that writes the document in a box, and so
// for a sketch, which a window session writes. Nothing is made where the link leads, and a later
// run, which finds the document a file of its own, says nothing of a link.
TEST_P(CPlugInModuleTest, ALinkUnderTheResultDocumentsNameIsNamedWhenTheDocumentTakesItsPlace)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.ALinkUnderTheResultDocumentsName*"))
        return;
    const struct
    {
        const char* pszWhy;
        const char* pszName;        // the link's name in "Projekt"
        const char* pszWhat;        // the file the run writes under it, as the message names it
        const char* pszLink;        // what the link holds
        const char* pszRing;        // further links in "Projekt", each to the next, the last to pszName
        const char* pszLeadsTo;     // the file it leads to, below the test's folder; null: nowhere
    } kLinks[] = {
        { "a link to a file elsewhere", "Pfahl.rtf", "Das Ergebnisdokument", "../anderswo/ergebnis.txt", "",
          "anderswo\\ergebnis.txt" },
        { "a link to a file beside the position", "Pfahl.rtf", "Das Ergebnisdokument", "notiz.txt", "",
          "Projekt\\notiz.txt" },
        { "a link that leads nowhere", "Pfahl.rtf", "Das Ergebnisdokument", "../anderswo/fehlt.rtf", "", nullptr },
        { "a link to itself", "Pfahl.rtf", "Das Ergebnisdokument", "Pfahl.rtf", "", nullptr },
        { "two links leading to each other", "Pfahl.rtf", "Das Ergebnisdokument", "ring1.rtf", "ring1.rtf", nullptr },
        { "a ring of three links", "Pfahl.rtf", "Das Ergebnisdokument", "ring1.rtf", "ring1.rtf ring2.rtf", nullptr },
        { "a sketch's link to itself", "Pfahl2D.emf", "Die Skizze für das Ergebnisdokument", "Pfahl2D.emf", "",
          nullptr },
    };
    for (const bool bInWindow : { false, true }) {
        for (const auto& link : kLinks) {
            // Sketches are drawn in the window only.
            const bool bSketch = std::string(link.pszName) != "Pfahl.rtf";
            if (bSketch && !bInWindow)
                continue;
            SCOPED_TRACE(std::string(link.pszWhy) + (bInWindow ? ", a window session" : ", /calc"));
            CTestFolder folder;
            folder.MakeFolder("Projekt");
            folder.WriteFile("anderswo\\ergebnis.txt", "wertvoll");
            folder.WriteFile("Projekt\\notiz.txt", "auch wertvoll");
            const CString strPath = CString(folder.Path("Projekt\\Pfahl.kvx").c_str());
            ASSERT_TRUE(CopyFileA(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample), strPath, FALSE));
            if (bSketch) {
                const int hDoc = NORVIK_OpenDoc(strPath);
                const int hSteu = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "steu");
                NORVIK_SetInt(hSteu, "skizze2d", 1);
                ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
                NORVIK_CloseDoc(hDoc);
            }
            const std::string strDocument = folder.Path(std::string("Projekt\\") + link.pszName);
            const std::string strUnix = UnixPathOf(folder.Path("Projekt"));
            std::string strLinks = "cd '" + strUnix + "' && ln -s '" + link.pszLink + "' '" + link.pszName + "'";
            std::string strRing = link.pszRing;
            while (!strRing.empty()) {
                const size_t nBlank = strRing.find(' ');
                const std::string strOne = strRing.substr(0, nBlank);
                strRing = nBlank == std::string::npos ? std::string() : strRing.substr(nBlank + 1);
                const std::string strNext = strRing.empty() ? link.pszName : strRing.substr(0, strRing.find(' '));
                strLinks += " && ln -s '" + strNext + "' '" + strOne + "'";
            }
            ASSERT_EQ(0, RunLinuxCommand(strLinks));
            const std::string strSaid =
                std::string(link.pszWhat) + " " + strDocument + " ersetzt eine symbolische Verknüpfung" +
                (link.pszLeadsTo != nullptr ? " auf " + folder.Path(link.pszLeadsTo) + "; diese Datei bleibt, wie sie war."
                                            : std::string(", die ins Leere führte."));
            std::string strTold;
            if (bInWindow) {
                CMessageBoxRecorder boxes;
                CalculateAndShowTheDocumentInTheWindow(strPath);
                EXPECT_EQ(std::vector<std::string>{ strSaid }, CMessageBoxRecorder::Texts());
            } else {
                EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                                &strTold))
                    << strTold;
                EXPECT_NE(std::string::npos, strTold.find(strSaid)) << strTold;
            }
            EXPECT_NE(0, RunLinuxCommand("test -L '" + UnixPathOf(strDocument) + "'")) << "a file of its own";
            EXPECT_GT(CTestFolder::ReadFile(strDocument).size(), 100u);
            EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\ergebnis.txt")));
            EXPECT_EQ("auch wertvoll", CTestFolder::ReadFile(folder.Path("Projekt\\notiz.txt")));
            EXPECT_EQ(std::vector<std::string>{ "ergebnis.txt" }, CTestFolder::NamesIn(folder.Path("anderswo")));
            // Again: the document is the position's own file now.
            strTold.clear();
            EXPECT_EQ(0u, RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"",
                                            &strTold))
                << strTold;
            EXPECT_EQ(std::string::npos, strTold.find("Verknüpfung")) << strTold;
        }
    }
}

// Someone put a link under the start-up trace's name in the installation folder: the host starts
// with the plug-in, which traces into a file of its own there, and what the link leads to stays
// as it was (a link that leads nowhere makes nothing there).
TEST_P(CPlugInModuleTest, TheHostStartsWithALinkUnderTheStartupTrace)
{
    const PlugInModuleCase& module = GetParam();
    struct Case { const char* pszTarget; const char* why; };
    const Case kCases[] = {
        { "../anderswo/wertvoll.txt", "a link to a file elsewhere" },
        { "../anderswo/neu.log", "a link that leads nowhere" },
    };
    // One copy of the installation for both cases: the first run makes the trace a file of its
    // own, which the second case takes away again for its link.
    CTestFolder folder;
    folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    folder.MakeFolder("install");
    CFileSystem fs;
    ASSERT_TRUE(fs.CopyFolderTree(folder.Path("install").c_str(), InstalledProgDir() + "\\.."));
    const std::string strLog = folder.Path("install\\startup.log");
    const std::string strPosition = folder.Path("Pfahl.kvx");
    ASSERT_TRUE(CopyFileA(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample), strPosition.c_str(),
                          FALSE));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        ASSERT_EQ(0, RunLinuxCommand("rm -f '" + UnixPathOf(strLog) + "' && ln -s '" + c.pszTarget + "' '" +
                                     UnixPathOf(strLog) + "'"));
        std::string output;
        EXPECT_EQ(0u, RunHostUnattended(folder.Path("install\\prog"), "/calc \"" + strPosition + "\"", &output)) << output;
        EXPECT_NE(0, RunLinuxCommand("test -L '" + UnixPathOf(strLog) + "'")) << "still a link";
        EXPECT_NE(std::string::npos, CTestFolder::ReadFile(strLog).find("] CRegSettings():29\r\n"))
            << CTestFolder::ReadFile(strLog);
        EXPECT_EQ("wertvoll", CTestFolder::ReadFile(folder.Path("anderswo\\wertvoll.txt")));
        EXPECT_EQ(std::vector<std::string>{ "wertvoll.txt" }, CTestFolder::NamesIn(folder.Path("anderswo")));
    }
}

namespace
{
// How the result document before lies beside the position; the document itself is the file
// "anderswo\ergebnis.rtf" in every case.
struct DocumentBeside
{
    const char* pszWhy;
    const char* pszLink;   // "Projekt/Pfahl.rtf" a symbolic link to this; NULL: none
    bool bHardLink;        // "Projekt\Pfahl.rtf" a further name of the document
    bool bOwnFile;         // "Projekt\Pfahl.rtf" a copy of the document
    bool bFolder;          // a folder under the name
    bool bReadOnly;        // the copy read-only
    bool bNowhere;         // the link leads nowhere
};

const DocumentBeside kDocumentsBeside[] = {
    { "a file of its own", NULL, false, true, false, false, false },
    { "a read-only file of its own", NULL, false, true, false, true, false },
    { "a further name of the document", NULL, true, false, false, false, false },
    { "a symbolic link to the document", "../anderswo/ergebnis.rtf", false, false, false, false, false },
    { "a link that leads nowhere", "../anderswo/fehlt.rtf", false, false, false, false, true },
    { "a link to itself", "Pfahl.rtf", false, false, false, false, true },
    { "a link to a folder", "../anderswo", false, false, false, false, false },
    { "a folder", NULL, false, false, true, false, false },
};

// Whether the two names are the same file.
bool SameFile(const std::string& strFirst, const std::string& strSecond, DWORD* pnLinks)
{
    BY_HANDLE_FILE_INFORMATION info[2] = {};
    const std::string* names[2] = { &strFirst, &strSecond };
    for (int i = 0; i < 2; ++i) {
        const HANDLE hFile = CreateFileA(names[i]->c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
        if (hFile == INVALID_HANDLE_VALUE)
            return false;
        GetFileInformationByHandle(hFile, &info[i]);
        CloseHandle(hFile);
    }
    *pnLinks = info[0].nNumberOfLinks;
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber && info[0].nFileIndexHigh == info[1].nFileIndexHigh &&
           info[0].nFileIndexLow == info[1].nFileIndexLow;
}
}

// A calculation without a window whose position cannot be saved (read-only) leaves the result
// document beside it as it was, or says what stands there instead: a file of its own (read-only
// too) and a further name of a document elsewhere are put back (every name of the document the
// same file with the content before); a symbolic link, which no program here can make again,
// gives way to the document of the calculation that was not saved, and the message says so and
// names the document the link led to, which stays as it was; a link that leads nowhere (nothing,
// for Wine) leaves no document of that calculation; a link to a folder and a folder stay. Nothing
// else is written or made, here or elsewhere, and a second run leaves everything as the first
// left it.
TEST_P(CPlugInModuleTest, ACalculationOfAReadOnlyPositionLeavesItsLinkedResultDocumentOrSaysWhatStandsThere)
{
    const PlugInModuleCase& module = GetParam();
    const std::string strProgDir(InstalledProgDir());
    for (const DocumentBeside& beside : kDocumentsBeside) {
        SCOPED_TRACE(beside.pszWhy);
        CTestFolder folder;
        folder.MakeFolder("Projekt");
        folder.MakeFolder("anderswo");
        const CString strPath = CString(folder.Path("Projekt\\Pfahl.kvx").c_str());
        const std::string strDocumentPath = folder.Path("Projekt\\Pfahl.rtf");
        const std::string strLinkedPath = folder.Path("anderswo\\ergebnis.rtf");
        ASSERT_TRUE(CopyFileA(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample), strPath, FALSE));
        std::string output;
        ASSERT_NE(1u, RunHostUnattended(strProgDir, "/calc \"" + std::string(strPath) + "\"", &output)) << output;
        // The stored result and its document are of the load before; the position now holds another.
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hGroup = NORVIK_FindFirstChild(
            NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "last"), "lastgruppe");
        NORVIK_SetDouble(hGroup, module.pszChangedLoadValue, NORVIK_GetDouble(hGroup, module.pszChangedLoadValue) + 30.0);
        ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
        NORVIK_CloseDoc(hDoc);
        const std::string strBefore = CTestFolder::ReadFile(strDocumentPath);
        ASSERT_GT(strBefore.size(), 100u);
        ASSERT_TRUE(MoveFileA(strDocumentPath.c_str(), strLinkedPath.c_str()));
        const std::string strUnix = UnixPathOf(folder.Path("Projekt"));
        if (beside.pszLink != NULL)
            ASSERT_EQ(0, RunLinuxCommand("ln -s '" + std::string(beside.pszLink) + "' '" + strUnix + "/Pfahl.rtf'"));
        if (beside.bHardLink)
            ASSERT_TRUE(CreateHardLinkA(strDocumentPath.c_str(), strLinkedPath.c_str(), NULL));
        if (beside.bOwnFile)
            ASSERT_TRUE(CopyFileA(strLinkedPath.c_str(), strDocumentPath.c_str(), TRUE));
        if (beside.bReadOnly)
            ASSERT_TRUE(SetFileAttributesA(strDocumentPath.c_str(), FILE_ATTRIBUTE_READONLY));
        if (beside.bFolder)
            folder.MakeFolder("Projekt\\Pfahl.rtf");
        ASSERT_TRUE(SetFileAttributesA(strPath, FILE_ATTRIBUTE_READONLY));
        const std::string strPosition = CTestFolder::ReadFile(std::string(strPath));
        const auto IsLink = [&]() { return RunLinuxCommand("test -L '" + strUnix + "/Pfahl.rtf'") == 0; };
        std::string strAfterFirst;
        for (int nRun = 1; nRun <= 2; ++nRun) {
            SCOPED_TRACE(nRun == 1 ? "first run" : "second run");
            output.clear();
            EXPECT_EQ(1u, RunHostUnattended(strProgDir, "/calc \"" + std::string(strPath) + "\"", &output)) << output;
            EXPECT_NE(std::string::npos, output.find("Die Position " + std::string(strPath) +
                                                     " kann nicht gespeichert werden (die Datei ist schreibgeschützt)."))
                << output;
            EXPECT_TRUE(strPosition == CTestFolder::ReadFile(std::string(strPath))) << "the position as it was";
            EXPECT_TRUE(strBefore == CTestFolder::ReadFile(strLinkedPath)) << "the document elsewhere as it was";
            EXPECT_EQ(std::vector<std::string>{ "ergebnis.rtf" }, CTestFolder::NamesIn(folder.Path("anderswo")));
            const std::string strStanding = CTestFolder::ReadFile(strDocumentPath);
            const std::string strUnsaved = "Das Ergebnisdokument " + strDocumentPath +
                                           " gehört zu der Berechnung, die nicht gespeichert werden konnte.";
            const bool bSaid = output.find(strUnsaved + " Das vorige liegt unter " + strLinkedPath + ".") != std::string::npos;
            if (beside.pszLink != NULL && std::string(beside.pszLink) == "../anderswo/ergebnis.rtf") {
                if (nRun == 1) {
                    // The link as it was, or the document that took its place named.
                    const bool bLinkKept = IsLink() && RunLinuxCommand("test $(readlink '" + strUnix + "/Pfahl.rtf') = '" +
                                                                       beside.pszLink + "'") == 0;
                    EXPECT_TRUE(bLinkKept || (bSaid && strStanding.size() > 100 && strStanding != strBefore)) << output;
                    strAfterFirst = strStanding;
                } else {
                    EXPECT_TRUE(strAfterFirst == strStanding) << "as the first run left it";
                }
            } else if (beside.bNowhere && nRun == 1) {
                // The link gave way to the document of the calculation, which then went as well:
                // said, and nothing more.
                EXPECT_NE(std::string::npos, output.find("Das Ergebnisdokument " + strDocumentPath +
                                                         " ersetzt eine symbolische Verknüpfung, die ins Leere führte."))
                    << output;
                EXPECT_EQ(std::string::npos, output.find(strUnsaved)) << output;
                EXPECT_NE(0, RunLinuxCommand("test -e '" + strUnix + "/Pfahl.rtf' -o -L '" + strUnix + "/Pfahl.rtf'"))
                    << "no document of the calculation that was not saved";
            } else {
                EXPECT_EQ(std::string::npos, output.find("Ergebnisdokument " + strDocumentPath)) << output;
                if (beside.bOwnFile || beside.bHardLink) {
                    EXPECT_TRUE(strBefore == strStanding) << "the document as it was";
                    EXPECT_FALSE(IsLink());
                    EXPECT_EQ(beside.bReadOnly,
                              (GetFileAttributesA(strDocumentPath.c_str()) & FILE_ATTRIBUTE_READONLY) != 0);
                }
                if (beside.bHardLink) {
                    DWORD nLinks = 0;
                    EXPECT_TRUE(SameFile(strDocumentPath, strLinkedPath, &nLinks)) << "still a name of the document";
                    EXPECT_EQ(2u, nLinks);
                }
                if (beside.bNowhere)
                    EXPECT_TRUE(IsLink() || RunLinuxCommand("test -e '" + strUnix + "/Pfahl.rtf'") != 0)
                        << "no document of the calculation that was not saved";
                if (beside.pszLink != NULL && std::string(beside.pszLink) == "../anderswo")
                    EXPECT_TRUE(IsLink());
                if (beside.bFolder)
                    EXPECT_NE(0u, GetFileAttributesA(strDocumentPath.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
            }
            std::vector<std::string> names = CTestFolder::NamesIn(folder.Path("Projekt"));
            names.erase(std::remove(names.begin(), names.end(), std::string("Pfahl.rtf")), names.end());
            EXPECT_EQ(std::vector<std::string>{ "Pfahl.kvx" }, names) << "nothing left beside the position";
        }
        SetFileAttributesA(strPath, FILE_ATTRIBUTE_NORMAL);
        SetFileAttributesA(strDocumentPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}
