#pragma once

#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include "CBaseData.h"
#include "NorvikTreeDump.h"

// A position data object as a module makes one: the base with a check that accepts everything.
class CTestPositionData : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// Tests of the position data: the settings object and the program database of the fixture
// installation ("progdb_install", PELKQ/G1 of version 2.5) exist for the whole suite.
class CPositionDataTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// The fixture position document beside the test program.
std::string FixtureDocumentPath();

// Sets an integer option of the settings for the lifetime of the object, then removes it.
class CScopedSetting
{
public:
    CScopedSetting(const char* pszName, int nValue);
    ~CScopedSetting();
    CScopedSetting(const CScopedSetting&) = delete;
    CScopedSetting& operator=(const CScopedSetting&) = delete;

private:
    CString m_strName;
};

// A new unnamed document whose root holds a "result" element with the attributes nNode and the
// given children; the caller closes it.
int MakeResultDocument(int nNode, int* phResult);
// Adds a result leaf of layout nType with the points' values (point after point) and, when not
// empty, markers; attributes in the calculation libraries' order. resType is left out when
// nResType is -2.
int AddResultLeaf(int hParent, const char* pszTitle, int nType, const std::vector<float>& values,
                  const std::vector<int>& markers, int nResType);
