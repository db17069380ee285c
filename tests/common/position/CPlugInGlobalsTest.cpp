// The start-up and unload sequence of a plug-in's globals.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <string>
#include <vector>

#include "CPlugInGlobals.h"
#include "VexaStringList.h"

namespace
{
struct CNoPageHandlers
{
    static void Install() {}
    static void Remove() {}
};
}

TEST(CPlugInGlobalsTest, GlobalsAreBuiltInTheModulesOrderAndUndoneInReverse)
{
    int nCount = 0;
    const CModuleGlobals::Step* pSteps = CPlugInGlobals<CWinApp, CNoPageHandlers>::GetSteps(nCount);
    std::vector<std::string> names;
    for (int i = 0; i < nCount; ++i)
        names.push_back(pSteps[i].pszName);
    // The document editor's strings come last, so they are emptied first.
    const std::vector<std::string> expected = {
        "application",        "window classes",     "formula parser",
        "program database",   "settings",           "material handler",
        "document output",    "page dialogs",       "cross-section database cache", "standard profiles",
        "font cache",         "position converter", "geometry constants",
        "document editor strings",
    };
    EXPECT_EQ(expected, names);
    // Everything built is undone but the window classes, which go with the process.
    for (int i = 0; i < nCount; ++i)
        EXPECT_EQ(names[i] != "window classes", pSteps[i].pfnDestroy != nullptr) << names[i];
}

TEST(CPlugInGlobalsTest, TheDocumentEditorsStringListIsBuiltEmptyAndEmptiedOnUnload)
{
    BuildVexaStringList();
    ASSERT_TRUE(IsVexaStringListBuilt());
    EXPECT_TRUE(g_VexaStringList.IsEmpty());
    g_VexaStringList.AddTail("Formel");
    g_VexaStringList.AddTail("Wert");
    // A second build keeps the list as it is.
    BuildVexaStringList();
    EXPECT_EQ(2, g_VexaStringList.GetCount());
    DestroyVexaStringList();
    EXPECT_FALSE(IsVexaStringListBuilt());
    DestroyVexaStringList();
    BuildVexaStringList();
    EXPECT_TRUE(g_VexaStringList.IsEmpty());
    DestroyVexaStringList();
}
