// The folder browser: the chosen item's path, cancel, items without a path, the shell's dialog
// driven from its own callback, the project browser below its start folder, and item id lists
// of paths.
#include "CBrowseForFolder.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProjectBrowser.h"
#include "CTestFolder.h"
#include "HangGuard.h"

namespace {

class CTestBrowser : public CBrowseForFolder
{
public:
    CTestBrowser(const CString& strTitle) : CBrowseForFolder(nullptr, nullptr, strTitle) {}
    ~CTestBrowser() override {}
};

// The shell's item ids hold a folder's times, its last access among them, and Wine's dialog
// finds the item of a path by comparing ids byte for byte, from its root down: the chosen
// path, parsed when it is chosen, must find every folder on its way with the times that the
// browser's root and the dialog's tree took earlier, or the choice never shows. Two things
// move these times meanwhile: the first reading of a new or changed folder (its access time),
// and a change in a folder on the way (its write time). The dialogs' folders therefore lie at
// the top of the drive, whose item has no times, not in the temporary folder that the test
// programs beside change; and they are read once before a browser is made.
const char* const kDialogFolders = "C:\\";

void ReadFolderAndItsParents(const std::string& strFolder)
{
    for (std::string strPath = strFolder; strPath.find('\\') != std::string::npos;
         strPath.erase(strPath.find_last_of('\\')))
        CTestFolder::NamesIn(strPath);
}

// Acts as the user in the shell's dialog: chooses a folder from the callback and presses OK
// once the dialog shows it as selected (the dialog may fill its tree after it is shown); gives
// up with Cancel when it never shows (kHangGuardMs, in ticks of 50 ms).
template <class Base>
class CChoosingBrowser : public Base
{
public:
    template <class... Args>
    explicit CChoosingBrowser(const std::string& strChoice, Args... args) : Base(args...), m_strChoice(strChoice)
    {
    }

    int m_nSelChanged = 0;
    CString m_strTitleDuringDialog;

protected:
    void OnInit() override
    {
        this->SetTitle(CString("geändert"));
        m_strTitleDuringDialog = this->GetTitle();
        this->SetStatusText(CString("Status"));
        s_pActive = this;
        m_nTries = 0;
        Choose();
        ::SetTimer(this->GetDialogWindow(), 1, 50, &OnTimer);
    }
    void OnSelChanged(LPCITEMIDLIST pidl) override
    {
        ++m_nSelChanged;
        char szPath[MAX_PATH] = "";
        m_strShown = ::SHGetPathFromIDListA(pidl, szPath) ? szPath : "";
    }

private:
    void Choose()
    {
        this->SetSelection(CString(m_strChoice.c_str()));
        this->EnableOK(TRUE);
    }
    static void CALLBACK OnTimer(HWND hWnd, UINT, UINT_PTR nId, DWORD)
    {
        CChoosingBrowser* pThis = s_pActive;
        if (pThis->m_strShown == pThis->m_strChoice || ++pThis->m_nTries > static_cast<int>(kHangGuardMs / 50)) {
            ::KillTimer(hWnd, nId);
            ::PostMessageA(hWnd, WM_COMMAND, pThis->m_strShown == pThis->m_strChoice ? IDOK : IDCANCEL, 0);
            return;
        }
        pThis->Choose();
    }

    static CChoosingBrowser* s_pActive;
    std::string m_strChoice;
    std::string m_strShown;
    int m_nTries = 0;
};

template <class Base>
CChoosingBrowser<Base>* CChoosingBrowser<Base>::s_pActive = nullptr;

TEST(CBrowseForFolderTest, TheChosenItemBecomesItsFileSystemPath)
{
    CTestFolder folder;
    folder.MakeFolder("Projekte\\Brücke A");
    struct Case
    {
        INT_PTR nAnswer;
        std::string path;
        BOOL bChosen;
        const char* why;
    };
    const Case cases[] = {
        { IDOK, folder.Path("Projekte\\Brücke A"), TRUE, "a folder" },
        { IDOK, folder.Path("Projekte"), TRUE, "its parent" },
        { IDCANCEL, folder.Path("Projekte"), FALSE, "cancelled" },
        { IDOK, folder.Path("gibt es nicht"), FALSE, "no such item" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> kinds;
        CommonDialogHookScope hook([&](const char* pszKind, CString& strPath) {
            kinds.push_back(pszKind);
            strPath = c.path.c_str();
            return c.nAnswer;
        });
        CMessageBoxRecorder boxes;
        CTestBrowser browser("Projektordner");
        EXPECT_EQ(c.bChosen, browser.SelectFolder());
        if (c.bChosen)
            EXPECT_EQ(c.path, std::string(browser.GetSelectedFolder()));
        EXPECT_EQ(std::vector<std::string>{ "folder" }, kinds);
        EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    }
}

TEST(CBrowseForFolderTest, TheShellsDialogTakesItsChoiceFromTheCallback)
{
    CTestFolder folder(kDialogFolders);
    folder.MakeFolder("Projekte\\Halle 2");
    ReadFolderAndItsParents(folder.Path("Projekte\\Halle 2"));
    CChoosingBrowser<CTestBrowser> browser(folder.Path("Projekte\\Halle 2"), CString("Projektordner wählen"));
    browser.SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT);
    EXPECT_TRUE(browser.SelectFolder());
    EXPECT_EQ(folder.Path("Projekte\\Halle 2"), std::string(browser.GetSelectedFolder()));
    EXPECT_GE(browser.m_nSelChanged, 1);
    EXPECT_EQ("Projektordner wählen", std::string(browser.m_strTitleDuringDialog)) << "no change while shown";
    EXPECT_EQ("Projektordner wählen", std::string(browser.GetTitle()));
}

TEST(CBrowseForFolderTest, ProjectBrowserChoosesBelowItsStartFolder)
{
    CTestFolder folder(kDialogFolders);
    folder.MakeFolder("Projekte\\Halle 2");
    ReadFolderAndItsParents(folder.Path("Projekte\\Halle 2"));
    CChoosingBrowser<CProjectBrowser> browser(folder.Path("Projekte\\Halle 2"), CString("Projekte"),
                                              CString(folder.Path("Projekte").c_str()));
    EXPECT_EQ("Projekte", std::string(browser.GetTitle()));
    EXPECT_TRUE(browser.SelectFolder());
    EXPECT_EQ(folder.Path("Projekte\\Halle 2"), std::string(browser.GetSelectedFolder()));

    std::string strAnswer = folder.Path("Projekte");
    CommonDialogHookScope hook([&](const char*, CString& strPath) {
        strPath = strAnswer.c_str();
        return IDOK;
    });
    CString strChosen;
    EXPECT_TRUE(CProjectBrowser::ChooseProjectFolder("Projektordner", strChosen));
    EXPECT_EQ(strAnswer, std::string(strChosen));
}

TEST(CBrowseForFolderTest, PathsTheShellCannotParseAreReported)
{
    CTestFolder folder;
    CMessageBoxRecorder boxes;
    LPITEMIDLIST pidl = PidlFromPath(folder.Path().c_str());
    EXPECT_NE(nullptr, pidl);
    CoTaskMemFree(pidl);
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());

    EXPECT_EQ(nullptr, PidlFromPath(folder.Path("fehlt\\auch").c_str()));
    CProjectBrowser browser("Projekte", folder.Path("nirgends").c_str());
    ASSERT_EQ(2u, CMessageBoxRecorder::Boxes().size());
    for (const CMessageBoxRecorder::Box& box : CMessageBoxRecorder::Boxes()) {
        EXPECT_EQ("Fehler beim Erzeugen der ItemIDList", box.text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), box.type);
    }
}

TEST(CBrowseForFolderTest, TitlesFromTheStringTable)
{
    CTestBrowser browser("vorher");
    EXPECT_FALSE(browser.SetTitle(0));
    EXPECT_FALSE(browser.SetTitle(-4));
    EXPECT_FALSE(browser.SetTitle(39999)) << "no such string";
    EXPECT_EQ("vorher", std::string(browser.GetTitle()));
}

}  // namespace
