/*
 * Routes both cell-selection hooks to the base grid's selecting handler, so a selected cell
 * behaves as in CTRXGridCtrl.
 */
#include "CCommonTRXGridCtrl.h"

CCommonTRXGridCtrl::CCommonTRXGridCtrl()
{
}

CCommonTRXGridCtrl::~CCommonTRXGridCtrl()
{
}

void CCommonTRXGridCtrl::OnCellSelected(int nRow, int nCol)
{
    CTRXGridCtrl::OnSelectingCell(nRow, nCol);
}

void CCommonTRXGridCtrl::OnSelectingCell(int nRow, int nCol)
{
    CTRXGridCtrl::OnSelectingCell(nRow, nCol);
}

BEGIN_MESSAGE_MAP(CCommonTRXGridCtrl, CTRXGridCtrl)
END_MESSAGE_MAP()
