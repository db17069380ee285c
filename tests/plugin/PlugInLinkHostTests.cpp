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
    // The result document took the place of its link; the sheet, read into the position, went
    // with its link.
    folder.ExpectOwnFile("Pfahl.rtf");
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
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(folder.Position()));
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        const HWND hTabs = FindChildOfClass(session.GetInputDlg()->m_hWnd, "SysTabControl32");
        ASSERT_NE(nullptr, hTabs);
        // The results, the last tab: calculated, and the sketches saved for the result document,
        // which the preview's page of the result document then writes and shows.
        ClickTab(hTabs, static_cast<int>(::SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0)) - 1);
        const HWND hPreviewTabs = FindChildOfClass(session.GetPreviewDlg()->m_hWnd, "SysTabControl32");
        ASSERT_NE(nullptr, hPreviewTabs);
        ClickTab(hPreviewTabs, 2);
        ASSERT_TRUE(session.Close(TRUE));
    }
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts()[0];
    folder.ExpectNothingWrittenElsewhere();
    for (const char* pszName : { "Pfahl.rtf", "Pfahl2D.emf", "Pfahl3D.bmp" })
        folder.ExpectOwnFile(pszName);
    EXPECT_FALSE(folder.IsThere("Pfahl.tmp.rtf"));
    folder.ExpectLinksKept({ "Pfahl.pdf", "Pfahl.docx" });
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
