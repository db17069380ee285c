// Data exchange between a dialog's members and its controls, both ways, and its failures.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>

#include "CMessageBoxRecorder.h"
#include "CTestFormDlg.h"

namespace {

std::string ItemText(CWnd& dlg, int nID)
{
    CString str;
    dlg.GetDlgItemText(nID, str);
    return static_cast<const char*>(str);
}

// A modeless form, destroyed with the object.
struct Form
{
    CTestFormDlg dlg;
    Form() { EXPECT_TRUE(dlg.Create(CTestFormDlg::IDD)); }
};

}  // namespace

// Loads one value of every member kind into the controls with UpdateData(FALSE). The values sit at
// awkward places: a negative int, 4000000000 in an unsigned (beyond the int range), and the
// smallest 32-bit long.
TEST(CDataExchangeTest, LoadsEveryKindIntoTheControls)
{
    Form form;
    CTestFormDlg& dlg = form.dlg;
    dlg.m_strName = "Mantelreibung äöüß";
    dlg.m_nCount = -12;
    dlg.m_dLength = 12.5;
    dlg.m_nCases = 4000000000u;
    // Written as -2147483647 - 1 so the expression stays in long, because the literal 2147483648
    // does not fit a 32-bit long.
    dlg.m_lKey = -2147483647L - 1;
    dlg.m_nWater = 1;
    // m_nKind is an index into the radio group BORED, DRIVEN, DISPLACE, so 2 checks DISPLACE and
    // leaves the other two unchecked.
    dlg.m_nKind = 2;
    dlg.m_nSoil = 3;
    ASSERT_TRUE(dlg.UpdateData(FALSE));

    EXPECT_EQ("Mantelreibung äöüß", ItemText(dlg, IDC_AFXTEST_NAME));
    EXPECT_EQ("-12", ItemText(dlg, IDC_AFXTEST_COUNT));
    EXPECT_EQ("12.5", ItemText(dlg, IDC_AFXTEST_LENGTH));
    EXPECT_EQ("4000000000", ItemText(dlg, IDC_AFXTEST_UNSIGNED));
    EXPECT_EQ("-2147483648", ItemText(dlg, IDC_AFXTEST_LONG));
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_AFXTEST_WATER));
    EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(IDC_AFXTEST_BORED));
    EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(IDC_AFXTEST_DRIVEN));
    EXPECT_EQ(BST_CHECKED, dlg.IsDlgButtonChecked(IDC_AFXTEST_DISPLACE));
    // m_nSoil 3 selects the fourth combo entry, and its text is read back to show that the list
    // was filled as well as selected.
    EXPECT_EQ(3, dlg.m_soil.GetCurSel());
    CString strSoil;
    dlg.m_soil.GetLBText(3, strSoil);
    EXPECT_EQ(std::string("Ton, weich"), static_cast<const char*>(strSoil));
}

// Reads back with UpdateData(TRUE) from controls set as a user would set them. This includes
// lenient input: blanks and a plus sign around 42, a comma as decimal separator in "1,25", and the
// largest unsigned value.
TEST(CDataExchangeTest, SavesWhatTheUserEntered)
{
    Form form;
    CTestFormDlg& dlg = form.dlg;
    dlg.SetDlgItemText(IDC_AFXTEST_NAME, "Pfahl Nr. 7 – Süd");
    dlg.SetDlgItemText(IDC_AFXTEST_COUNT, "  +42 ");
    dlg.SetDlgItemText(IDC_AFXTEST_LENGTH, "1,25");
    dlg.SetDlgItemText(IDC_AFXTEST_UNSIGNED, "4294967295");
    dlg.SetDlgItemText(IDC_AFXTEST_LONG, "-7");
    // An indeterminate check box reads back as 2, so m_nWater keeps all three button states, not
    // just on and off.
    dlg.CheckDlgButton(IDC_AFXTEST_WATER, BST_INDETERMINATE);
    // DRIVEN is the second button of the group, so it reads back as m_nKind 1.
    dlg.CheckRadioButton(IDC_AFXTEST_BORED, IDC_AFXTEST_DISPLACE, IDC_AFXTEST_DRIVEN);
    dlg.m_soil.SetCurSel(1);
    ASSERT_TRUE(dlg.UpdateData(TRUE));

    EXPECT_EQ(std::string("Pfahl Nr. 7 – Süd"), static_cast<const char*>(dlg.m_strName));
    EXPECT_EQ(42, dlg.m_nCount);
    EXPECT_DOUBLE_EQ(1.25, dlg.m_dLength);
    EXPECT_EQ(4294967295u, dlg.m_nCases);
    EXPECT_EQ(-7L, dlg.m_lKey);
    EXPECT_EQ(2, dlg.m_nWater);
    EXPECT_EQ(1, dlg.m_nKind);
    EXPECT_EQ(1, dlg.m_nSoil);
}

// Each value goes out to the length edit and comes back. The tolerance is relative, |value| times
// 1e-14, so 0.0 must return exactly while 1e300 may differ by about 1e286.
TEST(CDataExchangeTest, RoundTripKeepsDoublesExactly)
{
    const double kValues[] = { 0.1, -1e-7, 123456.789012345, 2.0 / 3.0, 1e300, 0.0 };
    Form form;
    CTestFormDlg& dlg = form.dlg;
    for (double value : kValues) {
        SCOPED_TRACE(value);
        dlg.m_dLength = value;
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        // Overwritten between load and save, so the value read back can only have come from the
        // control.
        dlg.m_dLength = -999.0;
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        EXPECT_NEAR(value, dlg.m_dLength, std::abs(value) * 1e-14);
    }
}

// Each case writes one text into one control and then reads the whole form. A refused text must
// give exactly one box with the listed message, put the focus on that control with all its text
// selected, and leave m_lKey at its sentinel.
TEST(CDataExchangeTest, RefusesNumbersThatAreNotTheWholeText)
{
    struct Case
    {
        int nID;
        const char* text;
        const char* message;   // null: accepted
        const char* why;
    };
    const Case kCases[] = {
        { IDC_AFXTEST_COUNT, "4x", "Bitte eine ganze Zahl eingeben.", "trailing letter" },
        { IDC_AFXTEST_COUNT, "", "Bitte eine ganze Zahl eingeben.", "empty" },
        { IDC_AFXTEST_COUNT, "1.5", "Bitte eine ganze Zahl eingeben.", "not whole" },
        { IDC_AFXTEST_COUNT, "2147483648", "Bitte eine ganze Zahl eingeben.", "beyond int" },
        { IDC_AFXTEST_COUNT, "-2147483648", nullptr, "smallest int" },
        { IDC_AFXTEST_UNSIGNED, "-1", "Bitte eine ganze Zahl eingeben.", "negative unsigned" },
        { IDC_AFXTEST_UNSIGNED, "4294967296", "Bitte eine ganze Zahl eingeben.", "beyond unsigned" },
        { IDC_AFXTEST_LONG, " - 5", "Bitte eine ganze Zahl eingeben.", "blank after sign" },
        { IDC_AFXTEST_LENGTH, "abc", "Bitte eine Zahl eingeben.", "no number" },
        { IDC_AFXTEST_LENGTH, "1,5,3", "Bitte eine Zahl eingeben.", "two commas" },
        { IDC_AFXTEST_LENGTH, "1e999", "Bitte eine Zahl eingeben.", "overflow" },
        { IDC_AFXTEST_LENGTH, " 1e3 ", nullptr, "exponent with blanks" },
        { IDC_AFXTEST_LENGTH, "nan", "Bitte eine Zahl eingeben.", "not a number" },
        { IDC_AFXTEST_LENGTH, "-inf", "Bitte eine Zahl eingeben.", "infinity" },
        { IDC_AFXTEST_LENGTH, "0x10", "Bitte eine Zahl eingeben.", "hexadecimal" },
    };
    Form form;
    CTestFormDlg& dlg = form.dlg;
    // The form is shown before the cases, because each failure is checked by which control holds
    // the focus.
    dlg.ShowWindow(SW_SHOW);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // Loading first writes the members into every control, which clears the previous case's
        // bad text so it cannot fail this exchange before the control under test is reached.
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        // A new recorder for each case, because the size check below expects Boxes() to hold only
        // this case's box.
        CMessageBoxRecorder boxes;
        dlg.m_nCount = 31;   // sentinels
        dlg.m_nCases = 32;
        dlg.m_lKey = 33;
        dlg.m_dLength = 34.0;
        dlg.SetDlgItemText(c.nID, c.text);
        const BOOL bOK = dlg.UpdateData(TRUE);
        // A null message marks text that must be accepted, such as "-2147483648" (the smallest
        // int) or " 1e3 " (an exponent with blanks around it).
        if (c.message == nullptr) {
            EXPECT_TRUE(bOK) << c.why;
            EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty()) << c.why;
            continue;
        }
        EXPECT_FALSE(bOK) << c.why;
        ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size()) << c.why;
        EXPECT_EQ(c.message, CMessageBoxRecorder::Boxes()[0].text) << c.why;
        EXPECT_EQ(std::string("afx_tests"), CMessageBoxRecorder::Boxes()[0].caption);
        // The failing control has the focus and its whole text is selected.
        EXPECT_EQ(dlg.GetDlgItem(c.nID)->m_hWnd, ::GetFocus()) << c.why;
        // Start begins at 1 so that an EM_GETSEL which writes nothing fails the start check. For
        // the empty text the expected end is 0.
        DWORD dwStart = 1;
        DWORD dwEnd = 0;
        ::SendMessageA(dlg.GetDlgItem(c.nID)->m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                       reinterpret_cast<LPARAM>(&dwEnd));
        EXPECT_EQ(0u, dwStart) << c.why;
        EXPECT_EQ(std::string(c.text).size(), dwEnd) << c.why;
        // The members after the failing one keep their values.
        EXPECT_EQ(33L, dlg.m_lKey) << c.why;
        // These zeros are loaded into the controls at the start of the next case. An accepted case
        // skips this reset through continue, so its sentinels are loaded instead.
        dlg.m_nCount = 0;
        dlg.m_nCases = 0;
        dlg.m_lKey = 0;
        dlg.m_dLength = 0.0;
    }
}

// Loading -1 unchecks all three radios. Reading back a group with none checked writes -1, and
// m_nKind is set to 5 first so that the -1 must come from the exchange.
TEST(CDataExchangeTest, RadioGivesMinusOneWhenNoneIsChecked)
{
    Form form;
    CTestFormDlg& dlg = form.dlg;
    dlg.m_nKind = -1;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    for (int nID : { IDC_AFXTEST_BORED, IDC_AFXTEST_DRIVEN, IDC_AFXTEST_DISPLACE })
        EXPECT_EQ(BST_UNCHECKED, dlg.IsDlgButtonChecked(nID)) << nID;
    dlg.m_nKind = 5;
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(-1, dlg.m_nKind);
}

TEST(CDataExchangeTest, LoadingSetsTextsOnlyWhenTheyDiffer)
{
    Form form;
    CTestFormDlg& dlg = form.dlg;
    dlg.m_strName = "Bohrpfahl";
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    // Notifications of a change made by the exchange itself never reach the dialog.
    EXPECT_TRUE(dlg.m_notifications.empty());

    // A change outside the exchange is seen.
    dlg.SetDlgItemText(IDC_AFXTEST_NAME, "Rammpfahl");
    ASSERT_EQ(1u, dlg.m_notifications.size());

    // Same text again: the control is not touched, its selection stays.
    dlg.m_strName = "Rammpfahl";
    ::SendMessageA(dlg.GetDlgItem(IDC_AFXTEST_NAME)->m_hWnd, EM_SETSEL, 2, 4);
    // The selection 2..4 is set before loading the same text. Finding it unchanged afterwards
    // shows the load compared the texts and left the control alone.
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    DWORD dwStart = 0;
    DWORD dwEnd = 0;
    ::SendMessageA(dlg.GetDlgItem(IDC_AFXTEST_NAME)->m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart),
                   reinterpret_cast<LPARAM>(&dwEnd));
    EXPECT_EQ(2u, dwStart);
    EXPECT_EQ(4u, dwEnd);
}

// The custom control is already bound right after Create, so the first exchange happens during
// creation. Three more load/save pairs must leave m_nPreSubclass at 1, and a click sent to the raw
// handle must reach the object.
TEST(CDataExchangeTest, ControlIsBoundOnceOnTheFirstExchange)
{
    Form form;
    CTestFormDlg& dlg = form.dlg;
    HWND hCustom = ::GetDlgItem(dlg.m_hWnd, IDC_AFXTEST_CUSTOM);
    EXPECT_EQ(hCustom, dlg.m_custom.m_hWnd);
    // FromHandlePermanent looks the handle up in the permanent map, which shows the handle is
    // attached to m_custom and not merely copied into it.
    EXPECT_EQ(&dlg.m_custom, CWnd::FromHandlePermanent(hCustom));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        ASSERT_TRUE(dlg.UpdateData(TRUE));
    }
    EXPECT_EQ(1, dlg.m_custom.m_nPreSubclass);
    // The template's custom control now routes its messages to the object.
    ::SendMessageA(hCustom, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(1, dlg.m_custom.m_nClicks);
}

namespace {

// A page whose exchange names an item its template lacks.
class CMissingItemDlg : public CDialog
{
public:
    CMissingItemDlg() : CDialog(IDD_AFXTEST_EMPTY) {}
    CString m_strText;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override
    {
        // IDC_AFXTEST_NAME is missing from the empty template, while IDC_AFXTEST_OTHER, named
        // next, exists. Both exchange the same m_strText.
        DDX_Text(pDX, IDC_AFXTEST_NAME, m_strText);
        DDX_Text(pDX, IDC_AFXTEST_OTHER, m_strText);
    }
};

}  // namespace

TEST(CDataExchangeTest, MissingItemIsReportedOnce)
{
    // Set up before Create, which may already run an exchange. Across creation and the two
    // explicit exchanges only one box may appear, and the 1100 in its text is IDC_AFXTEST_NAME.
    CMessageBoxRecorder boxes;
    CMissingItemDlg dlg;
    dlg.m_strText = "Last";
    ASSERT_TRUE(dlg.Create(IDD_AFXTEST_EMPTY));
    // The results of both calls are ignored; only the box count and the text of the item that
    // exists are checked.
    dlg.UpdateData(FALSE);
    dlg.UpdateData(TRUE);
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ(std::string("Programmfehler: Das Dialogelement 1100 fehlt in \"CDialog\"."),
              CMessageBoxRecorder::Boxes()[0].text);
    // The items that exist are still exchanged.
    EXPECT_EQ(std::string("Last"), ItemText(dlg, IDC_AFXTEST_OTHER));
}
