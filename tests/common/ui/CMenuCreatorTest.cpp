// Popup menus from item paths: the trees that paths make, and tracking through the menu hook.
#include "CMenuCreator.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AfxTestHooks.h"
#include "MenuDump.h"

namespace {

// The arguments of one AddItem call.
struct Item
{
    const char* pszPath;
    UINT nID;
    BOOL bSeparator;
    BOOL bChecked;
};

// In the expected menu, "text=id" is an item and "|" separates entries. "*" marks a checked item,
// "name[...]" is a sub-menu and "---" is a separator.
struct TreeCase
{
    std::vector<Item> items;
    const char* pszMenu;
    const char* pszWhy;
};

}  // namespace

TEST(CMenuCreatorTest, PathsMakeTheMenuTree)
{
    // Equal texts merge into one entry and keep the first. Separators merge only when their texts
    // are equal, so each separator needs its own text. An empty path is ignored, and a trailing
    // backslash gives a plain item.
    const TreeCase cases[] = {
        { { { "Zeile löschen", 1, FALSE, FALSE }, { "Zeile kopieren", 2, FALSE, TRUE } },
          "Zeile löschen=1|*Zeile kopieren=2", "plain items in order, checked as asked" },
        { { { "Geometrie\\Länge", 1, FALSE, FALSE }, { "Geometrie\\Breite", 2, FALSE, FALSE } },
          "Geometrie[Länge=1|Breite=2]", "one sub-menu for the shared first part" },
        { { { "A", 1, FALSE, FALSE }, { "A", 2, FALSE, FALSE } }, "A=1", "the first of two equal texts stays" },
        { { { "a", 1, FALSE, FALSE }, { "A", 2, FALSE, FALSE } }, "a=1|A=2", "texts compare case-sensitively" },
        { { { "X\\Y\\Z", 5, FALSE, FALSE }, { "X\\W", 6, FALSE, FALSE }, { "V", 7, FALSE, FALSE } },
          "X[Y[Z=5]|W=6]|V=7", "three levels" },
        { { { "Eins", 1, FALSE, FALSE }, { "Separator1", 0, TRUE, FALSE }, { "Zwei", 2, FALSE, FALSE },
            { "Separator2", 0, TRUE, FALSE } },
          "Eins=1|---|Zwei=2|---", "separators need texts of their own" },
        { { { "Sep", 0, TRUE, FALSE }, { "Sep", 0, TRUE, FALSE } }, "---", "equal separator texts make one" },
        { { { "", 9, FALSE, FALSE }, { "B", 3, FALSE, FALSE } }, "B=3", "an empty path adds nothing" },
        { { { "Gruppe\\", 4, FALSE, FALSE } }, "Gruppe=4", "nothing after the backslash: the item itself" },
    };
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.pszWhy);
        CMenuCreator menu;
        for (const Item& item : c.items)
            menu.AddItem(item.pszPath, item.nID, item.bSeparator, item.bChecked);
        // The menu is built from the entry list and destroyed after each case.
        HMENU hMenu = CMenuCreator::BuildMenu(menu.GetEntries());
        ASSERT_NE(nullptr, hMenu);
        EXPECT_EQ(c.pszMenu, DumpMenu(hMenu));
        ::DestroyMenu(hMenu);
    }
}

TEST(CMenuCreatorTest, EntriesKnowTheirParents)
{
    CMenuCreator menu;
    menu.AddItem("Boden\\Sand\\locker", 3);
    ASSERT_EQ(1, menu.GetEntries().GetSize());
    const CMenuCreator::CEntry* pTop = menu.GetEntries()[0];
    // A three-part path makes one chain of entries. Only the top entry has no parent; the entries
    // that open sub-menus carry id 0, and the leaf carries the id.
    EXPECT_EQ(nullptr, pTop->m_pParent);
    EXPECT_EQ(0u, pTop->m_nID) << "an entry that opens a sub-menu has no id";
    ASSERT_EQ(1, pTop->m_subEntries.GetSize());
    const CMenuCreator::CEntry* pMid = pTop->m_subEntries[0];
    EXPECT_EQ(pTop, pMid->m_pParent);
    ASSERT_EQ(1, pMid->m_subEntries.GetSize());
    EXPECT_EQ(pMid, pMid->m_subEntries[0]->m_pParent);
    EXPECT_EQ(3u, pMid->m_subEntries[0]->m_nID);
}

TEST(CMenuCreatorTest, TrackReturnsTheChoiceWithoutCommand)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    std::string shown;
    UINT nFlags = 0;
    UINT nAnswer = 2;
    // The hook stands in for menu tracking. It records the menu, its position and its flags,
    // checks the owner, and returns nAnswer as the chosen id. Because nAnswer is captured by
    // reference, setting it to 0 later acts as a dismissed menu.
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT flags, int x, int y, HWND hOwner) {
        shown = DumpMenu(hMenu) + " at " + std::to_string(x) + "," + std::to_string(y);
        nFlags = flags;
        EXPECT_EQ(owner.m_hWnd, hOwner);
        return nAnswer;
    });
    CMenuCreator menu;
    menu.AddItem("Eins", 1);
    menu.AddItem("Gruppe\\Zwei", 2);
    EXPECT_EQ(2u, menu.TrackMenu(30, 40, owner.m_hWnd));
    EXPECT_EQ("Eins=1|Gruppe[Zwei=2] at 30,40", shown);
    // These flags make tracking return the choice instead of sending it to the owner.
    EXPECT_EQ(static_cast<UINT>(TPM_RETURNCMD | TPM_NONOTIFY), nFlags);
    nAnswer = 0;
    EXPECT_EQ(0u, menu.TrackMenu(30, 40, owner.m_hWnd)) << "dismissed";
    // The previous hook is put back, so later tests track menus as before.
    AfxSetMenuHook(previous);

    MSG msg;
    // A WM_COMMAND waiting in the owner's queue would mean the choice was also sent as a command.
    EXPECT_FALSE(::PeekMessageA(&msg, owner.m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE)) << "no command is sent";
    owner.DestroyWindow();
}
