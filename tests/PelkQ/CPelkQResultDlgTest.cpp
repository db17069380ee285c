// The laterally loaded pile's result dialog on a real window.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxcmn.h>

#include <string>

#include "AfxHookScopes.h"
#include "CPelkQResultDlg.h"
#include "CWindowPicture.h"
#include "PlugInTestSupport.h"

class CPelkQResultDlgTest : public CPlugInTest
{
};

TEST_F(CPelkQResultDlgTest, OpensWithItsTreeTextAndOutputButton)
{
    std::string strButton;
    std::string strTreeClass;
    bool bMultiLine = false;
    bool bSideBySide = false;
    {
        // The hook runs while the dialog is modal, so it reads live child windows. Its findings go
        // into locals declared outside the scope, and they are checked only after DoModal has
        // returned.
        ModalHookScope hook([&](CDialog* pDlg) {
            CWnd* pTree = pDlg->GetDlgItem(IDC_PELKQ_RESULT_TREE);
            CWnd* pText = pDlg->GetDlgItem(IDC_PELKQ_RESULT_TEXT);
            CWnd* pButton = pDlg->GetDlgItem(IDC_PELKQ_RESULT_OUTPUT);
            ASSERT_NE(nullptr, pTree);
            ASSERT_NE(nullptr, pText);
            ASSERT_NE(nullptr, pButton);
            // 32 characters hold "SysTreeView32" (13 characters plus the terminator);
            // GetClassNameA cuts off longer names.
            char szClass[32] = "";
            ::GetClassNameA(pTree->m_hWnd, szClass, sizeof szClass);
            strTreeClass = szClass;
            bMultiLine = (pText->GetStyle() & ES_MULTILINE) != 0;
            CString strText;
            pButton->GetWindowText(strText);
            strButton = strText;
            CRect rcTree;
            CRect rcText;
            pTree->GetWindowRect(&rcTree);
            pText->GetWindowRect(&rcText);
            // Both rectangles are in screen coordinates, so the tree counts as left of the text
            // when its right edge does not pass the text's left edge; edges that touch count as
            // side by side.
            bSideBySide = rcTree.right <= rcText.left;
            // Filled as a caller would, for the picture.
            CTreeCtrl results;
            // Attach borrows the dialog's tree handle so InsertItem can be used. Detach gives it
            // back before the temporary CTreeCtrl is destroyed, so that destruction does not act
            // on the dialog's window.
            results.Attach(pTree->m_hWnd);
            const HTREEITEM hProof = results.InsertItem("Nachweis_EB");
            results.Detach();
            EXPECT_NE(nullptr, hProof);
            pText->SetWindowText("Ausnutzungsgrad 0,62\r\nrelevante LK 1");
            EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "pelkq_result_dialog.png", true));
            // Ending with IDCANCEL makes DoModal return that value, which the line below expects.
            pDlg->EndDialog(IDCANCEL);
        });
        CPelkQResultDlg dlg;
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
    }
    EXPECT_EQ("Ausgabe erzeugen", strButton);
    EXPECT_EQ("SysTreeView32", strTreeClass);
    EXPECT_TRUE(bMultiLine);
    EXPECT_TRUE(bSideBySide);
}
