/*
 * Sets up the axially loaded pile's output control. A table binds each text-chapter row and each
 * graphic row to one int switch of the pile's output choice, and the shared output dialog base
 * shows and edits the switches through that table. Only the "Allgemeines" button is handled here;
 * every other command goes on to the base.
 */
#include "CPelkSteuAusgabesteuerungDlg.h"

#include "CDlgAllg.h"
#include "CPileData.h"

namespace
{
// Texts of section "PelkSteuAusg".
const PileOutputRow kTextRows[] = {
    { "Pfahldaten ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.pfahl; } },
    { "Tragfähigkeit ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.trag; } },
    { "Gebrauchstauglichkeit ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.gebrauch; } },
    { "Kontrollen ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.kontrollen; } },
    { "Einwirkungen protokollieren", [](PileOutputChoice& c) -> int& { return c.ausg.einw; } },
    { "Alle Berechnungen protokollieren", [](PileOutputChoice& c) -> int& { return c.ausg.alleberech; } },
    { "relevante Lastkombinationen ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.rellk; } },
    { "alle Lastkombinationen ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.allelk; } },
};
const PileOutputRow kGraphicRows[] = {
    { "2D Skizze", [](PileOutputChoice& c) -> int& { return c.skizze2d; } },
    { "Widerstand-Setzungs-Linie ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.linie; } },
};
// The counts 8 and 2 are the lengths of the two row arrays above and have to change with them.
const PileOutputTable kTable = { "kalvon_i_pelk", "PelkSteuAusg", kTextRows, 8, kGraphicRows, 2, 60, 20 };
}

CPelkSteuAusgabesteuerungDlg::CPelkSteuAusgabesteuerungDlg(CWnd* pParent)
    : CPileOutputDlg(IDD, kTable, IDC_AUSGABE_TEXTGRID, IDC_AUSGABE_GRAPHICSGRID, IDC_AUSGABE_PRESET, pParent)
{
}

BOOL CPelkSteuAusgabesteuerungDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only a click on the general button is taken here. Its dialog opens modally on the same pile
    // data, and TRUE marks the command as handled so the base never sees it.
    if (LOWORD(wParam) == IDC_AUSGABE_GENERAL && HIWORD(wParam) == BN_CLICKED) {
        CDlgAllg dlg;
        dlg.m_pData = GetPileData();
        dlg.DoModal();
        return TRUE;
    }
    return CPileOutputDlg::OnCommand(wParam, lParam);
}
