// Module state: the current module decides resources and titles; entries switch and restore it.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

TEST(CWinAppTest, TestProgramWithoutApplicationObjectIsItsOwnModule)
{
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetResourceHandle());
    EXPECT_EQ(AfxGetModuleState(), AfxGetStaticModuleState());
    EXPECT_EQ(std::string("afx_tests"), AfxGetAppName());
}

TEST(CWinAppTest, ManageStateSwitchesAndRestoresOnEveryExit)
{
    AFX_MODULE_STATE* pOwn = AfxGetModuleState();
    HMODULE hLibrary = ::GetModuleHandleA("trxafx.dll");
    ASSERT_NE(nullptr, hLibrary);
    AFX_MODULE_STATE* pLibrary = AfxGetModuleStateOf(hLibrary);
    EXPECT_EQ(pLibrary, AfxGetModuleStateOf(hLibrary)) << "one state per module";
    {
        AFX_MANAGE_STATE(pLibrary);
        EXPECT_EQ(hLibrary, AfxGetInstanceHandle());
        EXPECT_EQ(hLibrary, AfxGetResourceHandle());
        EXPECT_EQ(std::string("trxafx"), AfxGetAppName());
        {
            AFX_MANAGE_STATE(pOwn);
            EXPECT_EQ(::GetModuleHandleA(nullptr), AfxGetInstanceHandle());
        }
        EXPECT_EQ(hLibrary, AfxGetInstanceHandle()) << "nested guards restore";
    }
    EXPECT_EQ(pOwn, AfxGetModuleState());

    try {
        AFX_MANAGE_STATE(pLibrary);
        throw std::runtime_error("Abbruch");
    } catch (const std::exception&) {
    }
    EXPECT_EQ(pOwn, AfxGetModuleState()) << "restored when an exception leaves the entry";
}

TEST(CWinAppTest, ResourceHandleCanBeSetPerModule)
{
    AFX_MODULE_STATE* pLibrary = AfxGetModuleStateOf(::GetModuleHandleA("trxafx.dll"));
    AFX_MANAGE_STATE(pLibrary);
    const HINSTANCE hOld = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleA(nullptr));
    EXPECT_EQ(::GetModuleHandleA(nullptr), AfxFindResourceHandle(MAKEINTRESOURCEA(1), RT_DIALOG));
    CString text;
    EXPECT_TRUE(text.LoadString(31232)) << "strings come from the current resource module";
    AfxSetResourceHandle(hOld);
    EXPECT_FALSE(text.LoadString(31232));
}

TEST(CWinAppTest, OleAndRichEditStartOnce)
{
    EXPECT_TRUE(AfxOleInit());
    EXPECT_TRUE(AfxOleInit());
    AfxEnableControlContainer();
    EXPECT_TRUE(AfxInitRichEdit2());
    EXPECT_TRUE(AfxInitRichEdit2());
}
