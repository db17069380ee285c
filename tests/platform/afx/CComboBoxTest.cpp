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
    EXPECT_EQ(2, combo.SelectString(-1, "schl")) << "prefix, case ignored";
    EXPECT_EQ(2, combo.GetCurSel());
    CString text;
    combo.GetLBText(3, text);
    EXPECT_EQ("Ton, weich", Str(text));
    EXPECT_EQ(10, combo.GetLBTextLen(3));
    combo.GetLBText(9, text);
    EXPECT_EQ("", Str(text)) << "no such item";
    EXPECT_NE(CB_ERR, combo.SetItemData(1, 99));
    EXPECT_EQ(99u, combo.GetItemData(1));
    combo.ResetContent();
    EXPECT_EQ(0, combo.GetCount());
}
