#pragma once

#include <afxwin.h>

#include <set>
#include <vector>

#include "CLKData.h"
#include "CTRXGridCtrl.h"
#include "PagesResource.h"
#include "PileLoads.h"

// The action dialog "Einwirkungen definieren": a grid of the position's actions with their
// load cases, load groups, categories and further properties, the switches of the permanent
// actions' factors, the site altitude, and the buttons that show or generate the combination
// rules. It edits the position's load-combination data in place; OK makes what the program gave
// the load cases and made of the actions the user's, Cancel puts back the copy the caller gave it.
class CLKDlg : public CDialog
{
    DECLARE_DYNAMIC(CLKDlg)

public:
    // The grid of the actions: one row per action and an empty row below for a new one.
    class CLKEinwGrid : public CTRXGridCtrl
    {
    public:
        enum { ColEinw = 1, ColLastfaelle, ColGruppe, ColKategorie, ColKLED, ColNichtAufteilen,
               ColAlternativ, ColBeiwerte, ColCount };
        enum : UINT { MenuDelete = 1, MenuCopy = 2 };

        CLKEinwGrid();
        virtual ~CLKEinwGrid();

        virtual void OnComboSelChanged(int nRow, int nCol, int nIndex) override;
        virtual void OnButtonClicked(int nRow, int nCol) override;
        virtual void SetupGrid() override;
        virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
        virtual void InitRow(int nRow) override;
        virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
        virtual void ExchangeData(BOOL bSave) override;

        // Data
        CLKData* m_pLKData;             // the data shown; set by the dialog; not owned
        bool m_bEdited;                 // a cell was changed by the user

    private:
        // The item the cell shows, without ending an edit in progress (a list of the row may
        // still be open while its choice is handled); -1 when none.
        int ShownComboIndex(int nRow, int nCol);
        // The choices shown in the row's lists and check box, where one is made, into the action.
        void TakeRowChoices(int nRow, CLKData::LK_EinwType& action);
        // The action of the row, appended when the list is shorter.
        CLKData::LK_EinwType& ActionOfRow(int nRow);
        CStringArray m_gruppenRaw;      // the shown load groups as the session names them
        CStringArray m_gruppen;         // the same, translated
        CStringArray m_kategorien;      // the categories of the first shown group, translated
        CStringArray m_kled;            // the duration classes, translated
        CStringArray m_alternativ;      // "keine", "Alternativgruppe 1" ...
        bool m_bLoading;
        bool m_bInExchange;
    };

    // The load cases of the position and the action each belongs to; it sits on a module's
    // loads page.
    class CLKLastfallGrid : public CTRXGridCtrl
    {
    public:
        enum { ColLastfall = 1, ColEinw, ColCount };

        CLKLastfallGrid();

        virtual void SetupGrid() override;
        // Notes the row whose action the user set.
        virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
        virtual void InitRow(int nRow) override;
        // Load: a row per load case 1 to the highest one of the data (at most MaxCount) with its
        // action; empty where the data gives it two or more. Save: a row the user did not set
        // keeps the data's entries of its load case as they are (the program's mark, two
        // actions); one he set holds his action, as his.
        virtual void ExchangeData(BOOL bSave) override;
        // The most load cases a pile's calculation takes.
        static const int MaxCount = PileLoad::MaxLoadCase;
        // Saves, then gives the data n load cases numbered 1 to n (their actions kept), and
        // shows them; n at most MaxCount. An entry numbered above MaxCount stays unshown.
        void SetLastfallCount(int nCount);
        // For the loads page: SetLastfallCount with the highest load case of the loads, or the
        // highest one that has an action, if higher.
        void FollowLoadCases(int nHighest);

        // Data
        CLKData* m_pLKData;             // the data shown; set by the page; not owned

    private:
        bool m_bInExchange;
        std::vector<CString> m_shown;   // by row: the action cell's text as loaded
        std::set<int> m_setByUser;      // rows whose action the user set since the last save
    };

    explicit CLKDlg(CWnd* pParent = NULL);
    virtual ~CLKDlg();

    CLKDlg(const CLKDlg&) = delete;
    CLKDlg& operator=(const CLKDlg&) = delete;

    enum { IDD = IDD_LKDLG };

    // Data, in declaration order.
    CLKEinwGrid m_grid;
    CString m_strHoehe;             // the altitude as shown
    BOOL m_bGammaSup;               // permanent actions with gamma_G,sup = 1.5
    CLKData* m_pLKData;             // the position's data the dialog edits; set by the caller
    CLKData* m_pLKDataCopy;         // owned; the caller fills it with a copy of the position's data
    BOOL bGenerated;                // combinations were shown
    BOOL bShowGenerate;             // set by the caller: the generate button is shown and the
                                    // combinations count as present
    BOOL m_bGammaInf;               // permanent actions also with gamma_G,inf
    int m_nLastfall;                // set by the caller: the position's setting of the fundamental
                                    // combination (0 persistent, 1 transient), which a proof typed
                                    // into the combinations is checked against; -1 none

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
    virtual void OnCancel() override;
    // Escape in the grid ends the cell's edit only; elsewhere it asks what becomes of changes.
    virtual BOOL PreTranslateMessage(MSG* pMsg) override;
    // Called when "Kombinationsregeln ansehen" is clicked.
    afx_msg void OnViewRules();
    // Called when "Kombinationsregeln erzeugen" is clicked.
    afx_msg void OnGenerateRules();
    // Called when the user asks for help (F1).
    afx_msg BOOL OnHelpInfo(HELPINFO* pHelpInfo);
    DECLARE_MESSAGE_MAP()

private:
    // The altitude typed (empty: 0); false, with a message and the field focused, when it is no
    // number.
    bool ReadAltitude(double& dHoehe);
    // The switches and the altitude into the position's data.
    void TakeSettings(double dHoehe);
    // Shows the combinations when they exist or can be generated.
    void ShowRules(BOOL bGenerateFirst);
    // A box naming each load case the table gives two actions; false, without one, when none.
    bool SayContradictions();
    double m_dGInfFactorBefore;     // the position's factor when the dialog opened
};
