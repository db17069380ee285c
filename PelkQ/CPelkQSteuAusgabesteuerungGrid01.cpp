/*
 * Shows a header row and one check box row per entry of a Row table, and copies the ticks to and
 * from the int switches those entries return from the pile data. SetupGrid sizes the grid and
 * writes the translated labels, InitRow turns each row's second cell into a check box, and
 * ExchangeData moves the values once m_pData is set. Any tick is passed to the owning dialog.
 */
#include "CPelkQSteuAusgabesteuerungGrid01.h"

#include <tervan.h>

#include "CPelkQSteuAusgabesteuerungDlg.h"

namespace
{
// Texts of section "PelkQSteuAusg".
const CPelkQSteuAusgabesteuerungGrid01::Row kRows[] = {
    { "Eingabeprotokoll", [](CPelkQData& d) -> int& { return d.m_ausg.eingabe; } },
    { "Schnittgrößen mit ursprünglicher Bettung lastfallweise", [](CPelkQData& d) -> int& { return d.m_ausg.svur; } },
    { "Schnittgrößen mit reduzierter Bettung lastfallweise", [](CPelkQData& d) -> int& { return d.m_ausg.svred; } },
    { "Bettungsspannung und Erdwiderstand für relevante LK", [](CPelkQData& d) -> int& { return d.m_ausg.espew; } },
    { "Nachweis des Erdwiderlagers", [](CPelkQData& d) -> int& { return d.m_ausg.widerlager; } },
    { "Gebrauchstauglichkeit", [](CPelkQData& d) -> int& { return d.m_ausg.gebrauch_h; } },
    { "Stahlbetonbemessung", [](CPelkQData& d) -> int& { return d.m_ausg.bemessung; } },
    { "relevante Lastkombinationen ausgeben", [](CPelkQData& d) -> int& { return d.m_ausg.rellk; } },
    { "alle Lastkombinationen ausgeben", [](CPelkQData& d) -> int& { return d.m_ausg.allelk; } },
};
const char* const kHeader = "Textausgabe";
}

// The count passed must not exceed the entries of kRows, since row r reads entry r - 1.
CPelkQSteuAusgabesteuerungGrid01::CPelkQSteuAusgabesteuerungGrid01()
    : CPelkQSteuAusgabesteuerungGrid01(kHeader, kRows, 9)
{
}

CPelkQSteuAusgabesteuerungGrid01::CPelkQSteuAusgabesteuerungGrid01(const char* pszHeader, const Row* pRows, int nRows)
    : m_pOwner(NULL), m_pszHeader(pszHeader), m_pRows(pRows), m_nRows(nRows)
{
}

CPelkQSteuAusgabesteuerungGrid01::~CPelkQSteuAusgabesteuerungGrid01()
{
}

// Every change, whatever the row or column, is forwarded; before the owner is set nothing happens.
void CPelkQSteuAusgabesteuerungGrid01::OnCheckChanged(int nRow, int nCol)
{
    if (m_pOwner != NULL)
        m_pOwner->OnSwitchTicked();
}

void CPelkQSteuAusgabesteuerungGrid01::SetupGrid()
{
    // One row more than the table, because row 0 is the header; two columns, label and check box.
    Init(m_nRows + 1, 2, 1, 0);
    // Weights 70 to 5 give the label nearly all the width.
    SetColumnWeight(0, 70);
    SetColumnWeight(1, 5);
    for (int r = 1; r <= m_nRows; ++r)
        SetText(r, 0, TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQSteuAusg", m_pRows[r - 1].pszLabel));
    SetCenteredText(0, 0, TERVAN_Translate("TRX Eingabe", "kalvon_i_pelkq", "PelkQSteuAusg", m_pszHeader));
    // The check column gets an empty header.
    SetCenteredText(0, 1, "");
    RecalcLayout();
}

void CPelkQSteuAusgabesteuerungGrid01::InitRow(int nRow)
{
    SetCellType(nRow, 1, CellCheck);
    SetCellReadOnly(nRow, 0, TRUE);
    RecalcLayout();
}

void CPelkQSteuAusgabesteuerungGrid01::ExchangeData(BOOL bSave)
{
    if (m_pData == NULL)
        return;
    // GetRowCount also bounds r, so a grid built with fewer rows is never read past its end; with
    // 9 entries and 10 rows r runs 1 to 9.
    for (int r = 1; r <= m_nRows && r < GetRowCount(); ++r) {
        // A reference into the data, so saving writes the switch directly.
        int& nSwitch = m_pRows[r - 1].field(*m_pData);
        if (bSave)
            nSwitch = GetCheck(r, 1);
        else
            SetCheck(r, 1, nSwitch);
    }
    InvalidateAll(TRUE);
}
