// Popup menus tracked through the menu test hook.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Command IDs for the two menu items; only ID_PASTE is routed to a handler.
const UINT ID_COPY = 501;
const UINT ID_PASTE = 502;

// Receives the command a menu without TPM_RETURNCMD sends.
class CMenuOwner : public CWnd
{
public:
    std::vector<UINT> m_commands;

protected:
    // Records the paste command when the message loop below dispatches it.
    afx_msg void OnPaste() { m_commands.push_back(ID_PASTE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuOwner, CWnd)
    ON_COMMAND(ID_PASTE, OnPaste)
END_MESSAGE_MAP()

}  // namespace

TEST(CMenuTest, TrackingGoesThroughTheHook)
{
    CMenuOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, ID_COPY, "Kopieren"));
    ASSERT_TRUE(menu.AppendMenu(MF_SEPARATOR));
    ASSERT_TRUE(menu.AppendMenu(MF_STRING | MF_GRAYED, ID_PASTE, "Einfügen"));
    EXPECT_EQ(3, menu.GetMenuItemCount());
    EXPECT_EQ(ID_PASTE, menu.GetMenuItemID(2));
    CString text;
    menu.GetMenuString(ID_PASTE, text, MF_BYCOMMAND);
    EXPECT_EQ(std::string("Einfügen"), static_cast<const char*>(text));

    std::vector<std::string> seen;
    UINT nAnswer = ID_COPY;
    // The hook records the position, checks the menu and owner handles, and returns nAnswer as the
    // chosen command; the previous hook is kept so it can be restored.
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT nFlags, int x, int y, HWND hOwner) {
        seen.push_back(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(menu.m_hMenu, hMenu);
        EXPECT_EQ(owner.m_hWnd, hOwner);
        return nAnswer;
    });
    // With TPM_RETURNCMD the chosen ID comes back as the result, and 0 means the menu was
    // dismissed.
    EXPECT_EQ(static_cast<BOOL>(ID_COPY), menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 10, 20, &owner));
    nAnswer = 0;
    EXPECT_EQ(0, menu.TrackPopupMenu(TPM_RETURNCMD, 11, 21, &owner)) << "dismissed";
    nAnswer = ID_PASTE;
    // Without TPM_RETURNCMD the call answers TRUE, and the choice is posted to the owner as a
    // command.
    EXPECT_TRUE(menu.TrackPopupMenu(0, 12, 22, &owner));
    AfxSetMenuHook(previous);
    EXPECT_TRUE(owner.m_commands.empty()) << "the command is posted: it arrives after the call returned";
    MSG msg;
    // Pumping the owner's queue delivers the posted command to OnPaste.
    while (::PeekMessageA(&msg, owner.m_hWnd, 0, 0, PM_REMOVE))
        ::DispatchMessageA(&msg);

    EXPECT_EQ(3u, seen.size());
    EXPECT_EQ("12,22", seen.back());
    ASSERT_EQ(1u, owner.m_commands.size()) << "without TPM_RETURNCMD the choice arrives as a command";
    EXPECT_EQ(ID_PASTE, owner.m_commands[0]);
}

TEST(CMenuTest, LongItemTextsArriveWhole)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "Eintrag " + std::to_string(i) + " ";
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, ID_COPY, text.c_str()));
    CString strText = "Vorher";
    // GetMenuString returns the text length, here several thousand characters; for a missing ID it
    // returns 0 and empties the string filled before.
    EXPECT_EQ(static_cast<int>(text.size()), menu.GetMenuString(ID_COPY, strText, MF_BYCOMMAND));
    EXPECT_EQ(text, static_cast<const char*>(strText));
    EXPECT_EQ(0, menu.GetMenuString(999, strText, MF_BYCOMMAND)) << "no such item";
    EXPECT_TRUE(strText.IsEmpty());
}
