#pragma once

#include "CPelkQData.h"
#include "CTRXGridCtrlPelkQ.h"

class CPelkQSteuAusgabesteuerungDlg;

// The text chapters of the result document as check boxes on the output dialog's working copy.
class CPelkQSteuAusgabesteuerungGrid01 : public CTRXGridCtrlPelkQ
{
public:
    // One check box row: its label (translated) and its switch in the working copy.
    struct Row
    {
        const char* pszLabel;
        int& (*field)(CPelkQData& data);
    };

    CPelkQSteuAusgabesteuerungGrid01();
    virtual ~CPelkQSteuAusgabesteuerungGrid01();

    // A ticked box makes the preset "benutzerdef.".
    virtual void OnCheckChanged(int nRow, int nCol) override;
    virtual void SetupGrid() override;
    virtual void InitRow(int nRow) override;
    virtual void ExchangeData(BOOL bSave) override;

    // Data: the dialog that owns the grid, not owned; set by its OnInitDialog.
    CPelkQSteuAusgabesteuerungDlg* m_pOwner;

protected:
    CPelkQSteuAusgabesteuerungGrid01(const char* pszHeader, const Row* pRows, int nRows);

private:
    const char* m_pszHeader;
    const Row* m_pRows;
    int m_nRows;
};
