#pragma once

#include "CGridCtrl.h"

// Holds a grid's drawing while it is filled or read row by row and draws it once at the end:
// a shown grid would otherwise be drawn again with every row.
class CGridDrawOnce
{
public:
    explicit CGridDrawOnce(CGridCtrl& grid) : m_grid(grid), m_bWasAllowed(grid.IsDrawingAllowed())
    {
        m_grid.SetDrawingAllowed(FALSE);
    }
    ~CGridDrawOnce() { m_grid.SetDrawingAllowed(m_bWasAllowed, m_bWasAllowed); }
    CGridDrawOnce(const CGridDrawOnce&) = delete;
    CGridDrawOnce& operator=(const CGridDrawOnce&) = delete;

private:
    CGridCtrl& m_grid;
    BOOL m_bWasAllowed;
};
