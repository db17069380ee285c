// The settings dialog: the registry options of section "Vexa" with their defaults, the
// dependent check boxes, OK writing all five, Cancel none, and the first page number.
#include <gtest/gtest.h>

#include <string>

#include "AfxHookScopes.h"
#include "CVexaDlgSettings.h"
#include "CWindowPicture.h"
#include "DocWindowsTestSupport.h"
#include "ToolDialogsTestSupport.h"

namespace
{
// Registry names in the same order as kChecks, so position i of Checks() and of Stored() describe
// the same option.
const char* const kNames[] = { "bGenErrors", "bVariableOverwritten", "bUnknownVar", "ltCmd", "ltHide" };
const UINT kChecks[] = { IDC_SETTINGS_ERRORS, IDC_SETTINGS_OVERWRITTEN, IDC_SETTINGS_UNKNOWN, IDC_SETTINGS_LT_COMMAND,
                         IDC_SETTINGS_LT_HIDE };

// One '1' or '0' per check box, in kChecks order; the defaults give "11100".
std::string Checks(CDialog* pDlg)
{
    std::string states;
    for (UINT nId : kChecks)
        states += pDlg->IsDlgButtonChecked(nId) ? '1' : '0';
    return states;
}

// Appends each stored value's text in kNames order. Single-digit values make it comparable with
// the Checks() string.
std::string Stored()
{
    std::string values;
    for (const char* pszName : kNames)
        values += CPrivateSettingsKey::Value(pszName);
    return values;
}

class CVexaDlgSettingsTest : public testing::Test
{
protected:
    // The actions receive the dialog once it is shown and must close it so DoModal returns.
    INT_PTR Run(const std::function<void(CDialog*)>& actions)
    {
        ModalHookScope hook(actions);
        return m_dlg.DoModal();
    }

    CPrivateSettingsKey m_key;
    CVexaDlgSettings m_dlg;
};
}

TEST_F(CVexaDlgSettingsTest, DefaultsAreShownAndOkWritesAllFive)
{
    // The first page number is handed in before DoModal, shown in its field, and read back after
    // OK.
    m_dlg.m_nFirstPage = 3;
    EXPECT_EQ(IDOK, Run([&](CDialog* pDlg) {
        // The first three options default to ticked and the last two to unticked. OK writes all
        // five, defaults included.
        EXPECT_EQ("11100", Checks(pDlg));
        EXPECT_EQ("3", ControlText(pDlg, IDC_SETTINGS_FIRST_PAGE));
        EXPECT_TRUE(CWindowPicture::SavePng(pDlg->m_hWnd, "docwindows_settings.png", true));
        ClickControl(pDlg, IDOK);
    }));
    EXPECT_EQ("11100", Stored());
    EXPECT_EQ(3, m_dlg.m_nFirstPage);
}

TEST_F(CVexaDlgSettingsTest, UntickingErrorsDisablesTheVariableMarksWhichAreStoredAllTheSame)
{
    EXPECT_EQ(IDOK, Run([&](CDialog* pDlg) {
        // Unticking the errors box disables the overwritten and unknown boxes. They keep their
        // ticks and are still stored as 1, giving "01101".
        ClickControl(pDlg, IDC_SETTINGS_ERRORS);
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_SETTINGS_OVERWRITTEN)->IsWindowEnabled());
        EXPECT_FALSE(pDlg->GetDlgItem(IDC_SETTINGS_UNKNOWN)->IsWindowEnabled());
        ClickControl(pDlg, IDC_SETTINGS_LT_HIDE);
        // The field is cleared and then 17 is typed, so OK hands back 17.
        pDlg->SetDlgItemText(IDC_SETTINGS_FIRST_PAGE, "");
        ClickControl(pDlg, IDC_SETTINGS_FIRST_PAGE);
        TypeIntoControl(pDlg, IDC_SETTINGS_FIRST_PAGE, "17");
        ClickControl(pDlg, IDOK);
    }));
    EXPECT_EQ("01101", Stored());
    EXPECT_EQ(17, m_dlg.m_nFirstPage);
}

TEST_F(CVexaDlgSettingsTest, StoredValuesAreShownAndCancelWritesNothing)
{
    struct
    {
        int values[5];
        const char* shown;
    } const cases[] = { { { 0, 1, 0, 1, 1 }, "01011" }, { { 7, 0, 1, 0, -1 }, "10101" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        for (int i = 0; i < 5; ++i)
            CPrivateSettingsKey::SetValue(kNames[i], c.values[i]);
        const std::string before = Stored();
        EXPECT_EQ(IDCANCEL, Run([&](CDialog* pDlg) {
            EXPECT_EQ(c.shown, Checks(pDlg));
            // The unknown-variable box is enabled exactly when the errors box is ticked.
            EXPECT_EQ(pDlg->IsDlgButtonChecked(IDC_SETTINGS_ERRORS) != 0,
                      pDlg->GetDlgItem(IDC_SETTINGS_UNKNOWN)->IsWindowEnabled() != 0);
            // A changed box followed by Cancel must still leave every stored value as it was.
            ClickControl(pDlg, IDC_SETTINGS_LT_COMMAND);
            ClickControl(pDlg, IDCANCEL);
        }));
        EXPECT_EQ(before, Stored());
    }
}
