#include "CPelkQGeomGridNum02.h"

#include "CPelkQData.h"

namespace
{
// Texts of section "PelkQGeom"; both in m below the pile head.
const CPelkQGeomGrid::Row kRows[] = {
    { "Oberkante Gelände", "okg", "%.3lf m", 10, [](CPelkQData& d) -> CDouble& { return d.m_geom.okg; } },
    { "Grundwasserstand", "gw", "%.3lf m", 11, [](CPelkQData& d) -> CDouble& { return d.m_geom.gw; } },
};
}

CPelkQGeomGridNum02::CPelkQGeomGridNum02() : CPelkQGeomGrid("Geländedaten", kRows, 2)
{
}

CPelkQGeomGridNum02::~CPelkQGeomGridNum02()
{
}
