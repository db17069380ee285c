// A window session of the host stand-in with DlgPelkQ.dll: the sample opened in the host's
// frame, changed through real input on the plug-in's pages, tabs switched, the results entered,
// and the position saved through "GetData".
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <norvik.h>

#include "AfxHookScopes.h"
#include "CCommonResultsDlg.h"
#include "CHostSession.h"
#include "CLKDlg.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CPelkQDlg.h"
#include "CPelkQPreviewDlg.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CVarDef.h"
#include "CWindowPicture.h"
#include "CWindowStack.h"
#include "MenuDump.h"
#include "NorvikTreeDump.h"
#include "PelkQResource.h"
#include "PositionResource.h"
#include "PlauDialogProbe.h"
#include "PlugInTestSupport.h"
#include "PreviewTestSupport.h"
#include "vistrel.h"

namespace
{
void Press(UINT vk)
{
    CMessageDriver::KeyPress(::GetFocus(), vk);
}

// One open position in the host, the plug-in seeing every message first as in the host's loop.
class CSession
{
public:
    explicit CSession(const CString& strPath) : m_session(g_ProgDB)
    {
        m_bOpen = m_session.Open(strPath) != FALSE;
        if (!m_bOpen)
            return;
        CProgDB::CProgEntry* pEntry = m_session.GetEntry();
        m_previous = CMessageDriver::SetPreTranslate([pEntry](MSG* pMsg) {
            return pEntry->CallPreTranslateMessage(pMsg) != 0 ? TRUE : FALSE;
        });
        m_session.GetFrame().SetForegroundWindow();
        CMessageDriver::PumpUntilIdle();
    }
    ~CSession()
    {
        if (m_bOpen)
            CMessageDriver::SetPreTranslate(m_previous);
        m_session.Close(FALSE);
    }

    // The dialog lives in the plug-in: only its virtual operations and its windows are used.
    CPelkQDlg* Dlg() { return static_cast<CPelkQDlg*>(m_session.GetInputDlg()); }
    CPlugInInputDlg& Input() { return *Dlg(); }
    HWND Tabs() { return ::GetDlgItem(Dlg()->m_hWnd, IDC_PELKQ_TAB); }
    HWND Preview() { return m_session.GetPreviewDlg() != NULL ? m_session.GetPreviewDlg()->m_hWnd : NULL; }

    void ClickTab(int nTab)
    {
        RECT rect = {};
        ::SendMessageA(Tabs(), TCM_GETITEMRECT, nTab, reinterpret_cast<LPARAM>(&rect));
        CMessageDriver::Click(Tabs(), (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        CMessageDriver::PumpUntilIdle();
    }
    // The dialog's own jump puts the focus on the cell; the value is typed.
    void Type(int nTab, int nGridId, int nRow, int nCol, const char* pszText)
    {
        Input().ShowInputCell(nTab, nGridId, nRow, nCol);
        CMessageDriver::PumpUntilIdle();
        CMessageDriver::TypeText(::GetFocus(), pszText);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
    }
    // "GetData" into the open document without saving it.
    void GetData() { m_session.GetEntry()->CallGetData(m_session.GetInputDlg(), m_session.GetDocument()); }
    int Input(const char* pszElement)
    {
        return NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(m_session.GetDocument()), "input"),
                                     pszElement);
    }

    CHostSession m_session;
    bool m_bOpen = false;
    CMessageDriver::PreTranslate m_previous;
};

struct SavedPosition
{
    int nCalcCount = 0;
    std::string inputFingerprint;
    std::vector<std::string> input;     // dumps of "steu", "geom", "mate", "bome", "last", "ausg"
};

SavedPosition ReadSaved(const CString& strPath)
{
    SavedPosition saved;
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    saved.nCalcCount = NORVIK_GetInt(hRoot, "testCalcCount");
    saved.inputFingerprint = NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "info"), "input_fingerprint");
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    for (const char* pszName : { "steu", "geom", "mate", "bome", "last", "ausg" })
        saved.input.push_back(DumpTree(NORVIK_FindFirstChild(hInput, pszName)));
    NORVIK_CloseDoc(hDoc);
    return saved;
}

// The lines of two dumps that differ, from the second.
std::vector<std::string> ChangedLines(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::vector<std::string> changed;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        size_t a = 0;
        size_t b = 0;
        while (b < after[i].size()) {
            const size_t aEnd = std::min(before[i].find('\n', a), before[i].size());
            const size_t bEnd = std::min(after[i].find('\n', b), after[i].size());
            const std::string lineBefore = a < before[i].size() ? before[i].substr(a, aEnd - a) : std::string();
            const std::string lineAfter = after[i].substr(b, bEnd - b);
            if (lineBefore != lineAfter)
                changed.push_back(lineAfter.substr(lineAfter.find_first_not_of(' ')));
            a = aEnd + 1;
            b = bEnd + 1;
        }
    }
    return changed;
}

bool StartsWith(const std::string& text, const char* pszStart)
{
    return text.compare(0, strlen(pszStart), pszStart) == 0;
}

class PelkQHostSessionTest : public CPlugInTest
{
};
}

TEST_F(PelkQHostSessionTest, ChangesMadeInTheHostsWindowAreCalculatedOnceAndSaved)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Beispiel.kvx").c_str();
    {
        const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        NORVIK_SaveDocAs(hDoc, strPath);
        NORVIK_CloseDoc(hDoc);
    }

    // First look: the results are entered once and the position saved as it is.
    {
        CSession s(strPath);
        ASSERT_TRUE(s.m_bOpen);
        EXPECT_EQ(CPelkQDlg::TabGeom, s.Input().GetCurrentTab()) << "a loaded position starts on the geometry";
        s.ClickTab(CPelkQDlg::TabResults);
        EXPECT_EQ(CPelkQDlg::TabResults, s.Input().GetCurrentTab());
        ASSERT_TRUE(s.m_session.Close(TRUE));
    }
    const SavedPosition first = ReadSaved(strPath);
    EXPECT_EQ(1, first.nCalcCount);
    EXPECT_FALSE(first.inputFingerprint.empty());

    // The diameter, the first layer's thickness and the first load's H typed in.
    {
        CSession s(strPath);
        ASSERT_TRUE(s.m_bOpen);
        s.Type(CPelkQDlg::TabGeom, IDC_GEOM_GRID01, 2, 3, "1,5");
        s.ClickTab(CPelkQDlg::TabBome);
        s.GetData();
        EXPECT_EQ(1.5, NORVIK_GetDouble(s.Input("geom"), "durchmesser")) << "kept on leaving the page";
        s.Type(CPelkQDlg::TabBome, IDC_BOME_GRID, 1, 3, "4");
        s.ClickTab(CPelkQDlg::TabGeom);
        s.GetData();
        EXPECT_EQ(4.0, NORVIK_GetDouble(NORVIK_FindFirstChild(s.Input("bome"), "bomegruppe"), "d"));
        EXPECT_EQ(1.5, NORVIK_GetDouble(s.Input("geom"), "durchmesser")) << "and shown again when coming back";
        s.Type(CPelkQDlg::TabLast, IDC_LAST_LOADS, 1, 8, "95");

        s.ClickTab(CPelkQDlg::TabResults);
        s.ClickTab(CPelkQDlg::TabResults);
        EXPECT_EQ(2, NORVIK_GetInt(NORVIK_GetRootElement(s.m_session.GetDocument()), "testCalcCount"))
            << "calculated once for the changes";

        // The preview beside the input dialog, in the host's frame.
        ASSERT_NE(nullptr, s.Preview());
        EXPECT_EQ(s.m_session.GetFrame().m_hWnd, ::GetParent(s.Preview()));
        RECT rcInput = {};
        RECT rcPreview = {};
        ::GetWindowRect(s.Dlg()->m_hWnd, &rcInput);
        ::GetWindowRect(s.Preview(), &rcPreview);
        EXPECT_LE(rcInput.right, rcPreview.left + 1);

        // A click on the second layer's dimension in the 2D sketch goes to its row.
        s.ClickTab(CPelkQDlg::TabGeom);
        const HWND hPreviewTabs = ::FindWindowExA(s.Preview(), NULL, WC_TABCONTROLA, NULL);
        RECT rcTab = {};
        ::SendMessageA(hPreviewTabs, TCM_GETITEMRECT, CPelkQPreviewDlg::PAGE_2D, reinterpret_cast<LPARAM>(&rcTab));
        CMessageDriver::Click(hPreviewTabs, (rcTab.left + rcTab.right) / 2, (rcTab.top + rcTab.bottom) / 2);
        CMessageDriver::PumpUntilIdle();
        CPelkQData& data = s.Dlg()->m_data;
        SketchData sketch;
        data.FillSketchData(sketch);
        SketchLayout layout;
        CPelkQData::ComputeSketchLayout(layout, sketch);
        const HWND hGraph = data.m_pGraph2D->GetSafeHwnd();
        POINT pt = {};
        ASSERT_TRUE(VistrelWorldToClient(hGraph, layout.layerDimensionX - 0.001,
                                         layout.ground.top - (sketch.layerDepths[0] + sketch.layerDepths[1]) / 2.0, &pt));
        CMessageDriver::Click(hGraph, pt.x, pt.y);
        CMessageDriver::PumpUntilIdle();
        EXPECT_EQ(CPelkQDlg::TabBome, s.Input().GetCurrentTab());
        EXPECT_EQ(::GetDlgItem(s.Dlg()->m_bome.m_hWnd, IDC_BOME_GRID), ::GetFocus());
        EXPECT_EQ(2, s.Dlg()->m_bome.m_grid.GetFocusRow());
        EXPECT_EQ(1, s.Dlg()->m_bome.m_grid.GetFocusColumn());
        EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "pelkq-host-window.png"));
        EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "pelkq-host-caption.png", true));
        ASSERT_TRUE(s.m_session.Close(TRUE));
    }
    const SavedPosition second = ReadSaved(strPath);
    EXPECT_EQ(2, second.nCalcCount);
    EXPECT_NE(first.inputFingerprint, second.inputFingerprint);
    const std::vector<std::string> changed = ChangedLines(first.input, second.input);
    ASSERT_EQ(3u, changed.size()) << "only the three changed elements";
    EXPECT_TRUE(StartsWith(changed[0], "geom ")) << changed[0];
    EXPECT_NE(std::string::npos, changed[0].find("durchmesser=\"1.5\""));
    EXPECT_TRUE(StartsWith(changed[1], "bomegruppe ")) << changed[1];
    EXPECT_NE(std::string::npos, changed[1].find(" d=\"4\""));
    EXPECT_TRUE(StartsWith(changed[2], "lastgruppe ")) << changed[2];
    EXPECT_NE(std::string::npos, changed[2].find(" h=\"95\""));

    // Nothing changed: the same input and fingerprint. Loading the control page marks nothing,
    // so entering the results shows the stored result without calculating it again.
    {
        CSession s(strPath);
        ASSERT_TRUE(s.m_bOpen);
        s.ClickTab(CPelkQDlg::TabResults);
        ASSERT_TRUE(s.m_session.Close(TRUE));
    }
    const SavedPosition third = ReadSaved(strPath);
    EXPECT_EQ(2, third.nCalcCount);
    EXPECT_EQ(second.inputFingerprint, third.inputFingerprint);
    EXPECT_TRUE(ChangedLines(second.input, third.input).empty());
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
}

namespace
{
// The sample with two variables on its variable sheet, copied into the folder.
CString CopySampleWithVariables(const CTestFolder& folder, const char* pszName)
{
    const CString strPath = folder.Path(pszName).c_str();
    const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetInt(hRoot, "testCalcCount", 0);
    CVarDef sheet;
    const struct
    {
        const char* pszDesc;
        const char* pszName;
        double dValue;
        const char* pszUnit;
    } variables[] = { { "Horizontalkraft", "Hk", 120.0, "kN" }, { "Kopfmoment", "Mk", 35.0, "kNm" } };
    for (const auto& v : variables) {
        CVarDef::CVarDefVariable* pVariable =
            static_cast<CVarDef::CVarDefVariable*>(CVarDef::CreateEntry(CVarDef::TYPE_VARIABLE));
        pVariable->desc = v.pszDesc;
        pVariable->varName = v.pszName;
        pVariable->val = CDouble(v.dValue);
        pVariable->unit = v.pszUnit;
        sheet.m_entries.Add(pVariable);
    }
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    NORVIK_DeleteAllElements(hInput, "vardef");
    sheet.WriteXml(hInput);
    NORVIK_SaveDocAs(hDoc, strPath);
    NORVIK_CloseDoc(hDoc);
    return strPath;
}

void ClickCell(CGridCtrl& grid, int nRow, int nCol)
{
    CRect rect;
    grid.GetCellRect(nRow, nCol, rect);
    CMessageDriver::Click(grid.m_hWnd, rect.CenterPoint().x, rect.CenterPoint().y);
}

std::string EditorTextOf(CGridCtrl& grid)
{
    char sz[256] = {};
    ::GetWindowTextA(::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr), sz, sizeof(sz));
    return sz;
}

std::string Str(const CString& s)
{
    return static_cast<LPCSTR>(s);
}

// The rows of the results list as "quantity=value", and whether every column lies within the
// list's client area with a width its text fits in.
std::vector<std::string> VisibleResultRows(CListCtrl& list, std::string& strProblems)
{
    std::vector<std::string> rows;
    RECT rcClient = {};
    ::GetClientRect(list.m_hWnd, &rcClient);
    const HWND hHeader = ListView_GetHeader(list.m_hWnd);
    const int nColumns = Header_GetItemCount(hHeader);
    int nRight = 0;
    for (int c = 0; c < nColumns; ++c) {
        const int nWidth = ListView_GetColumnWidth(list.m_hWnd, c);
        nRight += nWidth;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const int nText = ListView_GetStringWidth(list.m_hWnd, Str(list.GetItemText(i, c)).c_str());
            if (nText + 8 > nWidth)
                strProblems += "column " + std::to_string(c) + " cuts \"" + Str(list.GetItemText(i, c)) + "\"; ";
        }
    }
    if (nRight > rcClient.right)
        strProblems += "the columns reach beyond the list (" + std::to_string(nRight) + " > " +
                       std::to_string(rcClient.right) + "); ";
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows.push_back(Str(list.GetItemText(i, 0)) + "=" + Str(list.GetItemText(i, 1)));
    return rows;
}
}

TEST_F(PelkQHostSessionTest, AnEngineerTypesValuesCalculatesAndReadsTheResults)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.AnEngineer*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithVariables(folder, "Engineer.kvx");
    CSession s(strPath);
    ASSERT_TRUE(s.m_bOpen) << (boxes.Boxes().empty() ? ReadFileText(strPath).substr(0, 400) : boxes.Boxes()[0].text);
    CPelkQDlg& dlg = *s.Dlg();
    CPelkQData& data = dlg.m_data;

    // Geometry: a typed value replaces the selected one, every time.
    s.ClickTab(CPelkQDlg::TabGeom);
    CTRXGridCtrl& geom = dlg.m_geom.m_grid01;
    for (int i = 0; i < 2; ++i) {
        ClickCell(geom, 1, 3);
        CMessageDriver::TypeText(::GetFocus(), "18");
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        EXPECT_EQ("18.000 m", Str(geom.GetItemText(1, 3))) << "typed " << i + 1 << " times";
    }
    // F2 edits the text as it is, the caret behind it: BackSpace takes the last digit.
    ClickCell(geom, 2, 3);
    Press(VK_ESCAPE);
    Press(VK_F2);
    EXPECT_EQ("1.2", EditorTextOf(geom));
    Press(VK_BACK);
    CMessageDriver::TypeText(::GetFocus(), "5");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(1.5, data.m_geom.durchmesser.GetValue());
    // Letters and unknown variables are refused with the parser's message; the value stays.
    const size_t nBoxes = boxes.Boxes().size();
    for (const char* pszText : { "abc", "xyz*2" }) {
        ClickCell(geom, 1, 3);
        CMessageDriver::TypeText(::GetFocus(), pszText);
        Press(VK_RETURN);
        Press(VK_ESCAPE);
        EXPECT_EQ("18.000 m", Str(geom.GetItemText(1, 3))) << pszText;
    }
    ASSERT_EQ(nBoxes + 2, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[nBoxes].text.find("'abc' nicht definiert")) << boxes.Boxes()[nBoxes].text;
    EXPECT_NE(std::string::npos, boxes.Boxes()[nBoxes + 1].text.find("'xyz' nicht definiert"));
    s.GetData();
    EXPECT_EQ(18.0, NORVIK_GetDouble(s.Input("geom"), "laenge"));

    // Soil layers: a double click edits; a typed value replaces.
    s.ClickTab(CPelkQDlg::TabBome);
    CTRXGridCtrl& bome = dlg.m_bome.m_grid;
    ClickCell(bome, 1, 3);
    CMessageDriver::TypeText(::GetFocus(), "4");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ("4.000 m", Str(bome.GetItemText(1, 3)));
    CRect rcThickness;
    bome.GetCellRect(1, 3, rcThickness);
    CMessageDriver::DoubleClick(bome.m_hWnd, rcThickness.CenterPoint().x, rcThickness.CenterPoint().y);
    EXPECT_EQ("4", EditorTextOf(bome));
    CMessageDriver::TypeText(::GetFocus(), "5");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ("45.000 m", Str(bome.GetItemText(1, 3))) << "the double click put the caret behind the 4";
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_bome.m_hWnd, "pelkq-bome-page.png"));
    // The soil page's tip, below the host's window, states the sign of the wall friction's angle.
    const CString strTip = s.m_session.GetFrame().GetTipText();
    EXPECT_NE(-1, strTip.Find("ein negativer Wert wirkt dann gegen den Pfahl unter Zug")) << (LPCSTR)strTip;
    EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "pelkq-host-soil-tip.png"));

    // Loads: H 120 kN edits as "120"; the second variable of the value cell's menu goes in.
    s.ClickTab(CPelkQDlg::TabLast);
    CTRXGridCtrl& loads = dlg.m_last.m_gridLoads;
    ClickCell(loads, 1, 8);
    CMessageDriver::TypeText(::GetFocus(), "120");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    ClickCell(loads, 1, 8);
    Press(VK_ESCAPE);
    Press(VK_F2);
    EXPECT_EQ("120", EditorTextOf(loads)) << "a whole number edits as such";
    Press(VK_ESCAPE);
    std::string strMenu;
    UINT nChosen = 0;
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
        strMenu = DumpMenu(hMenu);
        const size_t nAt = strMenu.find("(Mk=");
        const size_t nId = nAt != std::string::npos ? strMenu.find('=', strMenu.find(')', nAt)) : std::string::npos;
        nChosen = nId != std::string::npos ? static_cast<UINT>(std::atoi(strMenu.c_str() + nId + 1)) : 0;
        return nChosen;
    });
    CRect rcCell;
    loads.GetCellRect(1, 7, rcCell);
    CMessageDriver::RightClick(loads.m_hWnd, rcCell.CenterPoint().x, rcCell.CenterPoint().y);
    AfxSetMenuHook(previous);
    Press(VK_ESCAPE);
    EXPECT_NE(0u, nChosen) << strMenu;
    EXPECT_NE(std::string::npos, strMenu.find("(Hk=")) << strMenu;
    ASSERT_GE(data.m_last.loads.size(), 1u);
    EXPECT_EQ("Mk", Str(data.m_last.loads[0].m.m_strText)) << "the chosen variable, in the clicked cell";
    EXPECT_EQ(35.0, data.m_last.loads[0].m.GetValue());
    EXPECT_EQ(120.0, data.m_last.loads[0].h.GetValue()) << "the load is still there";
    EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_last.m_hWnd, "pelkq-last-page.png"));

    // A length that cannot make a pile: the check says so before calculating, and its message
    // leads to the cell.
    s.ClickTab(CPelkQDlg::TabGeom);
    ClickCell(geom, 1, 3);
    CMessageDriver::TypeText(::GetFocus(), "0");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    const size_t nBefore = boxes.Boxes().size();
    std::vector<PlauDialogShown> checks;
    {
        ModalHookScope hook([&checks](CDialog* pDlg) {
            checks.push_back(ReadPlauDialog(pDlg));
            CWindowPicture::SavePng(pDlg->GetSafeHwnd(), "pelkq-host-plausibility.png", true);
            JumpFromPlauDialog(pDlg, 0);
        });
        s.ClickTab(CPelkQDlg::TabResults);
    }
    ASSERT_EQ(1u, checks.size());
    EXPECT_EQ((std::vector<std::string>{ "GEOM Länge des Pfahls <= 0" }), checks[0].messages);
    EXPECT_EQ(CPelkQDlg::TabGeom, s.Input().GetCurrentTab());
    EXPECT_EQ(geom.m_hWnd, ::GetFocus());
    EXPECT_EQ(1, geom.GetFocusRow());
    EXPECT_EQ(3, geom.GetFocusColumn());
    EXPECT_EQ(nBefore, boxes.Boxes().size()) << "nothing was calculated that could break off";

    // A good one: the results tab shows its numbers at once. With the first layer 45 m thick
    // the two below lie under the foot: the check says they are left out, the user starts.
    ClickCell(geom, 1, 3);
    CMessageDriver::TypeText(::GetFocus(), "15");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    checks.clear();
    {
        ModalHookScope hook([&checks](CDialog* pDlg) {
            checks.push_back(ReadPlauDialog(pDlg));
            PressPlauButton(pDlg, IDC_PLAU_START);
        });
        s.ClickTab(CPelkQDlg::TabResults);
    }
    ASSERT_EQ(1u, checks.size());
    EXPECT_EQ((std::vector<std::string>{ "BOME Die 2. Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt",
                                         "BOME Die 3. Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt" }),
              checks[0].messages);
    EXPECT_TRUE(checks[0].bStartShown);
    ASSERT_EQ(CPelkQDlg::TabResults, s.Input().GetCurrentTab());
    CCommonResultsDlg& results = dlg.m_results;
    RECT rcUpdate = {};
    EXPECT_FALSE(::GetUpdateRect(results.m_tree.m_hWnd, &rcUpdate, FALSE)) << "the tree has painted";
    EXPECT_GT(results.m_tree.GetCount(), 3u);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ("", UnpaintedTreeItems(results.m_tree.m_hWnd)) << "every item shows before any is clicked";
    std::string strProblems;
    const std::vector<std::string> rows = VisibleResultRows(results.m_list, strProblems);
    EXPECT_EQ("", strProblems);
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows)
        EXPECT_GT(row.size(), row.find('=') + 1) << "a value beside " << row;
    RECT rcList = {};
    RECT rcPage = {};
    ::GetWindowRect(results.m_list.m_hWnd, &rcList);
    ::GetWindowRect(results.m_hWnd, &rcPage);
    EXPECT_LE(rcList.right, rcPage.right);
    EXPECT_GT(rcList.right - rcList.left, (rcPage.right - rcPage.left) / 2) << "the list uses the page";
    EXPECT_TRUE(CWindowPicture::SavePng(results.m_hWnd, "pelkq-results-page.png"));
    EXPECT_TRUE(CWindowPicture::SavePng(s.m_session.GetFrame().m_hWnd, "pelkq-host-results.png"));

    // Each result chosen in the tree is drawn on the preview's "Ergebnis Ausgabe".
    const HWND hResultGraph = data.m_pGraphResult->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(hResultGraph)) << "the preview shows the result sketch";
    const struct
    {
        int nId;
        const char* pszTitle;
    } diagrams[] = { { CPelkQData::RESULT_SERVICEABILITY, "Gebrauchstauglichkeit" },
                     { CPelkQData::RESULT_SECTION + 1, "Nachweis je Schicht, Abschnitt 1" },
                     { CPelkQData::RESULT_EARTH_SUPPORT, "Erdwiderlager" } };
    for (const auto& diagram : diagrams) {
        const std::string calls = ClickResultEntry(results.m_tree.m_hWnd, diagram.nId, hResultGraph);
        EXPECT_NE(std::string::npos, calls.find(std::string("SetTitle(\"") + diagram.pszTitle + "\"")) << calls;
        EXPECT_NE(std::string::npos, calls.find("\"Ausnutzung\"")) << diagram.pszTitle;
        CMessageDriver::PumpUntilIdle();
        EXPECT_GT(PaintedShare(hResultGraph), 0.01) << "the bars show on the screen: " << diagram.pszTitle;
    }
    EXPECT_TRUE(CWindowPicture::SavePng(s.Preview(), "pelkq-host-result-sketch.png"));

    // Input the check refuses: the results of the input before do not stay on the page behind
    // the check's list.
    s.ClickTab(CPelkQDlg::TabGeom);
    ClickCell(geom, 1, 3);
    CMessageDriver::TypeText(::GetFocus(), "0");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    int nShownBehind = -1;
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            nShownBehind = static_cast<int>(results.m_tree.GetCount()) + results.m_list.GetItemCount();
            JumpFromPlauDialog(pDlg, 0);
        });
        s.ClickTab(CPelkQDlg::TabResults);
    }
    EXPECT_EQ(0, nShownBehind);
    EXPECT_EQ(CPelkQDlg::TabGeom, s.Input().GetCurrentTab());
    ASSERT_TRUE(s.m_session.Close(TRUE));
}

TEST_F(PelkQHostSessionTest, AnActionTypedIntoTheActionDialogStaysAfterEnterAndEscape)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.AnAction*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithVariables(folder, "Actions.kvx");
    CSession s(strPath);
    ASSERT_TRUE(s.m_bOpen);
    s.ClickTab(CPelkQDlg::TabLast);
    CWnd* pButton = s.Dlg()->m_last.GetDlgItem(IDC_LAST_ACTIONS);
    ASSERT_NE(nullptr, pButton);

    // In the dialog: a new action's number typed into the empty row, Enter, then Escape; its
    // load group chosen from the list a click opens; OK. The lists of the group and of a
    // variable action's category open in front of the dialog, where the user sees them.
    int nRowsAfterEscape = 0;
    bool bOpenAfterEscape = false;
    bool bGroupListOpen = false;
    std::string strGroup;
    std::vector<std::string> listsInFront;
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            char szTitle[128] = {};
            ::GetWindowTextA(pDlg->m_hWnd, szTitle, sizeof(szTitle));
            if (std::string(szTitle) != "Einwirkungen definieren")
                return;
            CLKDlg::CLKEinwGrid& grid = static_cast<CLKDlg*>(pDlg)->m_grid;
            // Where a list lies: "list above dialog, list above frame, shown share".
            const auto listPlace = [&](const char* pszName) {
                const HWND hDrop = CWindowStack::ListOf(::FindWindowExA(grid.m_hWnd, NULL, "ComboBox", NULL));
                const double dShown = CWindowPicture::ShareShownOnScreen(hDrop);
                listsInFront.push_back(std::string(pszName) + ": " +
                                       (CWindowStack::IsAbove(hDrop, pDlg->m_hWnd) ? "above" : "below") + " the dialog, " +
                                       (CWindowStack::IsAbove(hDrop, s.m_session.GetFrame().m_hWnd) ? "above" : "below") +
                                       " the frame, " + (dShown > 0.95 ? "shown" : "hidden"));
            };
            ClickCell(grid, 2, CLKDlg::CLKEinwGrid::ColKategorie);
            listPlace("Lastkategorie");
            Press(VK_ESCAPE);
            const int nNewRow = grid.GetRowCount() - 1;
            ClickCell(grid, nNewRow, CLKDlg::CLKEinwGrid::ColEinw);
            CMessageDriver::TypeText(::GetFocus(), "7");
            Press(VK_RETURN);
            Press(VK_ESCAPE);
            bOpenAfterEscape = ::IsWindowVisible(pDlg->m_hWnd) != FALSE;
            nRowsAfterEscape = grid.GetRowCount() - nNewRow;
            ClickCell(grid, nNewRow, CLKDlg::CLKEinwGrid::ColGruppe);
            const HWND hList = ::FindWindowExA(grid.m_hWnd, NULL, "ComboBox", NULL);
            bGroupListOpen = hList != NULL && ::SendMessageA(hList, CB_GETDROPPEDSTATE, 0, 0) != 0;
            listPlace("Lastgruppe");
            CWindowPicture::SaveScreenPng(pDlg->m_hWnd, "pelkq-host-actions.png");
            Press(VK_DOWN);
            Press(VK_RETURN);
            strGroup = Str(grid.GetItemText(nNewRow, CLKDlg::CLKEinwGrid::ColGruppe));
            if (::IsWindow(pDlg->m_hWnd)) {
                CWnd* pOk = pDlg->GetDlgItem(IDOK);
                CRect rc;
                pOk->GetClientRect(&rc);
                CMessageDriver::Click(pOk->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
            }
        });
        CRect rc;
        pButton->GetClientRect(&rc);
        CMessageDriver::Click(pButton->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
    }
    EXPECT_TRUE(bOpenAfterEscape) << "Escape ended the cell's edit only";
    EXPECT_EQ(2, nRowsAfterEscape) << "the new action's row and an empty one below";
    EXPECT_TRUE(bGroupListOpen) << "a click opens the load group's list";
    EXPECT_EQ((std::vector<std::string>{ "Lastkategorie: above the dialog, above the frame, shown",
                                         "Lastgruppe: above the dialog, above the frame, shown" }),
              listsInFront);
    EXPECT_FALSE(strGroup.empty());

    // The position keeps the action, and writes it with its load combinations.
    const CLKData& lk = s.Dlg()->m_data.m_lkData;
    bool bKept = false;
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i)
        bKept = bKept || lk.einwirkungen[i].einw == 7;
    EXPECT_TRUE(bKept);
    s.GetData();
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(s.m_session.GetDocument()), "input");
    const std::string strActions =
        DumpTree(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "einwirkungen"));
    if (lk.bLKActive) {
        EXPECT_NE(std::string::npos, strActions.find("einw=\"7\"")) << strActions;
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << (boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text);
}

namespace
{
// The grid's horizontal scroll position.
int ScrolledBy(CGridCtrl& grid)
{
    return ::GetScrollPos(grid.m_hWnd, SB_HORZ);
}

// The cell lies wholly in the scrolling part of the grid's client area.
bool CellInView(CGridCtrl& grid, int nRow, int nCol)
{
    CRect rcCell;
    CRect rcClient;
    grid.GetClientRect(rcClient);
    return grid.GetCellRect(nRow, nCol, rcCell) && rcCell.left >= grid.GetFixedColumnsWidth() &&
           rcCell.right <= rcClient.right;
}

// The rich-text windows of the grid's headers that do not sit on the header cell they cover:
// "x=<left>" each, empty when every one is in place.
std::string MisplacedHeaderWindows(CGridCtrl& grid)
{
    std::string strMisplaced;
    for (HWND h = ::GetWindow(grid.m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        char szClass[64] = "";
        ::GetClassNameA(h, szClass, sizeof szClass);
        if (_strnicmp(szClass, "RichEdit", 8) != 0 || !::IsWindowVisible(h))
            continue;
        RECT rc = {};
        ::GetWindowRect(h, &rc);
        ::MapWindowPoints(nullptr, grid.m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
        const CCellID cell = grid.CellFromPoint(CPoint(rc.left, rc.top));
        CRect rcCell;
        // A rich cell's window starts 2 pixels into its cell.
        if (cell.row != 0 || !grid.GetCellRect(cell, rcCell) || rcCell.left + 2 != rc.left)
            strMisplaced += "x=" + std::to_string(rc.left) + " ";
    }
    return strMisplaced;
}
}

TEST_F(PelkQHostSessionTest, TheWideSoilGridStaysWhereTheUserWorks)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.TheWide*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithVariables(folder, "Soil.kvx");
    CSession s(strPath);
    ASSERT_TRUE(s.m_bOpen);
    CPelkQDlg& dlg = *s.Dlg();
    CPelkQData& data = dlg.m_data;
    ASSERT_EQ(3u, data.m_bome.size());
    const double dGamma2 = data.m_bome[1].gamma.GetValue();
    s.ClickTab(CPelkQDlg::TabBome);
    CTRXGridCtrl& bome = dlg.m_bome.m_grid;
    const int kEso = 5;
    const int kCohesion = 10;

    // Scrolled to the right, a value wider than its column typed into Eso of layer 1: the
    // columns widen, the view stays.
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_RIGHT, 0);
    CMessageDriver::PumpUntilIdle();
    const int nRight = ScrolledBy(bome);
    ASSERT_GT(nRight, 0) << "the grid is wider than its page";
    ClickCell(bome, 1, kEso);
    CMessageDriver::TypeText(::GetFocus(), "999,25");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(999.25, data.m_bome[0].eso.GetValue());
    EXPECT_EQ(nRight, ScrolledBy(bome)) << "the view after the edit";

    // The cohesion of layer 2 clicked, the focus taken elsewhere, the grid scrolled back: the
    // next click lands on the Eso it is aimed at.
    ClickCell(bome, 2, kCohesion);
    Press(VK_ESCAPE);
    ::SetFocus(s.Preview());
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_LEFT, 0);
    CMessageDriver::PumpUntilIdle();
    ClickCell(bome, 2, kEso);
    CMessageDriver::TypeText(::GetFocus(), "30");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(30.0, data.m_bome[1].eso.GetValue());
    EXPECT_EQ(dGamma2, data.m_bome[1].gamma.GetValue()) << "the unit weight two columns further";
    EXPECT_EQ(0, ScrolledBy(bome));

    // A negative cohesion of layer 2; from another tab, the check's jump goes to its cell,
    // scrolled into view and marked.
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_RIGHT, 0);
    ClickCell(bome, 2, kCohesion);
    CMessageDriver::TypeText(::GetFocus(), "-5");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    ASSERT_EQ(-5.0, data.m_bome[1].cohk.GetValue());
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_LEFT, 0);
    s.ClickTab(CPelkQDlg::TabGeom);
    std::vector<std::string> messages;
    {
        ModalHookScope hook([&messages](CDialog* pDlg) {
            messages = ReadPlauDialog(pDlg).messages;
            int nIndex = 0;
            while (nIndex + 1 < static_cast<int>(messages.size()) &&
                   messages[static_cast<size_t>(nIndex)].find("Kohäsion") == std::string::npos)
                ++nIndex;
            JumpFromPlauDialog(pDlg, nIndex);
        });
        s.ClickTab(CPelkQDlg::TabResults);
    }
    EXPECT_EQ((std::vector<std::string>{ "BOME Kohäsion der 2. Schicht < 0" }), messages);
    EXPECT_EQ(CPelkQDlg::TabBome, s.Input().GetCurrentTab());
    EXPECT_EQ(CCellID(2, kCohesion), bome.GetFocusCell());
    EXPECT_TRUE(CellInView(bome, 2, kCohesion)) << "scrolled by " << ScrolledBy(bome);
    EXPECT_TRUE(CWindowPicture::SaveScreenPng(dlg.m_bome.m_hWnd, "pelkq-host-soil-jump.png"));
    // Scrolled back, the headers of the columns scrolled aside leave nothing behind.
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_LEFT, 0);
    CMessageDriver::PumpUntilIdle();
    EXPECT_EQ("", MisplacedHeaderWindows(bome));
    EXPECT_TRUE(CWindowPicture::SaveScreenPng(dlg.m_bome.m_hWnd, "pelkq-host-soil-scrolled-back.png"));

    // Enter in a new layer goes on along its row: 6 typed into the empty row's thickness opens
    // the new layer's Eso (the depth is read-only).
    const int nNew = bome.GetRowCount() - 1;
    ClickCell(bome, nNew, 3);
    CMessageDriver::TypeText(::GetFocus(), "6");
    Press(VK_RETURN);
    ASSERT_EQ(4u, data.m_bome.size());
    EXPECT_EQ(6.0, data.m_bome[3].d.GetValue());
    EXPECT_EQ(CCellID(nNew, kEso), bome.GetFocusCell());
    EXPECT_EQ("0", EditorTextOf(bome));
    Press(VK_ESCAPE);
    // A cohesion typed into the empty row's last cell makes a layer; Enter goes on to the first
    // cell of the empty row below, which opens as empty as it shows.
    ::SendMessageA(bome.m_hWnd, WM_HSCROLL, SB_RIGHT, 0);
    ClickCell(bome, nNew + 1, kCohesion);
    CMessageDriver::TypeText(::GetFocus(), "5");
    Press(VK_RETURN);
    ASSERT_EQ(5u, data.m_bome.size());
    EXPECT_EQ(5.0, data.m_bome[4].cohk.GetValue());
    EXPECT_EQ(CCellID(nNew + 2, 1), bome.GetFocusCell());
    EXPECT_EQ("", EditorTextOf(bome));
    Press(VK_ESCAPE);
    EXPECT_EQ(5u, data.m_bome.size()) << "Escape in the empty row makes no layer";

    // The loads at the page's usual size: no scroll bar, the kind and the values readable, a long
    // description cut.
    s.ClickTab(CPelkQDlg::TabLast);
    CTRXGridCtrl& loads = dlg.m_last.m_gridLoads;
    EXPECT_EQ(0, ::GetWindowLongA(loads.m_hWnd, GWL_STYLE) & WS_HSCROLL) << "no horizontal scroll bar";
    CClientDC dc(&loads);
    CFont* pOld = dc.SelectObject(loads.GetFont());
    std::string strCut;
    for (int r = 1; r < loads.GetRowCount() - 1; ++r) {
        for (int c = CPelkQLastGrid01::ColLf; c <= CPelkQLastGrid01::ColLast; ++c) {
            if (c == CPelkQLastGrid01::ColName)
                continue;
            const CString strText = loads.GetItemText(r, c);
            const int nButton = c == CPelkQLastGrid01::ColKind ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
            if (dc.GetTextExtent(strText).cx + 6 + nButton > static_cast<int>(loads.GetColumnWidth(c)))
                strCut += "\"" + Str(strText) + "\" ";
        }
    }
    dc.SelectObject(pOld);
    EXPECT_EQ("", strCut);
    // The kind's list opens in front.
    ClickCell(loads, 1, CPelkQLastGrid01::ColKind);
    const HWND hDrop = CWindowStack::ListOf(::FindWindowExA(loads.m_hWnd, NULL, "ComboBox", NULL));
    EXPECT_TRUE(CWindowStack::IsAbove(hDrop, s.m_session.GetFrame().m_hWnd));
    EXPECT_GT(CWindowPicture::ShareShownOnScreen(hDrop), 0.95) << "the screen shows the kind's list";
    EXPECT_TRUE(CWindowPicture::SaveScreenPng(dlg.m_last.m_hWnd, "pelkq-host-loads.png"));
    Press(VK_ESCAPE);
    EXPECT_EQ(0, data.m_last.loads[0].art) << "still a point load";
}

// A negative friction angle typed into the soil grid: the check refuses it before calculating,
// naming the layer, and its message leads to the cell.
TEST_F(PelkQHostSessionTest, ANegativeFrictionAngleIsRefusedAndLeadsToItsCell)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.ANegativeFriction*", output)) << output;
        return;
    }
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = CopySampleWithVariables(folder, "Reibung.kvx");
    CSession s(strPath);
    ASSERT_TRUE(s.m_bOpen);
    CPelkQDlg& dlg = *s.Dlg();
    s.ClickTab(CPelkQDlg::TabBome);
    CTRXGridCtrl& bome = dlg.m_bome.m_grid;
    ASSERT_GE(bome.GetRowCount(), 4);
    const int kPhi = 8;
    ClickCell(bome, 3, kPhi);
    CMessageDriver::TypeText(::GetFocus(), "-5");
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(-5.0, dlg.m_data.m_bome[2].phik.GetValue());
    std::vector<PlauDialogShown> checks;
    {
        ModalHookScope hook([&checks](CDialog* pDlg) {
            checks.push_back(ReadPlauDialog(pDlg));
            CWindowPicture::SavePng(pDlg->GetSafeHwnd(), "pelkq-host-plausibility-friction.png", true);
            JumpFromPlauDialog(pDlg, 0);
        });
        s.ClickTab(CPelkQDlg::TabResults);
    }
    ASSERT_EQ(1u, checks.size());
    EXPECT_EQ((std::vector<std::string>{ "BOME Reibungswinkel der 3. Schicht < 0" }), checks[0].messages);
    EXPECT_FALSE(checks[0].bStartShown) << "an error: no calculation offered";
    EXPECT_EQ(CPelkQDlg::TabBome, s.Input().GetCurrentTab());
    EXPECT_EQ(bome.m_hWnd, ::GetFocus());
    EXPECT_EQ(3, bome.GetFocusRow());
    EXPECT_EQ(kPhi, bome.GetFocusColumn());
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing was calculated that could break off";
}

// A load taken from another position's export value, calculated in the window: the source's
// text is read only as a number. Where it is none the warning names the source's file, element,
// attribute and text, the user keeps the reference, and the calculation takes the stored value,
// never 0; the position keeps that value.
TEST_F(PelkQHostSessionTest, AnImportedLoadIsTakenFromItsSourceOnlyAsANumber)
{
    if (!InInstallationCopy()) {
        std::string output;
        EXPECT_EQ(0u, RunInInstallationCopy("PelkQHostSessionTest.AnImportedLoad*", output)) << output;
        return;
    }
    bool bPictured = false;
    for (const ImportedTextCase& c : ImportedTextCases()) {
        SCOPED_TRACE(std::string("'") + c.pszText + "'");
        CTestFolder folder;
        folder.WriteFile("Quelle.kvx", std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                   "<root progname=\"PELKQ\" modulename=\"G1\" version=\"2.00\"><input/>"
                                                   "<exports><value desc=\"H\" varName=\"H\" val=\"") +
                                           c.pszText + "\" unit=\"kN\"/></exports></root>\n");
        const CString strPath = folder.Path("Ziel.kvx").c_str();
        {
            const int hDoc = NORVIK_OpenDoc(InstalledProgDir() + "\\..\\Beispiele\\PelkQ-Beispiel.kvx");
            const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
            WriteImportedValueSheet(hInput, "Quelle\\H", "Quelle_H", 120.0, "kN", "H");
            const int hLoad = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe");
            NORVIK_SetDouble(hLoad, "h", 120.0);
            NORVIK_SetString(NORVIK_AddChildElement(hLoad, "h"), "exp", "Quelle_H");
            NORVIK_SaveDocAs(hDoc, strPath);
            NORVIK_CloseDoc(hDoc);
        }
        CMessageBoxRecorder boxes;
        std::vector<std::string> warnings;
        double dCalculated = -1.0;
        {
            ModalHookScope hook([&](CDialog* pDlg) {
                if (strcmp(pDlg->GetRuntimeClass()->m_lpszClassName, "CDlgImpValWarning") != 0) {
                    pDlg->EndDialog(IDCANCEL);
                    return;
                }
                warnings.push_back(TreeItemTexts(::GetDlgItem(pDlg->m_hWnd, 11159)));
                if (!bPictured) {
                    bPictured = true;
                    EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pelkq-host-impvalwarning-nonumber.png", true));
                }
                // The user keeps the reference.
                ::SendMessageA(pDlg->m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                               reinterpret_cast<LPARAM>(::GetDlgItem(pDlg->m_hWnd, IDCANCEL)));
            });
            CSession s(strPath);
            ASSERT_TRUE(s.m_bOpen);
            s.ClickTab(CPelkQDlg::TabResults);
            dCalculated = s.Dlg()->m_data.m_last.loads[0].h.GetValue();
            ASSERT_TRUE(s.m_session.Close(TRUE));
        }
        const double dExpected = c.bNumber ? 12.0 : 120.0;
        EXPECT_EQ(dExpected, dCalculated);
        if (c.bNumber) {
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_EQ(1u, warnings.size());
            EXPECT_EQ(std::string("Quelle\nH [kN] = 120.00: Datei 'Quelle.kvx': im Element \"root/exports/value\" ist "
                                  "das Attribut \"val\" mit dem Text \"") + c.pszText + "\" keine Zahl" + c.pszNote +
                                  " (alter Wert Quelle_H=120.00 kN).\n",
                      warnings[0]);
        }
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hInput = NORVIK_FindFirstChild(hRoot, "input");
        EXPECT_EQ(dExpected, NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "vardef"), "entry"),
                                              "value"));
        EXPECT_EQ(dExpected, NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "last"), "lastgruppe"), "h"));
        EXPECT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(hRoot, "result"), "abbruch"));
        NORVIK_CloseDoc(hDoc);
    }
}
