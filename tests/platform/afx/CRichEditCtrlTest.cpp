// Rich-edit wrapper on "RichEdit20A".
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CControlParent.h"

namespace {

// Stream-out callback: the cookie carries the target std::string, each chunk of cb bytes is
// appended, all of it is reported as taken through pcb, and the 0 return lets streaming go on.
DWORD CALLBACK CollectText(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    reinterpret_cast<std::string*>(dwCookie)->append(reinterpret_cast<const char*>(pbBuff), static_cast<size_t>(cb));
    *pcb = cb;
    return 0;
}

}  // namespace

TEST(CRichEditCtrlTest, EditsSelectsAndStreamsOut)
{
    ASSERT_TRUE(AfxInitRichEdit2());
    CControlParent parent;
    CRichEditCtrl edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 300, 200), &parent, 17));
    char szClass[64] = "";
    ::GetClassNameA(edit.m_hWnd, szClass, sizeof szClass);
    EXPECT_EQ(std::string("RichEdit20A"), szClass);
    edit.ReplaceSel("Mantelreibung");
    EXPECT_EQ(13, edit.GetTextLength());
    edit.SetSel(0, 6);
    long nStart = -1;
    long nEnd = -1;
    edit.GetSel(nStart, nEnd);
    EXPECT_EQ(0, nStart);
    EXPECT_EQ(6, nEnd);
    // Replacing the selected first six characters "Mantel" with "Spitzen" turns "Mantelreibung"
    // into "Spitzenreibung"; TRUE marks the replacement as undoable.
    edit.ReplaceSel("Spitzen", TRUE);
    edit.SetEventMask(ENM_SELCHANGE);
    EXPECT_EQ(static_cast<DWORD>(ENM_SELCHANGE), edit.SetEventMask(0)) << "answers the previous mask";

    std::string text;
    // The fields are the cookie, the error status and the callback.
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&text), 0, &CollectText };
    edit.StreamOut(SF_TEXT, es);
    EXPECT_EQ("Spitzenreibung", text);
}
