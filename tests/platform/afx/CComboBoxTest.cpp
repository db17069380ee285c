// Combo box wrapper.
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

TEST(CComboBoxTest, FillsSelectsAndReads)
{
    CControlParent parent;
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | CBS_HASSTRINGS, CRect(0, 0, 200, 200),
                             &parent, 12));
    for (const char* psz : { "Sand", "Kies", "Schluff", "Ton, weich" })
        combo.AddString(psz);
    EXPECT_EQ(4, combo.GetCount());
    EXPECT_EQ(CB_ERR, combo.GetCurSel());
    // Searching from -1 starts at the first item; "schl" matches "Schluff" by prefix, ignoring
    // case.
    EXPECT_EQ(2, combo.SelectString(-1, "schl")) << "prefix, case ignored";
    EXPECT_EQ(2, combo.GetCurSel());
    CString text;
    combo.GetLBText(3, text);
    EXPECT_EQ("Ton, weich", Str(text));
    // "Ton, weich" has 10 characters.
    EXPECT_EQ(10, combo.GetLBTextLen(3));
    // Index 9 is past the four items, so the text ends up empty.
    combo.GetLBText(9, text);
    EXPECT_EQ("", Str(text)) << "no such item";
    EXPECT_NE(CB_ERR, combo.SetItemData(1, 99));
    EXPECT_EQ(99u, combo.GetItemData(1));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}

namespace {

// A drop-down list that hears its own opening and closing (reflected notifications).
class CReflectingCombo : public CComboBox
{
public:
    // Holds "auf" and "zu" in the order the combo box reported opening and closing.
    std::vector<std::string> m_events;

protected:
    // ON_CONTROL_REFLECT routes the combo's own CBN_DROPDOWN and CBN_CLOSEUP back to it, so the
    // parent plays no part.
    afx_msg void OnDropDown() { m_events.push_back("auf"); }
    afx_msg void OnCloseUp() { m_events.push_back("zu"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectingCombo, CComboBox)
    ON_CONTROL_REFLECT(CBN_DROPDOWN, OnDropDown)
    ON_CONTROL_REFLECT(CBN_CLOSEUP, OnCloseUp)
END_MESSAGE_MAP()

// The combo box's edit child, bound by its id.
class CComboEditChild : public CEdit
{
public:
    std::string m_typed;

protected:
    // Records each character, then passes it on so that the edit still shows it.
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        m_typed += static_cast<char>(nChar);
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CComboEditChild, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

}  // namespace

TEST(CComboBoxTest, DropDownComboBindsItsEditChildAndHearsItsOwnNotifications)
{
    CControlParent parent;
    CReflectingCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL,
                             CRect(0, 0, 200, 200), &parent, 13));
    combo.AddString("Beton");
    CComboEditChild edit;
    // Binds this object to the existing edit window; afterwards the permanent map answers it for
    // that handle, and no second object can bind the same window.
    ASSERT_TRUE(edit.SubclassDlgItem(1001, &combo)) << "the edit child of a drop-down combo box has id 1001";
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(edit.m_hWnd));
    CEdit second;
    EXPECT_FALSE(second.SubclassDlgItem(1001, &combo)) << "bound already";
    EXPECT_FALSE(second.SubclassDlgItem(1002, &combo)) << "no such child";

    edit.SendMessage(WM_CHAR, 'B', 1);
    // Cast to unsigned char so the byte goes out as a positive wParam; the cast in OnChar turns it
    // back into the same char.
    edit.SendMessage(WM_CHAR, static_cast<unsigned char>('ü'), 1);
    EXPECT_EQ("Bü", edit.m_typed);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ("Bü", Str(text)) << "default processing reached the edit";

    combo.ShowDropDown(TRUE);
    combo.ShowDropDown(FALSE);
    EXPECT_EQ((std::vector<std::string>{ "auf", "zu" }), combo.m_events);
    // CControlParent records only WM_NOTIFY codes, and the combo's notifications went back to the
    // combo itself.
    EXPECT_TRUE(parent.m_codes.empty()) << "no WM_NOTIFY involved";
}
