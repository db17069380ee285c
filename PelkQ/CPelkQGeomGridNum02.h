#pragma once

#include "CPelkQGeomGrid.h"

// "Geländedaten": top of the terrain and groundwater level below the pile head.
class CPelkQGeomGridNum02 : public CPelkQGeomGrid
{
public:
    CPelkQGeomGridNum02();
    virtual ~CPelkQGeomGridNum02();
};
