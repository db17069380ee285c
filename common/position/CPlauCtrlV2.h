#pragma once

#include <afxwin.h>
#include <afxcmn.h>

#include <vector>

#include "PositionResource.h"

class CMainDlgBase;
class CTabCtrl;
class CTRXGridCtrl;

// The messages of a module's input check before a calculation: errors and warnings, each of
// which may name the input field that caused it (a tab of the main dialog and a grid cell or a
// dialog control). CPlauDlg shows them and lets the user jump to a field or start anyway.
class CPlauCtrlV2
{
public:
    enum
    {
        KIND_ERROR   = 0x2000,
        KIND_WARNING = 0x3000,
    };

    // One message.
    struct CPlauEntry
    {
        int iconIndex = 0;          // 0 for an error, 1 for any other kind
        int kind = KIND_ERROR;
        CString text;               // translated
        int tab = -1;               // tab of the main dialog holding the input; -1 none
        CTRXGridCtrl* grid = NULL;  // grid holding the input
        int row = -1;               // -1 none
        int column = -1;            // -1 none
        CWnd* control = NULL;       // dialog control holding the input
        bool bSendCommand = false;  // after focusing the control, send its command to its parent
    };

    // The tree of the dialog; it has no behaviour of its own.
    class CPlauTreeCtrl : public CTreeCtrl
    {
    };

    // Lists the messages as a tree with their error and warning counts. DoModal gives 1 when the
    // user chose a message to jump to (GetSelectedEntry), 2 when cancelled or closed, 3 when
    // the calculation is to start (only offered when there is no error).
    class CPlauDlg : public CDialog
    {
    public:
        explicit CPlauDlg(CWnd* pParent = NULL);
        virtual ~CPlauDlg();

        enum { IDD = IDD_PLAUSIBILITAET };

        // The list shown; it must outlive the dialog's run.
        void SetEntries(CPlauCtrlV2* pList);
        // The message chosen with result 1.
        CPlauEntry GetSelectedEntry() const { return m_selected; }

    protected:
        virtual void DoDataExchange(CDataExchange* pDX);
        virtual BOOL OnInitDialog();
        virtual void OnOK();
        afx_msg void OnStartCalculation();
        afx_msg void OnJump();
        afx_msg void OnTreeDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
        afx_msg void OnTreeSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
        DECLARE_MESSAGE_MAP()

    private:
        // The message of a tree item; NULL for none.
        const CPlauEntry* GetEntryOf(HTREEITEM hItem) const;
        void ChooseSelected();
        void EnableJump(HTREEITEM hItem);

        CPlauCtrlV2* m_pList;
        CPlauTreeCtrl m_tree;
        CPlauEntry m_selected;
        CImageList m_imageList;
        CFont m_boldFont;
    };

    // The range a soil value has in any real soil, in the unit of its input cell: outside it the
    // value was most likely typed in another unit (kN/m² into a cell of MN/m²).
    struct CSoilValueRange
    {
        const char* pszHead;    // "BOME Kohäsion c_u der "
        double dMin;
        double dMax;
        const char* pszUnit;    // "MN/m²"
    };

    CPlauCtrlV2();

    // A message pointing to a grid cell (or to nothing when tab, grid, row and column are unset).
    void AddMessage(int nKind, CString strText, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn);
    // A message pointing to a dialog control.
    void AddMessage(int nKind, CString strText, int nTab, CWnd* pControl, bool bSendCommand);
    void RemoveAll();
    // A warning when the value of layer nLayer (counted from 0) lies outside the range: "<head>
    // <n>. Schicht = <value> <unit>: üblich sind <min> bis <max> <unit>", leading to the cell.
    // Nothing for a value inside the range.
    void WarnOutsideRange(CString (*pfnTranslate)(const char*), const CSoilValueRange& range, size_t nLayer,
                          double dValue, int nTab, CTRXGridCtrl* pGrid, int nRow, int nColumn);
    // "<head><n><tail>" with both parts translated by the module, n counted from 1.
    static CString NumberedText(CString (*pfnTranslate)(const char*), const char* pszHead, size_t nIndex,
                                const char* pszTail);

    int GetErrorCount() const { return GetCount(KIND_ERROR); }
    int GetWarningCount() const { return GetCount(KIND_WARNING); }
    int GetCount(int nKind) const;
    int GetMessageCount() const { return static_cast<int>(m_entries.size()); }
    // A copy of the message; an index out of range raises the invalid-argument error.
    CPlauEntry GetMessage(int nIndex) const;

    static bool HasJumpTarget(const CPlauEntry& entry);
    // Once per list: the system's error (0) and warning (1) icon, nSize pixels square.
    static void CreateMessageIcons(CImageList& imageList, int nSize);
    // Shows the message's input field: selects its tab in the main dialog (SelectTab), goes to
    // its grid cell or focuses its control and repaints the main dialog. Nothing without a jump
    // target, main dialog or tab control.
    void JumpToInputField(const CPlauEntry& entry);

    // Data, in declaration order. The module's check sets the two windows.
    CMainDlgBase* m_pMainDlg;
    CTabCtrl* m_pTabCtrl;
    std::vector<CPlauEntry> m_entries;
};
