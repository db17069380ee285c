#pragma once

#include <gtest/gtest.h>

#include <afx.h>

#include <string>

// Tests that need the module's globals of the installation beside the test folder (settings,
// program database of build/install).
class CPelkQTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// The program folder of the installation the build wrote.
CString InstalledProgDir();
// A position file's text, for tests that look at what was saved.
std::string ReadFileText(const CString& strPath);
