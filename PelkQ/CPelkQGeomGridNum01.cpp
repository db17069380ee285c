#include "CPelkQGeomGridNum01.h"

#include "CPelkQData.h"

namespace
{
// Texts of section "PelkQGeom"; lengths in m, the supplementary height in cm.
const CPelkQGeomGrid::Row kRows[] = {
    { "Länge", "l", "%.3lf m", 1, [](CPelkQData& d) -> CDouble& { return d.m_geom.laenge; } },
    { "Durchmesser", "d", "%.3lf m", 4, [](CPelkQData& d) -> CDouble& { return d.m_geom.durchmesser; } },
    { "stat.Ergänzungshöhe", "d1", "%.1lf cm", 7, [](CPelkQData& d) -> CDouble& { return d.m_geom.d1; } },
};
}

CPelkQGeomGridNum01::CPelkQGeomGridNum01() : CPelkQGeomGrid("Pfahldaten", kRows, 3)
{
}

CPelkQGeomGridNum01::~CPelkQGeomGridNum01()
{
}
