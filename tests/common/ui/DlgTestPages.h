#pragma once

// Pages, a main dialog and a position of the dialog-base tests: three input pages from
// templates (geometry, soil with a program grid, loads with a radio group) on a main dialog with
// tabs, and a preview page with both graph controls. What the pages and the position do is
// written into one log.

#include <afxwin.h>
#include <afxcmn.h>

#include <string>
#include <utility>
#include <vector>

#include "CBaseData.h"
#include "CDlgBase.h"
#include "CMainDlgBase.h"
#include "CTRXGridCtrl.h"
#include "CVistrel2D.h"
#include "CVistrel3D.h"
#include "DlgTestResource.h"

// The items joined with ", ".
std::string Joined(const std::vector<std::string>& items);
// A translation recorder: "<file>/<section>: <text>" into the std::vector<std::string> pContext.
void RecordTranslation(const char* pszFile, const char* pszSection, const char* pszText, void* pContext);

// The log of the dialog-base tests, in the order things happened.
std::vector<std::string>& DlgTestLog();
// The host's tip routine of the tests: writes "tip <name>".
void RecordTip(const char* pszTipFile);

// A pile position with a few values the pages share: the length is shown by the geometry and
// by the loads page.
class CDlgTestData : public CBaseData
{
public:
    CString m_strName = "Pfahl 1";
    double m_dLength = 12.0;        // m
    double m_dDiameter = 0.9;       // m
    double m_dWater = 2.5;          // m below ground
    double m_dH = 150.0;            // kN
    int m_nKind = 1;                // action kind: 0, 1, 12 or 30
    std::vector<std::pair<CString, double>> m_layers = { { "Sand", 3.5 }, { "Kies", 8.0 } };   // name, m
    ViewOptions m_view;

    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
    void RefreshPreview(int nFlags) override;
};

// The soil layers: name and thickness per row.
class CLayerGrid : public CTRXGridCtrl
{
public:
    CDlgTestData* m_pData = nullptr;

    void SetupGrid() override;
    void ExchangeData(BOOL bSave) override;
};

// An input page: binds its controls to the position and writes "save <page>" or "load <page>"
// when its dialog data exchange runs.
class CDlgTestPage : public CDlgBase
{
public:
    CDlgTestPage(UINT nIDTemplate, const char* pszName, const char* pszSection);
    ~CDlgTestPage() override;

    void SetData(void* pData) override { m_pData = static_cast<CDlgTestData*>(pData); }

    CDlgTestData* m_pData = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    virtual void ExchangeControls(CDataExchange* pDX) = 0;

    const char* m_pszName;
};

class CGeomPage : public CDlgTestPage
{
public:
    CGeomPage() : CDlgTestPage(IDD_DLGTEST_GEOM, "Geometrie", "TestGeom") {}

protected:
    void ExchangeControls(CDataExchange* pDX) override;
};

// Its grid is exchanged by the base's UpdateData, before the dialog data exchange.
class CSoilPage : public CDlgTestPage
{
public:
    CSoilPage() : CDlgTestPage(IDD_DLGTEST_SOIL, "Boden", "TestBome") {}

    CLayerGrid m_grid;

protected:
    BOOL OnInitDialog() override;
    void ExchangeControls(CDataExchange* pDX) override;
};

// Exchanges its radio group of action kinds (0, 1, 12, 30) with UpdateRadioData.
class CLoadsPage : public CDlgTestPage
{
public:
    CLoadsPage() : CDlgTestPage(IDD_DLGTEST_LOADS, "Belastung", "TestLast") {}

    BOOL UpdateData(BOOL bSave = TRUE) override;

    int m_nKindIndex = -1;

protected:
    void ExchangeControls(CDataExchange* pDX) override;
};

// A main dialog of three pages on a plain tab control, translated with section "TestMainDlg".
class CDlgTestMain : public CMainDlgBase
{
public:
    CDlgTestMain();
    ~CDlgTestMain() override;

    void OnTabChanged() override;
    // Lays the pages out on the placeholder; also after every size change.
    virtual void LayoutPages();

    CTabCtrl m_tab;
    CGeomPage m_geom;
    CSoilPage m_soil;
    CLoadsPage m_loads;
    CDlgTestData m_data;
    int m_nTabChanges = 0;

    using CMainDlgBase::GetPage;
    using CMainDlgBase::UpdatePage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

// The preview: the 2D and 3D sketch, whose context menus the position fills; a chosen entry
// goes through the view commands and, when one took it, the position redraws.
class CPreviewPage : public CDlgBase
{
public:
    CPreviewPage() : CDlgBase(IDD_DLGTEST_PREVIEW) {}
    ~CPreviewPage() override;

    void SetData(void* pData) override { m_pData = static_cast<CDlgTestData*>(pData); }
    void OnRememberPerspective() override { DlgTestLog().push_back("remember"); }
    void OnRestorePerspective() override { DlgTestLog().push_back("restore"); }

    CDlgTestData* m_pData = nullptr;
    CVistrel2D m_graph;
    CVistrel3D m_view;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void On2DMenuCommand(long nID);
    void On3DMenuCommand(long nID);
    DECLARE_EVENTSINK_MAP()
};
