// The soil menu of stiffness moduli: its items and the value of each choice.
#include "SoilStiffness.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

#include "AfxTestHooks.h"

TEST(SoilStiffnessTest, MenuOfSoilsGivesTheMiddleOfTheChosenRange)
{
    struct Case
    {
        UINT nChoice;
        double dModulus;
    };
    // Each choice gives the middle of its soil's range: item 1, 0.4-1.0, gives 0.7, and item 17,
    // 150-300, gives 225. Choice 0, no item taken, gives 0.0.
    const Case cases[] = {
        { 1, 0.7 }, { 2, 1.75 }, { 8, 6.0 }, { 10, 28.0 }, { 14, 120.0 }, { 16, 150.0 }, { 17, 225.0 }, { 0, 0.0 },
    };
    UINT nAnswer = 0;
    HMENU hShown = nullptr;
    std::string first, eighth, last;
    int nItems = 0;
    // The hook stands in for showing the menu. It records the item count, the texts of commands 1,
    // 8 and 17 and the menu handle, and returns nAnswer as the chosen command.
    AFX_MENU_HOOK previous = AfxSetMenuHook([&](HMENU hMenu, UINT, int, int, HWND) {
        char sz[128] = "";
        nItems = ::GetMenuItemCount(hMenu);
        ::GetMenuStringA(hMenu, 1, sz, sizeof(sz), MF_BYCOMMAND);
        first = sz;
        ::GetMenuStringA(hMenu, 8, sz, sizeof(sz), MF_BYCOMMAND);
        eighth = sz;
        ::GetMenuStringA(hMenu, 17, sz, sizeof(sz), MF_BYCOMMAND);
        last = sz;
        hShown = hMenu;
        return nAnswer;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nChoice);
        nAnswer = c.nChoice;
        EXPECT_EQ(c.dModulus, ChooseStiffnessModulus(nullptr));
    }
    // The previous hook is restored so that later menus are shown as before.
    AfxSetMenuHook(previous);

    ASSERT_NE(nullptr, hShown);
    // The 17 items carry the command ids 1 to 17 that the hook reads by command.
    EXPECT_EQ(17, nItems) << "one item per soil, no separators";
    EXPECT_EQ("Torf \t(0.4-1.0 MN/m²)", first);
    EXPECT_EQ("Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)", eighth);
    EXPECT_EQ("Naturschotter, scharfkantig \t(150.0-300.0 MN/m²)", last);
}
