/*
 * Helpers for the pile grids that all go through m_pData: its parser, a zero in that parser's
 * terms and a preview refresh. Without data they fall back to no parser, or do nothing.
 */
#include "CTRXGridCtrlPelkQ.h"

#include "CPelkQData.h"

CTRXGridCtrlPelkQ::CTRXGridCtrlPelkQ() : m_pData(NULL)
{
}

CTRXGridCtrlPelkQ::~CTRXGridCtrlPelkQ()
{
}

void CTRXGridCtrlPelkQ::OnCellSelected(int nRow, int nCol)
{
    CTRXGridCtrl::OnSelectingCell(nRow, nCol);
}

CTRXParser* CTRXGridCtrlPelkQ::GetParser() const
{
    return m_pData != NULL ? &m_pData->m_parser : NULL;
}

CDouble CTRXGridCtrlPelkQ::Zero() const
{
    return GetParser() != NULL ? CDouble(0.0, GetParser()) : CDouble(0.0);
}

void CTRXGridCtrlPelkQ::RefreshPreview()
{
    if (m_pData != NULL)
        m_pData->RefreshPreview(0);
}
