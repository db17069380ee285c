#pragma once

#include "CPelkQGeomGrid.h"

// "Pfahldaten": length, diameter and static supplementary height of the pile.
class CPelkQGeomGridNum01 : public CPelkQGeomGrid
{
public:
    CPelkQGeomGridNum01();
    virtual ~CPelkQGeomGridNum01();
};
