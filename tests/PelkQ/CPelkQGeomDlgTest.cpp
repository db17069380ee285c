// The geometry page on real windows: values stored as entered, the preview redrawn only for a
// change, the designation typed into the data.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <string>

#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CtrlAKey.h"
#include "CWindowPicture.h"
#include "CPelkQGeomDlg.h"
#include "PelkQPageHost.h"
#include "PelkQResource.h"
#include "PlugInTestSupport.h"

namespace
{
class CGeomFixture
{
public:
    // The geometry is set before SetData and Show, so the page's first display already holds it,
    // read back as 15.000 m, 1.200 m, 12.5 cm, 0.500 m and 3.000 m.
    CGeomFixture()
    {
        m_data.m_geom.bez = "Pfahl 1";
        m_data.m_geom.laenge = Value(m_data, 15.0);
        m_data.m_geom.durchmesser = Value(m_data, 1.2);
        m_data.m_geom.d1 = Value(m_data, 12.5);
        m_data.m_geom.okg = Value(m_data, 0.5);
        m_data.m_geom.gw = Value(m_data, 3.0);
        m_page.SetData(&m_data);
        EXPECT_TRUE(m_host.Show(m_page, CPelkQGeomDlg::IDD));
    }
    void Enter(CTRXGridCtrl& grid, int nRow, const char* pszText)
    {
        // Column 3 is the value column, after label and symbol; keys go to the window that has the
        // focus after GoToCell, which may be a cell editor rather than the grid.
        grid.GoToCell(nRow, 3);
        CMessageDriver::TypeText(::GetFocus(), pszText);

        // Return commits the entry before Escape is pressed, so Escape cannot cancel what Return
        // stored.
        CMessageDriver::KeyPress(::GetFocus(), VK_RETURN);
        CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
    }

    CMessageBoxRecorder m_boxes;
    // Its m_nRefreshes counts preview redraws; the tests read it to tell a change from a repeat.
    CCountingPelkQData m_data;
    CPelkQPageHost m_host;
    // Declared after m_data, so it is destroyed before the data whose address SetData gives it.
    CPelkQGeomDlg m_page;
};
}

class CPelkQGeomDlgTest : public CPlugInTest
{
};

TEST_F(CPelkQGeomDlgTest, ShowsTheValuesWithLabelsSymbolsAndUnits)
{
    CGeomFixture f;
    const struct
    {
        CTRXGridCtrl* pGrid;
        int nRow;
        const char* pszLabel;
        const char* pszSymbol;
        const char* pszValue;
    } rows[] = {
        { &f.m_page.m_grid01, 1, "Länge", "l", "15.000 m" },
        { &f.m_page.m_grid01, 2, "Durchmesser", "d", "1.200 m" },
        { &f.m_page.m_grid01, 3, "stat.Ergänzungshöhe", "d1", "12.5 cm" },
        { &f.m_page.m_grid02, 1, "Oberkante Gelände", "okg", "0.500 m" },
        { &f.m_page.m_grid02, 2, "Grundwasserstand", "gw", "3.000 m" },
    };
    // The expected texts show d1 in cm with one decimal and the other lengths in m with three,
    // e.g. 12.5 gives 12.5 cm but 1.2 gives 1.200 m.
    for (const auto& row : rows) {
        EXPECT_EQ(row.pszLabel, Str(row.pGrid->GetItemText(row.nRow, 1)));
        EXPECT_EQ(row.pszSymbol, Str(row.pGrid->GetItemText(row.nRow, 2)));
        EXPECT_EQ(row.pszValue, Str(row.pGrid->GetItemText(row.nRow, 3)));
        EXPECT_FALSE(row.pGrid->IsCellEditable(row.nRow, 1));
        EXPECT_TRUE(row.pGrid->IsCellEditable(row.nRow, 3));
    }
    CString strName;
    f.m_page.GetDlgItemText(IDC_GEOM_NAME, strName);
    EXPECT_EQ("Pfahl 1", Str(strName));
    EXPECT_TRUE(f.m_page.GetDlgItem(IDC_GEOM_MATERIAL)->IsWindowEnabled());
}

TEST_F(CPelkQGeomDlgTest, OnlyAChangedValueIsStoredAndRedrawsThePreview)
{
    CGeomFixture f;
    // Reset after the fixture is built, so redraws caused by showing the page are not counted.
    f.m_data.m_nRefreshes = 0;
    f.Enter(f.m_page.m_grid01, 1, "15");
    EXPECT_EQ(0, f.m_data.m_nRefreshes) << "the same number again";
    // 10+5 has the same value, 15, yet counts as a change: the entry becomes a formula and is no
    // longer a plain number.
    f.Enter(f.m_page.m_grid01, 1, "10+5");
    EXPECT_EQ(1, f.m_data.m_nRefreshes) << "a formula is a change";
    EXPECT_FALSE(f.m_data.m_geom.laenge.m_bIsNumber);
    // A comma is taken as the decimal separator: 1,5 is stored as 1.5 and shown as 1.500 m.
    f.Enter(f.m_page.m_grid01, 2, "1,5");
    EXPECT_EQ(1.5, f.m_data.m_geom.durchmesser.GetValue());
    EXPECT_EQ("1.500 m", Str(f.m_page.m_grid01.GetItemText(2, 3)));
    f.Enter(f.m_page.m_grid02, 2, "4");
    EXPECT_EQ(4.0, f.m_data.m_geom.gw.GetValue());

    // A formula that divides by zero is refused with one message box, and both the stored 1.5 and
    // the shown 1.500 m stay.
    f.Enter(f.m_page.m_grid01, 2, "1/0");
    ASSERT_EQ(1u, f.m_boxes.Boxes().size()) << "text that is no number or formula is refused";
    EXPECT_EQ("Division durch Null.", f.m_boxes.Texts()[0]);
    EXPECT_EQ(1.5, f.m_data.m_geom.durchmesser.GetValue());
    EXPECT_EQ("1.500 m", Str(f.m_page.m_grid01.GetItemText(2, 3)));
}

TEST_F(CPelkQGeomDlgTest, TheDesignationReachesTheDataWithEveryKeystrokeButNotWhenLoaded)
{
    CGeomFixture f;
    f.m_data.m_nRefreshes = 0;
    CWnd* pName = f.m_page.GetDlgItem(IDC_GEOM_NAME);
    pName->SetFocus();
    ::SendMessageA(pName->m_hWnd, EM_SETSEL, 0, -1);
    CMessageDriver::TypeText(pName->m_hWnd, "P7");
    EXPECT_EQ("P7", Str(f.m_data.m_geom.bez));
    // Two characters, two refreshes: the designation is stored and the preview redrawn at each
    // keystroke.
    EXPECT_EQ(2, f.m_data.m_nRefreshes);

    // Loading another position's values must not save the page's old values into it.
    f.m_data.m_geom.bez = "Neu";
    f.m_data.m_geom.laenge = Value(f.m_data, 9.0);
    // UpdateData(FALSE) loads the data into the page; laenge still being 9.0 afterwards shows the
    // grid's old 15 was not written back.
    f.m_page.UpdateData(FALSE);
    EXPECT_EQ(9.0, f.m_data.m_geom.laenge.GetValue());
    EXPECT_EQ("9.000 m", Str(f.m_page.m_grid01.GetItemText(1, 3)));
}

namespace
{
// The selection and the text of an edit box.
std::string SelectionOf(HWND hEdit)
{
    // EM_GETSEL writes the selection's start and end into the two DWORDs; the end is one past the
    // last selected character, hence the half-open bracket, e.g. Pfahl 1 [0, 7).
    DWORD nStart = 0;
    DWORD nEnd = 0;
    ::SendMessageA(hEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
    char szText[128] = "";
    ::GetWindowTextA(hEdit, szText, sizeof szText);
    return std::string(szText) + " [" + std::to_string(nStart) + ", " + std::to_string(nEnd) + ")";
}
}

// Ctrl+A selects the whole text of the designation field and of a cell's editor, and types
// nothing.
TEST_F(CPelkQGeomDlgTest, CtrlASelectsTheWholeTextOfAnEditBox)
{
    CGeomFixture f;
    CWnd* pName = f.m_page.GetDlgItem(IDC_GEOM_NAME);
    ASSERT_NE(nullptr, pName);
    pName->SetFocus();
    ::SendMessageA(pName->m_hWnd, EM_SETSEL, 3, 3);
    PressCtrlA();
    EXPECT_EQ("Pfahl 1 [0, 7)", SelectionOf(pName->m_hWnd));
    EXPECT_TRUE(CWindowPicture::SavePng(f.m_page.m_hWnd, "pelkq-geom-name-selected.png"));
    CMessageDriver::TypeText(::GetFocus(), "Mast");
    EXPECT_EQ("Mast [4, 4)", SelectionOf(pName->m_hWnd)) << "what is typed replaces the selection";

    CTRXGridCtrl& grid = f.m_page.m_grid01;
    grid.SetFocus();
    grid.GoToCell(1, 3);
    CMessageDriver::KeyPress(::GetFocus(), VK_F2);
    // The cell editor is found as a child window of class Edit of the grid; it holds the bare 15,
    // not the formatted 15.000 m.
    const HWND hEditor = ::FindWindowExA(grid.m_hWnd, nullptr, "Edit", nullptr);
    ASSERT_NE(nullptr, hEditor);
    PressCtrlA();
    EXPECT_EQ("15 [0, 2)", SelectionOf(hEditor));
    CMessageDriver::KeyPress(::GetFocus(), VK_ESCAPE);
    // Escape leaves the cell's value as it was, so no message box is raised.
    EXPECT_TRUE(f.m_boxes.Boxes().empty());
}
