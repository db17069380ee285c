#pragma once

#include <afxwin.h>

// A grid of the given class that counts its paints.
template <class TGrid>
class CCountingGrid : public TGrid
{
public:
    int m_nPaints = 0;
    virtual void DrawGrid(CDC* pDC) override
    {
        ++m_nPaints;
        TGrid::DrawGrid(pDC);
    }
};
