/*
 * Holds the fixed geometry objects as lazily created heap objects. Every accessor calls
 * EnsureBuilt, and g_pNullpunkt alone shows whether all six exist, so an accessor called after
 * Destroy builds a fresh set.
 */
#include "CSBGeoKonstanten.h"

#include "CSBEbene.h"

namespace {
CSBPunkt* g_pNullpunkt = nullptr;
CSBGerade* g_pNullGerade = nullptr;
CSBEbene* g_pNullEbene = nullptr;
CSBEbene* g_pEbeneXY = nullptr;
CSBEbene* g_pEbeneYZ = nullptr;
CSBEbene* g_pEbeneZX = nullptr;

void EnsureBuilt()
{
    if (!g_pNullpunkt)
        CSBGeoKonstanten::Build();
}
}

void CSBGeoKonstanten::Build()
{
    if (g_pNullpunkt)
        return;
    g_pNullpunkt = new CSBPunkt(0.0, 0.0, 0.0);
    g_pNullGerade = new CSBGerade(*g_pNullpunkt, *g_pNullpunkt);
    // Three equal points, so u and v are null and the plane is degenerate.
    g_pNullEbene = new CSBEbene(*g_pNullpunkt, *g_pNullpunkt, *g_pNullpunkt);
    g_pEbeneXY = new CSBEbene(0, *g_pNullpunkt);
    // Kind 2 falls to the YZ case of the kind switch; kind 1 is the ZX plane.
    g_pEbeneYZ = new CSBEbene(2, *g_pNullpunkt);
    g_pEbeneZX = new CSBEbene(1, *g_pNullpunkt);
}

void CSBGeoKonstanten::Destroy()
{
    delete g_pEbeneZX;
    delete g_pEbeneYZ;
    delete g_pEbeneXY;
    delete g_pNullEbene;
    delete g_pNullGerade;
    delete g_pNullpunkt;
    // Nulled so that a later Build or accessor creates new objects instead of returning at the
    // first check.
    g_pEbeneZX = g_pEbeneYZ = g_pEbeneXY = g_pNullEbene = nullptr;
    g_pNullGerade = nullptr;
    g_pNullpunkt = nullptr;
}

const CSBPunkt& CSBGeoKonstanten::Nullpunkt()
{
    EnsureBuilt();
    return *g_pNullpunkt;
}

const CSBGerade& CSBGeoKonstanten::NullGerade()
{
    EnsureBuilt();
    return *g_pNullGerade;
}

const CSBEbene& CSBGeoKonstanten::NullEbene()
{
    EnsureBuilt();
    return *g_pNullEbene;
}

const CSBEbene& CSBGeoKonstanten::EbeneXY()
{
    EnsureBuilt();
    return *g_pEbeneXY;
}

const CSBEbene& CSBGeoKonstanten::EbeneYZ()
{
    EnsureBuilt();
    return *g_pEbeneYZ;
}

const CSBEbene& CSBGeoKonstanten::EbeneZX()
{
    EnsureBuilt();
    return *g_pEbeneZX;
}
