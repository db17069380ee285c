/*
 * Reuses the check box grid of CPelkQSteuAusgabesteuerungGrid01 with five graphics rows under
 * "Grafische Ausgabe". Both sketch switches sit in m_view, the other three in m_ausg.
 */
#include "CPelkQSteuAusgabesteuerungGrid02.h"

namespace
{
// Texts of section "PelkQSteuAusg".
const CPelkQSteuAusgabesteuerungGrid01::Row kRows[] = {
    { "System", [](CPelkQData& d) -> int& { return d.m_ausg.system; } },
    { "2D Skizze", [](CPelkQData& d) -> int& { return d.m_view.skizze2d; } },
    { "3D Skizze", [](CPelkQData& d) -> int& { return d.m_view.skizze3d; } },
    { "Bettung, Erdwiderstand, Erdspannung", [](CPelkQData& d) -> int& { return d.m_ausg.bws; } },
    { "Momente, Querkräfte, Verschiebungen", [](CPelkQData& d) -> int& { return d.m_ausg.mqv; } },
};
const char* const kHeader = "Grafische Ausgabe";
}

// 5 is the number of entries in kRows.
CPelkQSteuAusgabesteuerungGrid02::CPelkQSteuAusgabesteuerungGrid02()
    : CPelkQSteuAusgabesteuerungGrid01(kHeader, kRows, 5)
{
}

CPelkQSteuAusgabesteuerungGrid02::~CPelkQSteuAusgabesteuerungGrid02()
{
}
