#pragma once

#include <afxwin.h>

#include "CLKData.h"
#include "CTRXGridCtrl.h"
#include "PagesResource.h"

// The dialog "erzeugte Lastkollektive": the generated combinations of a position with the
// proof each serves and its rule. Where the data allows it, the combinations can be edited;
// they are taken over on OK.
class CLKResultDlg : public CDialog
{
    DECLARE_DYNAMIC(CLKResultDlg)

public:
    // One row per combination and an empty row below.
    class CLKResultGrid : public CTRXGridCtrl
    {
    public:
        enum { ColNumber = 1, ColArt, ColRegel, ColCount };
        enum : UINT { MenuDelete = 1, MenuCopy = 2 };

        CLKResultGrid();
        virtual ~CLKResultGrid();

        virtual void SetupGrid() override;
        virtual void OnCellChanged(int nRow, int nCol, int nCellType) override;
        virtual void InitRow(int nRow) override;
        virtual void OnMenuCommand(int nRow, int nCol, UINT nID) override;
        virtual void ExchangeData(BOOL bSave) override;
        // A rule or a proof is refused, the cell keeping what was typed, where the calculation
        // would refuse it, in its words: a rule that cannot be read or names a load case the
        // position does not have, a proof of a situation it does not know or naming the setting
        // the position is not set to.
        virtual BOOL CheckEditText(int nRow, int nCol, const CString& strText, CString& strMessage) const override;

        // Data
        CLKData* m_pLKData;             // the data shown; set by the caller; not owned
        int m_nLastfall;                // the position's setting (0 persistent, 1 transient); set
                                        // by the caller; -1: no setting to check against

    private:
        bool m_bInExchange;
    };

    explicit CLKResultDlg(CWnd* pParent = NULL);
    virtual ~CLKResultDlg();

    CLKResultDlg(const CLKResultDlg&) = delete;
    CLKResultDlg& operator=(const CLKResultDlg&) = delete;

    enum { IDD = IDD_LKRESULTDLG };

    // Data
    CLKResultGrid m_grid;

protected:
    virtual void DoDataExchange(CDataExchange* pDX) override;
    virtual BOOL OnInitDialog() override;
    virtual void OnOK() override;
};
