// The table dialog on real windows under Xvfb, driven by mouse and keyboard messages: a border
// handle dragged on the graph control moves the column border of every row, a column picked
// with the right button is split from its menu, the counts and the total width change from
// their controls, templates are saved and loaded through the file dialogs, OK hands back the
// table properties the editor page keeps, and Cancel leaves the table as it was handed in.
#include "CVexaGridDlg.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include <tervan.h>
#include <vistrel.h>

#include "AfxHookScopes.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "MenuDump.h"
#include "TableBorders.h"
#include "TableTemplates.h"

namespace
{
typedef CAfxHookScope<AFX_MENU_HOOK, &AfxSetMenuHook> MenuHookScope;

std::string Borders(const CRtfTableRowArray& rows, INT_PTR r)
{
    std::string out;
    for (INT_PTR c = 0; c < rows[r].m_rightBorders.GetSize(); ++c)
        out += (c > 0 ? " " : "") + std::to_string(rows[r].m_rightBorders[c]);
    return out;
}

std::string Text(CWnd& dlg, UINT nId)
{
    CString strText;
    dlg.GetDlgItemText(nId, strText);
    return static_cast<LPCSTR>(strText);
}

// The x coordinates of the ends of every dimension line on the graph control since its last
// Clear: "x1-x2 x1-x2 ..." in cm with two decimals.
std::string DimensionSpans(HWND hGraph)
{
    const int n = VistrelGetCalls(hGraph, nullptr, 0);
    std::string calls(static_cast<size_t>(n > 0 ? n : 0), '\0');
    VistrelGetCalls(hGraph, &calls[0], n + 1);
    const std::string prefix = "DrawDimension(";
    std::string spans;
    for (size_t at = calls.rfind("Clear()"); (at = calls.find(prefix, at)) != std::string::npos; at += prefix.size()) {
        char* pEnd = nullptr;
        const double x1 = std::strtod(calls.c_str() + at + prefix.size(), &pEnd);
        std::strtod(pEnd + 1, &pEnd);
        const double x2 = std::strtod(pEnd + 1, &pEnd);
        char szSpan[64];
        std::snprintf(szSpan, sizeof szSpan, "%s%.2f-%.2f", spans.empty() ? "" : " ", x1, x2);
        spans += szSpan;
    }
    return spans;
}

void Click(CWnd& dlg, UINT nId)
{
    CWnd* pCtrl = dlg.GetDlgItem(nId);
    ASSERT_NE(nullptr, pCtrl);
    CRect rc;
    pCtrl->GetClientRect(&rc);
    CMessageDriver::Click(pCtrl->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
}

// Replaces the text of an edit by typing.
void Type(CWnd& dlg, UINT nId, const char* pszText)
{
    CWnd* pEdit = dlg.GetDlgItem(nId);
    ASSERT_NE(nullptr, pEdit);
    pEdit->SetFocus();
    pEdit->SendMessage(EM_SETSEL, 0, -1);
    CMessageDriver::KeyPress(pEdit->m_hWnd, VK_DELETE);
    CMessageDriver::TypeText(pEdit->m_hWnd, pszText);
}

// A three-column table of 1512 twips per column on two rows (the shipped template's).
CTableProp ThreeColumns()
{
    CTableProp prop;
    prop.m_nCol = 3;
    prop.m_nRow = 2;
    prop.m_nWidth = 4536;
    prop.m_colWidths.SetSize(3);
    for (int i = 0; i < 3; ++i)
        prop.m_colWidths[i] = 1512;
    return prop;
}

class CVexaGridDlgTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(VistrelRegisterClasses()); }

    INT_PTR Run(CVexaGridDlg& dlg, const std::function<void(CVexaGridDlg&)>& user)
    {
        ModalHookScope hook([&](CDialog* pDlg) {
            CVexaGridDlg* pGrid = dynamic_cast<CVexaGridDlg*>(pDlg);
            ASSERT_NE(nullptr, pGrid);
            user(*pGrid);
        });
        return dlg.DoModal();
    }

    // Client point of the graph control at a world point of the picture.
    static POINT At(CVexaGridDlg& dlg, double x, double y)
    {
        POINT pt = { -1, -1 };
        EXPECT_TRUE(VistrelWorldToClient(dlg.m_graph.m_hWnd, x, y, &pt));
        return pt;
    }

    // Drags the handle of border j (1-based) by dCm centimetres with the left button.
    static void DragBorder(CVexaGridDlg& dlg, int j, double dCm)
    {
        const CArray<int, int>& b = dlg.m_rows[0].m_rightBorders;
        const double x = CmFromTwips(b[j - 1]);
        const double s = CmFromTwips(b[b.GetSize() - 1]) * 0.125;
        const POINT from = At(dlg, x, -0.25 * s);
        const POINT to = At(dlg, x + dCm, -0.25 * s);
        HWND hGraph = dlg.m_graph.m_hWnd;
        ::PostMessageA(hGraph, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        ::PostMessageA(hGraph, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, to.y));
        ::PostMessageA(hGraph, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        ::PostMessageA(hGraph, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        CMessageDriver::PumpUntilIdle();
    }

    CMessageBoxRecorder m_boxes;
    CTestFolder m_folder;
};
}  // namespace

TEST_F(CVexaGridDlgTest, DraggedBorderMovesInEveryRowAndOkGivesTheTableProperties)
{
    CVexaGridDlg dlg;
    dlg.SetTableProp(ThreeColumns());
    const INT_PTR nResult = Run(dlg, [&](CVexaGridDlg& d) {
        EXPECT_EQ("Aktuell: 8.0 cm ändern auf:", Text(d, IDC_VEXAGRID_WIDTHTEXT));
        EXPECT_EQ("3", Text(d, IDC_VEXAGRID_COLUMNS));
        EXPECT_EQ("2", Text(d, IDC_VEXAGRID_ROWS));
        EXPECT_EQ("16", Text(d, IDC_VEXAGRID_NEWWIDTH));
        EXPECT_EQ("Alle gleichmäßig", Text(d, IDC_VEXAGRID_WIDTHMODE));
        EXPECT_FALSE(d.GetDlgItem(IDC_VEXAGRID_HELP)->IsWindowVisible());
        EXPECT_TRUE(CWindowPicture::SavePng(d.m_hWnd, "docwindows_table.png", true));
        EXPECT_EQ("0.00-2.67 2.67-5.33 5.33-8.00 0.00-8.00", DimensionSpans(d.m_graph.m_hWnd));

        DragBorder(d, 1, 1.0);
        EXPECT_EQ(4, d.m_nSelected) << "the handle of border 1 (C + 1)";
        const int nMoved = d.m_rows[0].m_rightBorders[0];
        EXPECT_NEAR(1512 + 567, nMoved, 25);
        EXPECT_EQ(Borders(d.m_rows, 0), Borders(d.m_rows, 1));
        EXPECT_EQ(std::to_string(nMoved) + " 3024 4536", Borders(d.m_rows, 0));
        // The picture's column measures follow the border.
        char szSpans[96];
        std::snprintf(szSpans, sizeof szSpans, "0.00-%.2f %.2f-5.33 5.33-8.00 0.00-8.00", CmFromTwips(nMoved),
                      CmFromTwips(nMoved));
        EXPECT_EQ(szSpans, DimensionSpans(d.m_graph.m_hWnd));
        EXPECT_TRUE(CWindowPicture::SavePng(d.m_hWnd, "docwindows_table_dragged.png", true));

        // Beyond the table's right edge, and past the next border: nothing moves.
        DragBorder(d, 2, 3.0);
        EXPECT_EQ(std::to_string(nMoved) + " 3024 4536", Borders(d.m_rows, 0));
        DragBorder(d, 1, 2.0);
        EXPECT_EQ(std::to_string(nMoved) + " 3024 4536", Borders(d.m_rows, 0));
        Click(d, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    const CTableProp prop = dlg.GetTableProp();
    EXPECT_EQ(3, prop.m_nCol);
    EXPECT_EQ(2, prop.m_nRow);
    ASSERT_EQ(3, prop.m_colWidths.GetSize());
    EXPECT_NEAR(1512 + 567, prop.m_colWidths[0], 25);
    EXPECT_EQ(3024 - prop.m_colWidths[0], prop.m_colWidths[1]);
    EXPECT_EQ(1512, prop.m_colWidths[2]);
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CVexaGridDlgTest, ColumnPickedWithTheRightButtonIsSplitFromItsMenu)
{
    // Every text the dialog shows is asked of the translation, in its own section.
    std::set<std::string> asked;
    TERVAN_SetTestHook(
        [](const char* pszFile, const char* pszSection, const char* pszText, void* pContext) {
            static_cast<std::set<std::string>*>(pContext)->insert(std::string(pszFile) + "/" + pszSection + ": " + pszText);
        },
        &asked);
    std::string strMenu;
    MenuHookScope menu([&](HMENU hMenu, UINT, int, int, HWND) -> UINT {
        strMenu = DumpMenu(hMenu);
        return 2 + 3000;
    });
    CVexaGridDlg dlg;
    dlg.SetTableProp(ThreeColumns());
    const INT_PTR nResult = Run(dlg, [&](CVexaGridDlg& d) {
        const POINT pt = At(d, CmFromTwips(1512 + 756), 0.5);
        CMessageDriver::RightClick(d.m_graph.m_hWnd, pt.x, pt.y);
        EXPECT_EQ("Spalte löschen=1002|Spalte einfügen LINKS=2002|Spalte einfügen RECHTS=3002", strMenu);
        EXPECT_EQ("1512 2268 3024 4536", Borders(d.m_rows, 0));
        EXPECT_EQ("1512 2268 3024 4536", Borders(d.m_rows, 1));
        EXPECT_EQ("4", Text(d, IDC_VEXAGRID_COLUMNS));
        EXPECT_TRUE(CWindowPicture::SavePng(d.m_hWnd, "docwindows_table_inserted.png", true));
        Click(d, IDOK);
    });
    TERVAN_SetTestHook(nullptr, nullptr);
    for (const char* pszText : { "Tabelle", "Jetzt ändern", "Aktuell: %.1lf cm ändern auf:", "Letzte Spalte ändern",
                                 "Spalte einfügen RECHTS" })
        EXPECT_EQ(1u, asked.count(std::string("kalvon_i_Vexa/GridDlg: ") + pszText)) << pszText;
    EXPECT_EQ(IDOK, nResult);
    const CTableProp prop = dlg.GetTableProp();
    EXPECT_EQ(4, prop.m_nCol);
    ASSERT_EQ(4, prop.m_colWidths.GetSize());
    EXPECT_EQ(756, prop.m_colWidths[1]);
    EXPECT_EQ(756, prop.m_colWidths[2]);
    EXPECT_EQ(4, dlg.m_rows[0].m_cellTexts.GetSize());
}

TEST_F(CVexaGridDlgTest, CountsAndWidthFromTheControlsAndCancelKeepsTheTable)
{
    CVexaGridDlg dlg;
    dlg.SetTableProp(ThreeColumns());
    const INT_PTR nResult = Run(dlg, [&](CVexaGridDlg& d) {
        Type(d, IDC_VEXAGRID_ROWS, "4");
        Type(d, IDC_VEXAGRID_COLUMNS, "5");
        Click(d, IDC_VEXAGRID_CHANGEROWSCOLS);
        ASSERT_EQ(4, d.m_rows.GetSize());
        EXPECT_EQ(-1, d.m_rows[3].m_nStart) << "a new row";
        EXPECT_EQ("1512 3024 4536 5103 5670", Borders(d.m_rows, 3));
        EXPECT_EQ("Aktuell: 10.0 cm ändern auf:", Text(d, IDC_VEXAGRID_WIDTHTEXT));

        // 500 columns and a negative row count are refused with a message; the table stays.
        Type(d, IDC_VEXAGRID_COLUMNS, "500");
        Click(d, IDC_VEXAGRID_CHANGEROWSCOLS);
        Type(d, IDC_VEXAGRID_ROWS, "-2");
        Click(d, IDC_VEXAGRID_CHANGEROWSCOLS);
        EXPECT_EQ(2u, CMessageBoxRecorder::Texts().size());
        EXPECT_EQ("1512 3024 4536 5103 5670", Borders(d.m_rows, 0));

        Type(d, IDC_VEXAGRID_NEWWIDTH, "20");
        Click(d, IDC_VEXAGRID_CHANGEWIDTH);
        EXPECT_EQ("Aktuell: 20.0 cm ändern auf:", Text(d, IDC_VEXAGRID_WIDTHTEXT));
        // "Alle gleichmäßig": the five columns of unequal widths keep their proportions, every
        // border times 11339 / 5670 (20 cm in twips over the old width), truncated, in every row.
        EXPECT_EQ("Alle gleichmäßig", Text(d, IDC_VEXAGRID_WIDTHMODE));
        for (INT_PTR r = 0; r < d.m_rows.GetSize(); ++r)
            EXPECT_EQ("3023 6047 9071 10205 11339", Borders(d.m_rows, r)) << r;
        EXPECT_TRUE(CWindowPicture::SavePng(d.m_hWnd, "docwindows_table_even.png"));
        Click(d, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    ASSERT_EQ(2, dlg.m_rows.GetSize());
    EXPECT_EQ("1512 3024 4536", Borders(dlg.m_rows, 0));
    EXPECT_EQ(3, dlg.GetTableProp().m_nCol);
    EXPECT_EQ(2, dlg.GetTableProp().m_nRow);
}

TEST_F(CVexaGridDlgTest, TemplatesAreSavedAndLoadedThroughTheFileDialogs)
{
    std::string strAnswer;
    std::string strKind;
    CommonDialogHookScope files([&](const char* pszKind, CString& strPath) -> INT_PTR {
        strKind = pszKind;
        strPath = strAnswer.c_str();
        return strAnswer.empty() ? IDCANCEL : IDOK;
    });
    const std::string strSaved = m_folder.Path("Zwei.ttp");
    m_folder.WriteFile("kaputt.ttp", "<root><table nCol=\"500\"/></root>");
    CVexaGridDlg dlg;
    dlg.SetTableProp(ThreeColumns());
    Run(dlg, [&](CVexaGridDlg& d) {
        Type(d, IDC_VEXAGRID_COLUMNS, "2");
        Click(d, IDC_VEXAGRID_CHANGEROWSCOLS);
        strAnswer = strSaved;
        Click(d, IDC_VEXAGRID_SAVETEMPLATE);
        EXPECT_EQ("save", strKind);
        CTableProp saved;
        ASSERT_EQ(TableTemplateRead, ReadTableTemplate(strSaved.c_str(), saved));
        EXPECT_EQ(2, saved.m_nCol);
        EXPECT_EQ(3024, saved.m_nWidth);

        // Saving over it asks first; No keeps the file.
        Type(d, IDC_VEXAGRID_COLUMNS, "3");
        Click(d, IDC_VEXAGRID_CHANGEROWSCOLS);
        m_boxes.QueueAnswer(IDNO);
        Click(d, IDC_VEXAGRID_SAVETEMPLATE);
        ASSERT_EQ(1u, CMessageBoxRecorder::Texts().size());
        EXPECT_EQ("Die angegebene Datei existiert bereits. Überschreiben?", CMessageBoxRecorder::Texts()[0]);
        ASSERT_EQ(TableTemplateRead, ReadTableTemplate(strSaved.c_str(), saved));
        EXPECT_EQ(2, saved.m_nCol);

        // Loading the two-column template gives the table its widths.
        Click(d, IDC_VEXAGRID_LOADTEMPLATE);
        EXPECT_EQ("open", strKind);
        EXPECT_EQ("1512 3024 | 1512 3024", Borders(d.m_rows, 0) + " | " + Borders(d.m_rows, 1));

        // A damaged template and a cancelled dialog change nothing.
        strAnswer = m_folder.Path("kaputt.ttp");
        Click(d, IDC_VEXAGRID_LOADTEMPLATE);
        EXPECT_EQ(2u, CMessageBoxRecorder::Texts().size());
        EXPECT_EQ("1512 3024", Borders(d.m_rows, 0));
        strAnswer.clear();
        Click(d, IDC_VEXAGRID_LOADTEMPLATE);
        EXPECT_EQ("1512 3024", Borders(d.m_rows, 0));

        // The shipped template, from the template folder.
        strAnswer = static_cast<LPCSTR>(GetTableTemplateFolder() + "Standard.ttp");
        Click(d, IDC_VEXAGRID_LOADTEMPLATE);
        EXPECT_EQ("1512 3024 4536", Borders(d.m_rows, 0));
        EXPECT_EQ("3", Text(d, IDC_VEXAGRID_COLUMNS));
        Click(d, IDOK);
    });
    EXPECT_EQ(2u, CMessageBoxRecorder::Texts().size());
}
