/*
 * Supplies the shared fixtures of the page tests: a settings object for the whole suite, a fixture
 * folder whose position files get their fingerprints filled in once per process, recorders that
 * hook two libraries for their lifetime, a position that logs which hooks ran, a temporary program
 * database, and a frame that hosts a dialog page. Each recorder registers its static Record with
 * itself as context in the constructor and clears the hook in the destructor, so it must stay
 * alive as long as the library may call back. CPageHost creates the frame before the page and
 * destroys them in reverse, pumping messages each time. The dump helpers turn tree and list
 * controls into plain text that tests can compare.
 */
#include "PagesTestSupport.h"

#include <windows.h>
#include <commctrl.h>

#include <string.h>

#include <algorithm>

#include <norvik.h>
#include <quarnel.h>
#include <tolvex.h>

#include "CFingerPrint.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "PagesTestResource.h"
#include "ResultFingerprint.h"
#include "SystemFolders.h"

void CPagesTest::SetUpTestSuite()
{
    CRegSettings::BuildGlobal();
}

void CPagesTest::TearDownTestSuite()
{
    CRegSettings::DestroyGlobal();
}

// Computes the input element's fingerprint and writes it into info as input_fingerprint. It then
// lets StoreResultFingerprint record the result against that input, and saves. A save that does
// not return 1 fails the test and names the path.
void StoreFingerprintsAsCalculated(const std::string& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    CFingerPrint input;
    input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
    NORVIK_SetBinData(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
    StoreResultFingerprint(hRoot, input);
    EXPECT_EQ(1, NORVIK_SaveDoc(hDoc)) << strPath;
    NORVIK_CloseDoc(hDoc);
}

namespace
{
// Gives each position of the folder that holds a result not of its input (its fingerprints not
// stored yet) the fingerprints its calculation stores.
void StoreFixtureFingerprints(const std::string& strFolder)
{
    // Only *.kvx files directly in the folder are visited. A missing or empty folder returns at
    // once.
    WIN32_FIND_DATAA found = {};
    const HANDLE hFind = FindFirstFileA((strFolder + "\\*.kvx").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::string strPath = strFolder + "\\" + found.cFileName;
        const int hDoc = NORVIK_OpenDoc(strPath.c_str());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        // The document is closed before StoreFingerprintsAsCalculated reopens it. Positions
        // without a result element, or whose result already matches its input, are left as they
        // are.
        const bool bToStore = NORVIK_FindFirstChild(hRoot, "result") != 0 && !HoldsResultOfItsInput(hRoot);
        NORVIK_CloseDoc(hDoc);
        if (bToStore)
            StoreFingerprintsAsCalculated(strPath);
    } while (FindNextFileA(hFind, &found));
    FindClose(hFind);
}
}

std::string PagesFixtureFolder()
{
    char szPath[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szPath, MAX_PATH);
    std::string strPath(szPath);
    const std::string strFolder = strPath.substr(0, strPath.find_last_of('\\')) + "\\pages_fixture";
    // The function-local static runs StoreFixtureFingerprints only on the first call. Later calls
    // just rebuild the path, e.g. C:\x\tests\p.exe gives C:\x\tests\pages_fixture.
    static const bool bStored = (StoreFixtureFingerprints(strFolder), true);
    (void)bStored;
    return strFolder;
}

CQuarnelCalls::CQuarnelCalls()
{
    Quarnel_SetTestHook(&Record, this);
}

CQuarnelCalls::~CQuarnelCalls()
{
    Quarnel_SetTestHook(NULL, NULL);
}

std::string CQuarnelCalls::Text() const
{
    std::string out;
    for (const std::string& call : m_calls)
        out += call + "\n";
    return out;
}

void CQuarnelCalls::Record(const char* pszCall, void* pContext)
{
    // pContext is the recorder registered in the constructor. Building a std::string copies the
    // text, so the library may reuse its buffer afterwards.
    static_cast<CQuarnelCalls*>(pContext)->m_calls.push_back(pszCall);
}

CTolvexCalls::CTolvexCalls()
{
    TOLVEX_SetTestHook(&Record, this);
}

CTolvexCalls::~CTolvexCalls()
{
    TOLVEX_SetTestHook(NULL, NULL);
}

// Keeps the recording order. A call that matches several prefixes is written once, because the
// inner loop stops at the first match. An empty prefix list gives an empty string, and a prefix of
// "" matches every call.
std::string CTolvexCalls::Text(std::initializer_list<const char*> prefixes) const
{
    std::string out;
    for (const std::string& call : m_calls) {
        for (const char* pszPrefix : prefixes) {
            if (call.compare(0, strlen(pszPrefix), pszPrefix) == 0) {
                out += call + "\n";
                break;
            }
        }
    }
    return out;
}

// hSession is ignored, so the calls of all sessions end up in one list.
void CTolvexCalls::Record(int hSession, const char* pszCall, void* pContext)
{
    static_cast<CTolvexCalls*>(pContext)->m_calls.push_back(pszCall);
}

void CTestPosition::UpdateVariables()
{
    // The base update runs first, so the event is logged only after it returns.
    CBaseData::UpdateVariables();
    m_events.push_back("UpdateVariables");
}

void CTestPosition::RefreshPreview(int)
{
    m_events.push_back("RefreshPreview");
}

void CTestPosition::Draw2D(CVistrel2D*)
{
    m_events.push_back("Draw2D");
}

void CTestPosition::Draw3D(CVistrel3D*)
{
    m_events.push_back("Draw3D");
}

void CTestPosition::PrepareOutput()
{
    m_events.push_back("PrepareOutput");
}

void CTestPosition::OpenOutput()
{
    // The selected result is part of the event, e.g. "OpenOutput 2" when m_nSelResult is 2.
    m_events.push_back("OpenOutput " + std::to_string(m_nSelResult));
}

std::string CTestPosition::TakeEvents()
{
    std::string out;
    for (const std::string& event : m_events)
        out += (out.empty() ? "" : " ") + event;
    m_events.clear();
    return out;
}

std::string InstallProgDir()
{
    // The test programs lie in build\tests, the program folder is build\install\prog.
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strFolder(szExe);
    // The two cuts drop the executable name and then its folder: C:\x\build\tests\t.exe becomes
    // C:\x\build, and \install\prog is appended.
    strFolder = strFolder.substr(0, strFolder.rfind('\\'));
    strFolder = strFolder.substr(0, strFolder.rfind('\\'));
    return strFolder + "\\install\\prog";
}

std::string TestsInstallProgDir()
{
    // The test programs lie in build\tests, beside the tests' installation.
    char szExe[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    const std::string strExe(szExe);
    // Only the executable name is cut, e.g. C:\x\build\tests\install\prog.
    return strExe.substr(0, strExe.rfind('\\')) + "\\install\\prog";
}

CProgDBScope::CProgDBScope()
{
    // Both plug-in descriptions are copied from the pi folder beside the installed program folder.
    // An empty DLL of the matching name goes under prog.
    const std::string strShipped = InstallProgDir() + "\\..\\pi\\";
    for (const char* pszPlugIn : { "PelkQ", "Pelk" }) {
        const std::string strPi = std::string(pszPlugIn) + ".pi";
        m_install.WriteFile("pi\\" + strPi, CTestFolder::ReadFile(strShipped + strPi));
        m_install.WriteFile("prog\\Dlg" + std::string(pszPlugIn) + ".dll", "");
    }
    // The override must be in place before BuildGlobal so that the database reads the temporary
    // installation. The destructor undoes both steps in reverse order.
    SetProgDirOverride(m_install.Path("prog").c_str());
    CProgDB::BuildGlobal();
}

CProgDBScope::~CProgDBScope()
{
    CProgDB::DestroyGlobal();
    SetProgDirOverride(NULL);
}

CPageHost::CPageHost(CDialog& page, UINT nIDTemplate) : m_page(page)
{
    EXPECT_TRUE(m_frame.Create(IDD_PAGESTEST_HOST));
    EXPECT_TRUE(m_page.Create(nIDTemplate, &m_frame));
    // The frame grows to the page's own size where that is larger.
    CRect rcPage;
    m_page.GetWindowRect(&rcPage);
    CRect rc;
    m_frame.GetClientRect(&rc);
    // The frame only grows. AdjustWindowRectEx turns the wanted client size into a window size,
    // and the client rect is read again afterwards. Example: a 400x300 page in a 350x320 client
    // asks for a 400x320 client.
    if (rcPage.Width() > rc.Width() || rcPage.Height() > rc.Height()) {
        CRect rcFrame(0, 0, std::max(rcPage.Width(), rc.Width()), std::max(rcPage.Height(), rc.Height()));
        ::AdjustWindowRectEx(&rcFrame, m_frame.GetStyle(), FALSE, m_frame.GetExStyle());
        m_frame.SetWindowPos(NULL, 0, 0, rcFrame.Width(), rcFrame.Height(), SWP_NOZORDER | SWP_NOMOVE);
        m_frame.GetClientRect(&rc);
    }
    m_page.SetWindowPos(NULL, 0, 0, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_SHOWWINDOW);
    m_frame.ShowWindow(SW_SHOW);
    m_frame.SetForegroundWindow();
    // Lets the creation and show messages be handled before the test acts.
    CMessageDriver::PumpUntilIdle();
}

CPageHost::~CPageHost()
{
    // The page is a child of the frame, so it goes first; the pump then handles the queued
    // destruction messages.
    m_page.DestroyWindow();
    m_frame.DestroyWindow();
    CMessageDriver::PumpUntilIdle();
}

CPoint TreeItemPoint(CTreeCtrl& tree, HTREEITEM hItem)
{
    CRect rc;
    // TRUE limits the rectangle to the label, so the centre point lies on the text.
    tree.GetItemRect(hItem, &rc, TRUE);
    return rc.CenterPoint();
}

namespace
{
void DumpItems(CTreeCtrl& tree, HTREEITEM hFirst, int nLevel, std::string& out)
{
    for (HTREEITEM h = hFirst; h != NULL; h = tree.GetNextSiblingItem(h)) {
        // Each level indents by two blanks, so a bold child of a root item becomes "  *Name".
        const bool bBold = (tree.GetItemState(h, TVIS_BOLD) & TVIS_BOLD) != 0;
        out += std::string(static_cast<size_t>(2 * nLevel), ' ') + (bBold ? "*" : "") +
               static_cast<const char*>(tree.GetItemText(h)) + "\n";
        // Descends into the children before moving to the next sibling, which gives pre-order.
        DumpItems(tree, tree.GetChildItem(h), nLevel + 1, out);
    }
}
}  // namespace

std::string DumpTreeItems(CTreeCtrl& tree)
{
    std::string out;
    DumpItems(tree, tree.GetRootItem(), 0, out);
    return out;
}

std::string DumpListItems(CListCtrl& list)
{
    // The column count comes from the header, so a list without columns yields one empty line per
    // item.
    const int nColumns = Header_GetItemCount(reinterpret_cast<HWND>(list.SendMessage(LVM_GETHEADER)));
    std::string out;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        for (int c = 0; c < nColumns; ++c)
            out += (c > 0 ? "|" : "") + std::string(static_cast<const char*>(list.GetItemText(i, c)));
        out += "\n";
    }
    return out;
}
