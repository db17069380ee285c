/*
 * Checks the command document helpers against the document library read directly. CreateCommandDoc
 * makes a root with an action and an optional NotImplementedWarning flag. AddCommandParam appends
 * numbered param children and counts them, and GetCommandParam and GetCommandParamCount read them
 * back. DocGuard closes each document when its scope ends, and ParamElement finds a parameter by
 * the text of its num attribute rather than by its position.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <norvik.h>

#include "CommandDoc.h"

namespace
{
// Closes the document at the end of a test, whatever it asserted.
struct DocGuard
{
    int hDoc;
    ~DocGuard() { NORVIK_CloseDoc(hDoc); }
};

int ParamElement(int hDoc, const char* pszNum)
{
    // Gives 0 when no child carries that num, which the test asserts against.
    return NORVIK_FindFirstChildWithAttr(NORVIK_GetRootElement(hDoc), "num", pszNum);
}
}

TEST(CommandDocTest, NumbersParametersInOrderAndCountsThem)
{
    DocGuard doc{ CreateCommandDoc("SetData", TRUE) };
    ASSERT_NE(0, doc.hDoc);
    // An address above 4 GB must survive: the value is written pointer-sized.
    const INT_PTR nAddress = static_cast<INT_PTR>(0x123456789ABCDEF0LL);
    AddCommandParam(doc.hDoc, "CWnd*", nAddress);
    AddCommandParam(doc.hDoc, "int", 17);
    // -1 stays signed and is stored as "-1", not as a large unsigned value.
    AddCommandParam(doc.hDoc, "BOOL", -1);

    EXPECT_EQ(CString("SetData"), GetCommandAction(doc.hDoc));
    EXPECT_EQ(3, GetCommandParamCount(doc.hDoc));

    struct Case { long nIndex; const char* pszNum; const char* pszType; INT_PTR nValue; const char* pszText; };
    const Case kCases[] = {
        { 0, "0", "CWnd*", nAddress, "1311768467463790320" },
        { 1, "1", "int",   17,       "17" },
        { 2, "2", "BOOL",  -1,       "-1" },
    };
    int hPrev = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszNum);
        // The sentinels show whether GetCommandParam wrote both outputs.
        CString strType = "sentinel";
        INT_PTR nValue = 4711;
        GetCommandParam(doc.hDoc, c.nIndex, strType, nValue);
        EXPECT_EQ(CString(c.pszType), strType);
        EXPECT_EQ(c.nValue, nValue);
        // Plain decimal text, the same as a 32-bit integer would give.
        const int hParam = ParamElement(doc.hDoc, c.pszNum);
        ASSERT_NE(0, hParam);
        EXPECT_STREQ("param", NORVIK_GetElementName(hParam));
        EXPECT_STREQ(c.pszText, NORVIK_GetString(hParam, "value"));
        // Children stand in the order of their numbers.
        EXPECT_EQ(hPrev == 0 ? NORVIK_GetFirstChild(NORVIK_GetRootElement(doc.hDoc))
                             : NORVIK_GetNextChild(hPrev), hParam);
        hPrev = hParam;
    }
}

TEST(CommandDocTest, WarningFlagOnlyWhenAsked)
{
    DocGuard warn{ CreateCommandDoc("GetData", TRUE) };
    DocGuard silent{ CreateCommandDoc("SilentCalc", FALSE) };
    EXPECT_STREQ("1", NORVIK_GetString(NORVIK_GetRootElement(warn.hDoc), "NotImplementedWarning"));
    // Without the flag the attribute is absent and reads as an empty string.
    EXPECT_STREQ("", NORVIK_GetString(NORVIK_GetRootElement(silent.hDoc), "NotImplementedWarning"));
    // A fresh document has no count yet and reads as 0.
    EXPECT_EQ(0, GetCommandParamCount(silent.hDoc));
    EXPECT_STREQ("", NORVIK_GetString(NORVIK_GetRootElement(silent.hDoc), "numOfParams"));
}

TEST(CommandDocTest, MissingParameterLeavesOutputsUntouched)
{
    DocGuard doc{ CreateCommandDoc("Annotation", TRUE) };
    AddCommandParam(doc.hDoc, "CWnd*", 8);
    // 1 is just past the only parameter, 5 far beyond it and -1 below zero; none matches, so both
    // outputs keep their sentinels.
    const long kIndices[] = { 1, 5, -1 };
    for (long nIndex : kIndices) {
        SCOPED_TRACE(nIndex);
        CString strType = "sentinel";
        INT_PTR nValue = 4711;
        GetCommandParam(doc.hDoc, nIndex, strType, nValue);
        EXPECT_EQ(CString("sentinel"), strType);
        EXPECT_EQ(4711, nValue);
    }
}

TEST(CommandDocTest, NullDocumentReadsAsEmptyAndIgnoresWrites)
{
    const int nOpen = NORVIK_GetOpenDocCount();
    // With handle 0, writes do nothing and open no document; reads give an empty action, a count
    // of 0 and untouched outputs.
    AddCommandParam(0, "int", 5);
    EXPECT_EQ(CString(""), GetCommandAction(0));
    EXPECT_EQ(0, GetCommandParamCount(0));
    CString strType = "sentinel";
    INT_PTR nValue = 4711;
    GetCommandParam(0, 0, strType, nValue);
    EXPECT_EQ(CString("sentinel"), strType);
    EXPECT_EQ(4711, nValue);
    EXPECT_EQ(nOpen, NORVIK_GetOpenDocCount());
}

TEST(CommandDocTest, ReaderFindsParameterByNumberNotByPlace)
{
    // A document written by another host: children out of order, found by their "num" text.
    DocGuard doc{ NORVIK_CreateDoc("dummy") };
    const int hRoot = NORVIK_GetRootElement(doc.hDoc);
    // Built by hand with param num 1 added before num 0, so a reader going by position would swap
    // the two.
    NORVIK_SetString(hRoot, "action", "Export");
    NORVIK_SetInt(hRoot, "numOfParams", 2);
    const int hSecond = NORVIK_AddChildElement(hRoot, "param");
    NORVIK_SetString(hSecond, "num", "1");
    NORVIK_SetString(hSecond, "type", "CString*");
    NORVIK_SetString(hSecond, "value", "99");
    const int hFirst = NORVIK_AddChildElement(hRoot, "param");
    NORVIK_SetString(hFirst, "num", "0");
    NORVIK_SetString(hFirst, "type", "int");
    NORVIK_SetString(hFirst, "value", "3");

    CString strType;
    INT_PTR nValue = 0;
    GetCommandParam(doc.hDoc, 0, strType, nValue);
    EXPECT_EQ(CString("int"), strType);
    EXPECT_EQ(3, nValue);
    // The value text "99" is read back as a number into INT_PTR, for a pointer type as well.
    GetCommandParam(doc.hDoc, 1, strType, nValue);
    EXPECT_EQ(CString("CString*"), strType);
    EXPECT_EQ(99, nValue);
}
