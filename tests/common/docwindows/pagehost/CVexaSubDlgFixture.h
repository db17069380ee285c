#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

#include "CBaseData.h"
#include "CMessageDriver.h"
#include "CVexaSubDlg.h"

// A position whose sub-document the page edits.
class CPagePosition : public CBaseData
{
public:
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};

// The editor page on a host window under Xvfb; messages reach the page through the
// pre-translation, as the host forwards "PreTranslateMessage". The settings object is the test
// program's.
class CVexaSubDlgFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    CVexaSubDlg& Page() { return *m_pPage; }
    CVexaRichEditCtrl& Editor() { return m_pPage->GetEditor(); }
    HWND EditorWnd() { return Editor().GetSafeHwnd(); }
    // Loads the body (RTF after the font and colour tables, formula colour 2) into the page
    // through the sub-document.
    void LoadDocument(const std::string& body);

    CMessageDriver::PreTranslate m_previous;
    CWnd m_host;
    CPagePosition m_position;
    CVexaSubDlg* m_pPage = nullptr;
};
