// The material dialog on real windows under Xvfb with the shipped standard material database:
// the concrete group chosen makes the grade list follow, OK writes the three texts, Cancel leaves
// them, an empty steel grade becomes the norm's first, and the material editor is started on the
// chosen steel with the databases reopened afterwards.
#include "CCommonMate03Dlg.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <stoffel.h>

#include "AfxHookScopes.h"
#include "CMateHandler.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "GridTestInput.h"
#include "PagesTestSupport.h"
#include "SystemFolders.h"

namespace
{
// A narrow cast of CString, usable only where CString holds char.
std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// Joins a combo cell's items with "|" so that a whole list is compared in one check.
std::string Items(CTRXGridCtrl& grid, int nRow, int nCol)
{
    CStringArray items;
    grid.GetComboItems(nRow, nCol, &items);
    std::string out;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        out += (i > 0 ? "|" : "") + Str(items[i]);
    return out;
}

std::string Record(const CMateRecord& r)
{
    return Str(r.betonGruppe) + " / " + Str(r.beton) + " / " + Str(r.betonstahl);
}

// Clicks the centre of the control's client area through the message driver; the ASSERT leaves
// only Click, not the test.
void Click(CWnd* pDlg, UINT nId)
{
    CWnd* pCtrl = pDlg->GetDlgItem(nId);
    ASSERT_NE(nullptr, pCtrl);
    CRect rc;
    pCtrl->GetClientRect(&rc);
    CMessageDriver::Click(pCtrl->m_hWnd, rc.CenterPoint().x, rc.CenterPoint().y);
}

// The shipped standard database and an empty user database of the test's own.
class CCommonMate03DlgTest : public CPagesTest
{
protected:
    // The global handler is destroyed first so that no earlier handler keeps other databases open.
    // The hook then points the library at the shipped standard file and a user file in the test's
    // own folder before the handler is rebuilt.
    void SetUp() override
    {
        CMateHandler::DestroyGlobal();
        const std::string strStandard = InstallProgDir() + "\\..\\stoffel\\standard.kvx";
        STOFFEL_SetTestHook(strStandard.c_str(), m_folder.Path("user.material.dat").c_str());
        CMateHandler::BuildGlobal();
    }
    // Reverse order: the handler goes before the hook it was built under.
    void TearDown() override
    {
        CMateHandler::DestroyGlobal();
        STOFFEL_SetTestHook(nullptr, nullptr);
    }

    // Runs the dialog as the geometry page does, on a working copy of the record.
    INT_PTR Run(int nNorm, const std::function<void(CCommonMate03Dlg&)>& user)
    {
        // The hook runs the test's actions once the modal dialog exists; a failed ASSERT returns
        // only from this lambda.
        ModalHookScope hook([&](CDialog* pDlg) {
            CCommonMate03Dlg* pMate = dynamic_cast<CCommonMate03Dlg*>(pDlg);
            ASSERT_NE(nullptr, pMate);
            user(*pMate);
        });
        // The dialog works on the copy; the tests show that m_record, the target, changes only on
        // OK.
        CMateRecord copy = m_record;
        CCommonMate03Dlg dlg;
        dlg.m_nNorm = nNorm;
        dlg.m_pTarget = &m_record;
        dlg.m_pCopy = &copy;
        return dlg.DoModal();
    }

    CTestFolder m_folder;
    CMessageBoxRecorder m_boxes;
    CMateRecord m_record{ "Normalbeton", "C30/37", "B500B" };
};
}  // namespace

TEST_F(CCommonMate03DlgTest, ChoosingAGroupOffersItsGradesAndOkWritesTheChoice)
{
    const INT_PTR nResult = Run(0, [&](CCommonMate03Dlg& dlg) {
        CCommonMate03Grid01& concrete = dlg.m_grid01;
        CCommonMate03Grid02& steel = dlg.m_grid02;
        EXPECT_EQ("Normalbeton", Str(concrete.GetItemText(1, 1)));
        EXPECT_EQ("C30/37", Str(concrete.GetItemText(1, 2)));
        EXPECT_EQ("Normalbeton|Leichtbeton", Items(concrete, 1, 1));
        EXPECT_EQ("C12/15|C16/20|C20/25|C25/30|C30/37|C35/45|C40/50|C45/55|C50/60|C55/67|C60/75|C70/85|C80/95|"
                  "C90/105",
                  Items(concrete, 1, 2));
        EXPECT_EQ("B500A|B500B", Items(steel, 1, 1));
        EXPECT_EQ("B500B", Str(steel.GetItemText(1, 1)));
        EXPECT_EQ("Fundament", Str(concrete.GetItemText(1, 0)));
        EXPECT_FALSE(concrete.IsCellEditable(1, 0));
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_material.png"));

        // Choosing the second group resets the grade to that group's first and reloads the grade
        // list.
        ChooseComboItem(concrete, 1, 1, 1);
        EXPECT_EQ("Leichtbeton", Str(concrete.GetItemText(1, 1)));
        EXPECT_EQ("LC12/13", Str(concrete.GetItemText(1, 2))) << "the group's first grade";
        EXPECT_EQ("LC12/13|LC16/18|LC20/22|LC25/28|LC30/33|LC35/38|LC40/44|LC45/50|LC50/55|LC55/60|LC60/66|"
                  "LC70/77|LC80/88",
                  Items(concrete, 1, 2));
        // The fifth grade and the first steel, LC30/33 and B500A, are written only by OK below.
        ChooseComboItem(concrete, 1, 2, 4);
        ChooseComboItem(steel, 1, 1, 0);
        EXPECT_EQ("Normalbeton / C30/37 / B500B", Record(m_record)) << "nothing before OK";
        EXPECT_TRUE(CWindowPicture::SavePng(dlg.m_hWnd, "pages_material_leichtbeton.png"));
        Click(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("Leichtbeton / LC30/33 / B500A", Record(m_record));
    // No message box appeared.
    EXPECT_TRUE(CMessageBoxRecorder::Texts().empty());
}

TEST_F(CCommonMate03DlgTest, CancelLeavesTheRecordEvenAfterAGroupChange)
{
    const INT_PTR nResult = Run(30, [&](CCommonMate03Dlg& dlg) {
        ChooseComboItem(dlg.m_grid01, 1, 1, 1);
        EXPECT_EQ("LC12/13", Str(dlg.m_grid01.GetItemText(1, 2)));
        Click(&dlg, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, nResult);
    EXPECT_EQ("Normalbeton / C30/37 / B500B", Record(m_record));
}

TEST_F(CCommonMate03DlgTest, AnEmptyChoiceShowsTheNormsFirstGradesAndOkStoresThem)
{
    m_record = CMateRecord();
    // With an empty record, norm 1 offers the BSt steels, and OK stores the first group, its first
    // grade and the first steel.
    const INT_PTR nResult = Run(1, [&](CCommonMate03Dlg& dlg) {
        EXPECT_EQ("BSt 500 S|BSt 500 M", Items(dlg.m_grid02, 1, 1));
        Click(&dlg, IDOK);
    });
    EXPECT_EQ(IDOK, nResult);
    EXPECT_EQ("Normalbeton / C12/15 / BSt 500 S", Record(m_record)) << "DIN 1045-1";
}

TEST_F(CCommonMate03DlgTest, TheMaterialEditorStartsOnTheChosenSteel)
{
    const std::string strLog = m_folder.Path("kostrin.log");
    // The program folder and the environment make the editor that the button starts run in batch
    // mode and write to strLog; they are reset after Run.
    SetProgDirOverride(TestsInstallProgDir().c_str());
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
    SetEnvironmentVariableA("TRX_STANDIN_LOG", strLog.c_str());
    m_record.betonstahl = "BSt 500 SA";
    Run(30, [&](CCommonMate03Dlg& dlg) {
        Click(&dlg, IDC_MATE03_EDITOR);
        // After the editor returns, the grid shows B500A for the stored "BSt 500 SA", and both
        // databases are open again.
        EXPECT_EQ("B500A", Str(dlg.m_grid02.GetItemText(1, 1))) << "the name the database uses";
        EXPECT_TRUE(CMateHandler::Global().IsStandardOpen());
        EXPECT_TRUE(CMateHandler::Global().IsUserOpen());
        Click(&dlg, IDCANCEL);
    });
    SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
    SetEnvironmentVariableA("TRX_STANDIN_LOG", NULL);
    SetProgDirOverride(NULL);
    const std::string strLogged = CTestFolder::ReadFile(strLog);
    // The log must hold the editor's category, subcategory, norm and the chosen steel under its
    // database name.
    EXPECT_NE(std::string::npos,
              strLogged.find("kat=\"Stahl\" ukat=\"Betonstahl\" norm=\"EC2 NA (DE)\" objekt=\"B500A\"\n"))
        << strLogged;
    // Cancel keeps even the old steel name.
    EXPECT_EQ("Normalbeton / C30/37 / BSt 500 SA", Record(m_record)) << "cancelled";
}
