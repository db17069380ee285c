#pragma once

#include <afxcmn.h>

#include "CCommonResultsDlg.h"
#include "CDlgVarDef.h"
#include "CMainDlgBase.h"
#include "CPlugInInputDlg.h"
#include "RefusalSources.h"

class CPileData;
class CPlauCtrlV2;
class CTRXGridCtrl;

// The input dialog of a pile module that the host embeds into its position window, on six tabs:
// variable sheet, control values, geometry, soil layers, loads and results. A tab change saves
// every hidden page into the module data and fills the shown one from it; entering the results
// tab calculates the position. The module's dialog owns the data and its four input pages,
// registers them in its constructor (RegisterPages) and names its texts, help pages and grids.
class CPileMainDlg : public CMainDlgBase, public CPlugInInputDlg
{
    DECLARE_DYNAMIC(CPileMainDlg)

public:
    enum { TabVarDef, TabSteu, TabGeom, TabBome, TabLast, TabResults, TabCount };

    // A module's texts: file and section of the dialog's translations, the tip of the results,
    // the help file, and per tab its caption (tab 0 takes the title the position data gives), its
    // tip file (tabs 1 to 4) and its help page.
    struct CModuleTexts
    {
        const char* pszTrFile;
        const char* pszSection;
        const char* pszTipResults;
        const char* pszHelpFile;
        struct
        {
            const char* pszCaption;
            const char* pszTipFile;
            const char* pszHelpTopic;
        } tabs[TabCount];
    };

    // The data is the module dialog's member: it is bound here and used after construction only.
    CPileMainDlg(UINT nIDTemplate, UINT nIDTab, UINT nIDPlaceholder, const CModuleTexts& texts, CPileData& data);
    virtual ~CPileMainDlg();

    // What the host commands need of the dialog.
    virtual CBaseData& GetPositionData() override;
    virtual void ShowStartTab(int nTab) override;
    virtual void RefillFirstPage() override;
    virtual void OnDataLinked() override;
    virtual void SavePages() override;
    virtual void RefillLoadCases() override;
    virtual int GetCurrentTab() override;
    virtual void ShowInputCell(int nTab, int nGridId, int nRow, int nColumn) override;
    // The module's input grid of a control id, for messages that lead to a cell; NULL for
    // another id.
    CTRXGridCtrl* GetInputGrid(int nGridId) { return FindGrid(nGridId); }
    // An error of the input check for every formula on the input pages' grids that cannot be
    // evaluated (a position from elsewhere, a variable gone from the sheet), leading to its cell:
    // the calculation would take a value nobody sees.
    void AddFormulaErrors(CPlauCtrlV2* pMessages);

    // Pages into the data on leaving, data into the page on showing; the tips; the calculation
    // when the results are entered.
    virtual void OnTabChanged() override;
    // Places the tab control, the pages' placeholder and the pages for the dialog's size.
    void LayoutPages();

    // Data, in declaration order: the tab control and the shared pages.
    CTabCtrl m_tab;
    CDlgVarDef m_varDef;
    CCommonResultsDlg m_results;

protected:
    // Registers the six pages in tab order, the module's four input pages in the middle, each
    // given the module data (its own type, as the pages take it); the results page shows the
    // module's result entries.
    void RegisterPages(void* pModuleData, CDlgBase* pSteu, UINT nSteu, CDlgBase* pGeom, UINT nGeom, CDlgBase* pBome,
                       UINT nBome, CDlgBase* pLast, UINT nLast, std::vector<CResultEntry>* pEntries);
    // The module's grid of a control id; NULL for another id.
    virtual CTRXGridCtrl* FindGrid(int nGridId) = 0;
    // The loads page's load-case grid.
    virtual CTRXGridCtrl& GetLoadCaseGrid() = 0;
    // The preview: shown on its 2D page at the start (when the host made one), refilled and saved
    // with the pages. Nothing without a preview.
    void ShowPreviewStart();
    void UpdatePreview(BOOL bSave);
    // A host may delete the input dialog before the preview: the preview lets go of the data,
    // which goes with the module's dialog (called by its destructor).
    void DetachPreview();
    void SendTip(const char* pszTipFile);

    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    // The variable sheet moves its data through its own exchange.
    virtual BOOL UpdatePage(int nPage, BOOL bSave) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // The results were entered: the position is calculated and its results shown.
    void EnterResults();
    // Tab 0 is titled by the position data: the document editor's or the variable sheet's.
    void ShowVarDefTabTitle();
    // The page that holds the first of the refusals' sources (-1 when none is on the list of
    // places), and after strWhere, a paragraph each, where each is mended.
    int RefusalPlace(const std::vector<RefusalSource>& sources, CString& strWhere);

    const CModuleTexts& m_moduleTexts;
    UINT m_nIDTab;
    UINT m_nIDPlaceholder;
    CPileData& m_pile;
};
