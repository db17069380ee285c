/*
 * Describes the output control as two tables. Each row pairs a label with a lambda that returns a
 * reference to the int flag it edits in PileOutputChoice. Most flags are in its ausg member; the
 * sketch flags sit beside it. CPileOutputDlg builds the text and graphics grids from these tables.
 */
#include "CPelkQSteuAusgabesteuerungDlg.h"

namespace
{
// Texts of section "PelkQSteuAusg".
const PileOutputRow kTextRows[] = {
    { "Eingabeprotokoll", [](PileOutputChoice& c) -> int& { return c.ausg.eingabe; } },
    { "Schnittgrößen mit ursprünglicher Bettung lastfallweise", [](PileOutputChoice& c) -> int& { return c.ausg.svur; } },
    { "Schnittgrößen mit reduzierter Bettung lastfallweise", [](PileOutputChoice& c) -> int& { return c.ausg.svred; } },
    { "Bettungsspannung und Erdwiderstand für relevante LK", [](PileOutputChoice& c) -> int& { return c.ausg.espew; } },
    { "Nachweis des Erdwiderlagers", [](PileOutputChoice& c) -> int& { return c.ausg.widerlager; } },
    { "Gebrauchstauglichkeit", [](PileOutputChoice& c) -> int& { return c.ausg.gebrauch_h; } },
    { "Stahlbetonbemessung", [](PileOutputChoice& c) -> int& { return c.ausg.bemessung; } },
    { "relevante Lastkombinationen ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.rellk; } },
    { "alle Lastkombinationen ausgeben", [](PileOutputChoice& c) -> int& { return c.ausg.allelk; } },
};
// The 2D and 3D sketch flags are stored outside ausg.
const PileOutputRow kGraphicRows[] = {
    { "System", [](PileOutputChoice& c) -> int& { return c.ausg.system; } },
    { "2D Skizze", [](PileOutputChoice& c) -> int& { return c.skizze2d; } },
    { "3D Skizze", [](PileOutputChoice& c) -> int& { return c.skizze3d; } },
    { "Bettung, Erdwiderstand, Erdspannung", [](PileOutputChoice& c) -> int& { return c.ausg.bws; } },
    { "Momente, Querkräfte, Verschiebungen", [](PileOutputChoice& c) -> int& { return c.ausg.mqv; } },
};
// The counts 9 and 5 must equal the number of rows in the two tables; adding a row means changing
// its count too.
const PileOutputTable kTable = { "kalvon_i_pelkq", "PelkQSteuAusg", kTextRows, 9, kGraphicRows, 5, 70, 5 };
}

// The dialog template, the table, the two grid controls and the preset control are all passed to
// the base.
CPelkQSteuAusgabesteuerungDlg::CPelkQSteuAusgabesteuerungDlg(CWnd* pParent)
    : CPileOutputDlg(IDD, kTable, IDC_AUSGABE_TEXTGRID, IDC_AUSGABE_GRAPHICSGRID, IDC_AUSGABE_PRESET, pParent)
{
}
