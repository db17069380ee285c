/*
 * Shows a popup menu of soil kinds at the mouse cursor and turns the chosen entry into a stiffness
 * modulus in MN/m². Each entry's value is the middle of the range its text names: for example,
 * 0.4-1.0 gives 0.7.
 */
#include "SoilStiffness.h"

#include "CMenuCreator.h"

// Soil kinds with their ranges (menu texts, not translated); the value is the middle of the range.
namespace {

struct SoilKind
{
    const char* pszText;
    double dModulus;   // MN/m²
};

const SoilKind kSoilKinds[] = {
    { "Torf \t(0.4-1.0 MN/m²)", 0.7 },
    { "Schlick Klei, org. fett \t(0.5-3.0 MN/m²)", 1.75 },
    { "Ton, breiig \t(0.4-1.0 MN/m²)", 0.7 },
    { "Ton, leicht knetbar,weich \t(1.5-3.0 MN/m²)", 2.25 },
    { "Schlick Klei, org. mager \t(2.0-5.0 MN/m²)", 3.5 },
    { "Ton, leicht knetbar, steif \t(3.0-6.0 MN/m²)", 4.5 },
    { "Schluff \t(3.0-8.0 MN/m²)", 5.5 },
    { "Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)", 6.0 },
    { "Ton, halbfest \t(6.0-20.0 MN/m²)", 13.0 },
    { "Lehm, Geschiebemergel, fest \t(6.0-50.0 MN/m²)", 28.0 },
    { "Ton, hart \t(8.0-50.0 MN/m²)", 29.0 },
    { "Sand, locker, rund \t(40.0-80.0 MN/m²)", 60.0 },
    { "Sand, locker, eckig \t(50.0-100.0 MN/m²)", 75.0 },
    { "Sand, mitteldicht, rund \t(80.0-160.0 MN/m²)", 120.0 },
    { "Sand, mitteldicht, eckig \t(100.0-200.0 MN/m²)", 150.0 },
    { "Kies, ohne Sand, hart \t(100.0-200.0 MN/m²)", 150.0 },
    { "Naturschotter, scharfkantig \t(150.0-300.0 MN/m²)", 225.0 },
};

}  // namespace

double ChooseStiffnessModulus(HWND hOwner)
{
    CMenuCreator menu;
    const UINT nKinds = sizeof(kSoilKinds) / sizeof(kSoilKinds[0]);
    // Menu ids start at 1, one per table entry, so id 0 is never a soil and can stand for no
    // choice.
    for (UINT i = 0; i < nKinds; ++i)
        menu.AddItem(kSoilKinds[i].pszText, i + 1);
    POINT cursor = {};
    ::GetCursorPos(&cursor);
    const UINT nID = menu.TrackMenu(cursor.x, cursor.y, hOwner);
    // A returned id of 3 reads entry 2, "Ton, breiig", and gives 0.7. Any id outside 1 to the
    // entry count gives 0.0.
    return nID >= 1 && nID <= nKinds ? kSoilKinds[nID - 1].dModulus : 0.0;
}
