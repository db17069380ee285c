#pragma once

// Which entries a graph's context menu gets: 0 to 13 the sketch options, 14 to 32 the result
// graphics (see CBaseData::FillGraphMenu2D). Passed by value.
struct SketchMenuRequest
{
    enum { COUNT = 33 };
    bool entries[COUNT];
};
