#include "MakeBrickPattern.h"

#include <algorithm>
#include <cmath>

XYPairVector MakeBrickPattern(double x1, double y1, double x2, double y2, double courseHeight, double brickLength,
                              double joint)
{
    XYPairVector bricks;
    if (brickLength == 0.0 || !(courseHeight > 0.0))
        return bricks;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)
        || !std::isfinite(courseHeight) || !std::isfinite(brickLength))
        return bricks;
    if (!(joint > 0.0))
        joint = 0.0;

    const double minX = std::min(x1, x2);
    const double maxX = std::max(x1, x2);
    const double minY = std::min(y1, y2);
    const double maxY = std::max(y1, y2);
    const double width = maxX - minX;
    const double length = brickLength > 0.0 ? brickLength : 2.0 * courseHeight;

    // Ends of the first brick of the odd courses: the remainder of whole bricks halved, and
    // half a brick further on. A brick longer than the face fills each course with one brick.
    double startA = minX + (width - std::trunc(width / length) * length) * 0.5;
    double startB = startA + length / 2.0;
    if (brickLength > width)
        startA = startB = maxX;

    double bottom = minY;
    for (int course = 0;; ++course) {
        const double top = bottom + courseHeight;
        const double clippedTop = std::min(top, maxY);
        double left = minX;
        double right = course == 0 ? minX + length : (course % 2 == 1 ? startA : startB);
        for (;;) {
            const double clippedRight = std::min(right, maxX);
            bricks.push_back(XYPair{ XY{ left, bottom }, XY{ clippedRight, clippedTop } });
            const double nextLeft = clippedRight + joint;
            const double nextRight = nextLeft + length;
            // A brick too short to move the edge at these coordinates would never end the course.
            if (!(nextLeft < maxX) || !(nextRight > right))
                break;
            left = nextLeft;
            right = nextRight;
        }
        const double nextBottom = clippedTop + joint;
        if (!(nextBottom < maxY) || !(nextBottom > bottom))
            break;
        bottom = nextBottom;
    }
    return bricks;
}
