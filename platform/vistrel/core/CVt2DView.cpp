/*
 * Builds one fixed mapping from a scene's world window to the pixels of a drawing area. The title
 * band is taken off first, then a single scale fits what remains, and the world centre lands on
 * the remaining area's centre.
 */
#include "CVt2DView.h"

#include <algorithm>
#include <cmath>

int CVt2DView::TitlePixels(short nPoints)
{
    // A size of 0 or less means 10 points; 12 points give 16 pixels.
    return std::max(1, (nPoints > 0 ? nPoints : 10) * 96 / 72);
}

CVt2DView::CVt2DView(const CVt2DScene& scene, int nWidth, int nHeight)
{
    const VtBox& world = scene.WorldWindow();
    // A title at the top or the bottom takes a band of the area.
    const CVt2DScene::Title& title = scene.GetTitle();
    int nTop = 0;
    int nBottom = 0;
    if (!title.text.empty() && (title.nPosition & 0x10) == 0) {
        const int nBand = TitlePixels(title.nSize) + kMargin / 2;
        if (title.nPosition & 8)
            nBottom = nBand;
        else
            nTop = nBand;
    }
    const double w = std::max(1, nWidth - 2 * kMargin);
    const double h = std::max(1, nHeight - nTop - nBottom - 2 * kMargin);
    const double ww = world.x2 - world.x1;
    const double wh = world.y2 - world.y1;
    // At 820×620 pixels without a title the area is 800×600, and a 100×50 window scales by min(8,
    // 12) = 8.
    if (ww > 0.0 && wh > 0.0)
        m_scale = std::min(w / ww, h / wh);
    else if (ww > 0.0)
        m_scale = w / ww;
    else if (wh > 0.0)
        m_scale = h / wh;
    else
        m_scale = 1.0;
    if (!std::isfinite(m_scale) || m_scale <= 0.0)
        m_scale = 1.0;
    m_wx = world.x1 / 2.0 + world.x2 / 2.0;
    m_wy = world.y1 / 2.0 + world.y2 / 2.0;
    m_cx = nWidth / 2.0;
    m_cy = (nTop + nHeight - nBottom) / 2.0;
}

int CVt2DView::Clamp(double v)
{
    const double kLimit = 1e7;
    // A NaN fails both tests and goes to the lower limit.
    if (!(v > -kLimit))
        return static_cast<int>(-kLimit);
    if (!(v < kLimit))
        return static_cast<int>(kLimit);
    return static_cast<int>(std::lround(v));
}
