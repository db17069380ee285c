// The drawing layer's dialogs that hold the 2D graph control, opened on the real controls.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "AfxHookScopes.h"
#include "CVistrel2D.h"
#include "CWindowPicture.h"
#include "DrawingResource.h"
#include "vistrel.h"

namespace
{
// A dialog of the template with a 2D graph control bound to each of the ids.
class CGraphsDlg : public CDialog
{
public:
    // m_graphs is sized from m_ids after the move. This works because m_ids is declared first and
    // so is initialised first. Element i is bound to id i.
    CGraphsDlg(UINT nTemplate, std::vector<int> ids) : CDialog(nTemplate), m_ids(std::move(ids)), m_graphs(m_ids.size()) {}

    std::vector<int> m_ids;
    std::vector<CVistrel2D> m_graphs;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // Binding each wrapper here lets the hook draw through m_graphs once the dialog is open.
        for (size_t i = 0; i < m_ids.size(); ++i)
            DDX_Control(pDX, m_ids[i], m_graphs[i]);
    }
};

// Returns the window class name of a dialog item, or an empty string when the id has no control.
// The 32-byte buffer cuts longer names to 31 characters.
std::string ClassOf(CWnd* pDlg, int nId)
{
    char szClass[32] = "";
    CWnd* pItem = pDlg->GetDlgItem(nId);
    if (pItem != nullptr)
        ::GetClassNameA(pItem->m_hWnd, szClass, sizeof szClass);
    return szClass;
}
}

TEST(DrawingDialogsTest, BothTemplatesOpenWithTheirGraphControls)
{
    // The graph control classes must be registered before a template that uses them can be
    // created.
    ASSERT_TRUE(VistrelRegisterClasses());
    const struct
    {
        UINT nTemplate;
        std::vector<int> graphs;
        const char* pszCaption;
        const char* pszPicture;
    } cases[] = {
        { IDD_DRAWING_SKETCHES,
          { IDC_SKETCHES_GRAPH1, IDC_SKETCHES_GRAPH2, IDC_SKETCHES_GRAPH3, IDC_SKETCHES_GRAPH4 },
          "Skizzen", "drawing_dialog_sketches.png" },
        { IDD_DRAWING_REINFORCEMENT, { IDC_REINFORCEMENT_GRAPH }, "Bewehrungsangaben", "drawing_dialog_reinforcement.png" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCaption);
        CGraphsDlg dlg(c.nTemplate, c.graphs);
        std::string strCaption;
        std::string strRaster;
        std::vector<std::string> classes;
        {
            // All checks run inside the hook while the modal dialog is up, writing into locals
            // that are read after DoModal returns. EndDialog(IDCANCEL) ends the modal loop.
            ModalHookScope hook([&](CDialog* pDlg) {
                CString strText;
                pDlg->GetWindowText(strText);
                strCaption = strText;
                for (int nId : c.graphs)
                    classes.push_back(ClassOf(pDlg, nId));
                // Only the sketches template has these extra controls. They are pushed in the
                // order of the expected list at the end.
                if (c.nTemplate == IDD_DRAWING_SKETCHES) {
                    classes.push_back(ClassOf(pDlg, IDC_SKETCHES_GRAPH3D));
                    classes.push_back(ClassOf(pDlg, IDC_SKETCHES_TEXT));
                    classes.push_back(ClassOf(pDlg, IDC_SKETCHES_TAB));
                    classes.push_back(ClassOf(pDlg, IDC_SKETCHES_RASTER));
                    // The label before the grid spacing field.
                    CWnd* pLabel = pDlg->GetDlgItem(IDC_SKETCHES_RASTER)->GetWindow(GW_HWNDPREV);
                    // GW_HWNDPREV takes the sibling just before the field in the dialog's window
                    // order.
                    pLabel->GetWindowText(strText);
                    strRaster = strText;
                }
                // The bound wrappers reach their controls: a line in each.
                for (CVistrel2D& graph : static_cast<CGraphsDlg*>(pDlg)->m_graphs) {
                    graph.Clear();
                    graph.DrawLine(0, 0, 10, 5);
                    graph.Refresh();
                }
                // The picture is saved while the lines just drawn are on screen, before the dialog
                // is ended.
                EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, c.pszPicture, true));
                pDlg->EndDialog(IDCANCEL);
            });
            EXPECT_EQ(IDCANCEL, dlg.DoModal());
        }
        EXPECT_EQ(c.pszCaption, strCaption);
        // The expected classes start with one Vistrel2D per graph id, in the order they were
        // pushed in the hook.
        std::vector<std::string> expected(c.graphs.size(), "Vistrel2D");
        if (c.nTemplate == IDD_DRAWING_SKETCHES) {
            expected.insert(expected.end(), { "Vistrel3D", "TrxRichText", "SysTabControl32", "Edit" });
            EXPECT_EQ("Raster (cm):", strRaster);
        }
        EXPECT_EQ(expected, classes);
    }
}
