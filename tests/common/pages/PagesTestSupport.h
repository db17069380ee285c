#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>
#include <afxcmn.h>

#include <string>
#include <vector>

#include "CBaseData.h"
#include "CTestFolder.h"

// Tests of the shared pages: the settings object exists for the whole suite.
class CPagesTest : public testing::Test
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

// The folder of the source positions beside the test program ("pages_fixture"). Its pile
// positions that hold a result hold it as their calculation stored it: the fingerprints of their
// input and result are computed on the first call (the files carry the result alone, so that they
// may be read and edited as text).
std::string PagesFixtureFolder();

// Stores the fingerprints of the position's input and result in its file as its calculation
// stores them.
void StoreFingerprintsAsCalculated(const std::string& strPath);

// Records the output library's calls ("BeginTable(2, 6.00, 10.00)", ...) for its lifetime.
class CQuarnelCalls
{
public:
    CQuarnelCalls();
    ~CQuarnelCalls();
    CQuarnelCalls(const CQuarnelCalls&) = delete;
    CQuarnelCalls& operator=(const CQuarnelCalls&) = delete;

    // The calls, one per line.
    std::string Text() const;
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    static void Record(const char* pszCall, void* pContext);
    std::vector<std::string> m_calls;
};

// Records the load-combination sessions' calls ("DefEinw(2, 1, 8, 0)", ...) for its lifetime.
class CTolvexCalls
{
public:
    CTolvexCalls();
    ~CTolvexCalls();
    CTolvexCalls(const CTolvexCalls&) = delete;
    CTolvexCalls& operator=(const CTolvexCalls&) = delete;

    // The calls that begin with one of the prefixes, one per line.
    std::string Text(std::initializer_list<const char*> prefixes) const;

private:
    static void Record(int hSession, const char* pszCall, void* pContext);
    std::vector<std::string> m_calls;
};

// A position whose module hooks write down that they ran ("UpdateVariables", "Draw2D", ...).
class CTestPosition : public CBaseData
{
public:
    void UpdateVariables() override;
    void RefreshPreview(int nFlags) override;
    void Draw2D(CVistrel2D* pGraph) override;
    void Draw3D(CVistrel3D* pGraph) override;
    void PrepareOutput() override;
    void OpenOutput() override;
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }

    // The hooks that ran, joined by blanks; forgotten after reading.
    std::string TakeEvents();

    std::vector<std::string> m_events;
};

// The installation's program folder, where the shipped programs and the program database are.
std::string InstallProgDir();
// The program folder of the tests' installation, whose outside programs log where the tests
// say (TRX_STANDIN_LOG).
std::string TestsInstallProgDir();

// The global program database of an installation of the two pile programs, for the test's
// lifetime: the shipped plug-in descriptions with stand-in plug-in files, so the programs count
// as installed whichever plug-ins this build has made.
class CProgDBScope
{
public:
    CProgDBScope();
    ~CProgDBScope();
    CProgDBScope(const CProgDBScope&) = delete;
    CProgDBScope& operator=(const CProgDBScope&) = delete;

private:
    CTestFolder m_install;
};

// A shown frame with a child page of the given template filling its client area, as a tab of
// the main dialog holds it.
class CPageHost
{
public:
    CPageHost(CDialog& page, UINT nIDTemplate);
    ~CPageHost();
    CPageHost(const CPageHost&) = delete;
    CPageHost& operator=(const CPageHost&) = delete;

    CDialog& Frame() { return m_frame; }

private:
    CDialog m_frame;
    CDialog& m_page;
};

// Client point of a tree item's text.
CPoint TreeItemPoint(CTreeCtrl& tree, HTREEITEM hItem);
// The texts of the tree's items in pre-order, one per line, indented by level, bold ones
// marked with "*".
std::string DumpTreeItems(CTreeCtrl& tree);
// The texts of a list control's items, cells joined by "|", one line per item.
std::string DumpListItems(CListCtrl& list);
