/*
 * Pure arithmetic over per-row or per-column pixel size lists, where 0 marks a hidden entry. None
 * of it touches a window: the grid passes its own size lists and uses the indices, sums and
 * rectangles returned. The functions share no state and need no call order. Only the stretching
 * and give-way functions change the list they are given.
 */
#include "GridLayout.h"

#include <algorithm>

bool GridStretchSizes(std::vector<UINT>& sizes, int nFirst, int nSpare)
{
    const int nCount = static_cast<int>(sizes.size());
    if (nFirst < 0)
        nFirst = 0;
    int nVisible = 0;
    for (int i = nFirst; i < nCount; ++i) {
        if (sizes[static_cast<size_t>(i)] > 0)
            ++nVisible;
    }
    if (nVisible == 0)
        return false;

    // With sizes {10, 10, 0, 10}, nSpare 5 spreads over 3 visible entries. Each gets 1, giving
    // {11, 11, 0, 11}. The remainder 2 then goes to indexes 0 and 1, giving {12, 12, 0, 11}.
    const int nEach = nSpare / nVisible;
    for (int i = nFirst; i < nCount; ++i) {
        UINT& size = sizes[static_cast<size_t>(i)];
        if (size > 0)
            size = static_cast<UINT>(std::max(0, static_cast<int>(size) + nEach));
    }
    // The remainder is taken on the magnitude and applied with the sign of nSpare. With nSpare -5
    // over 3 visible entries, nEach is -1 and the first two entries lose one more pixel.
    const int nStep = nSpare < 1 ? -1 : 1;
    const int nLeft = (nSpare < 1 ? -nSpare : nSpare) % nVisible;
    for (int i = nFirst; i < nFirst + nLeft && i < nCount; ++i) {
        UINT& size = sizes[static_cast<size_t>(i)];
        if (size > 0)
            size = static_cast<UINT>(std::max(0, static_cast<int>(size) + nStep));
    }
    return true;
}

int GridIndexAtOffset(const std::vector<UINT>& sizes, int nFirst, int nEnd, int nOffset)
{
    if (nOffset < 0 || nFirst < 0)
        return -1;
    if (nEnd > static_cast<int>(sizes.size()))
        nEnd = static_cast<int>(sizes.size());
    // Edges run from 0 at nFirst. With sizes {20, 30, 40}, offset 45 first falls below edge 50,
    // giving index 1. Offset 90 is below no edge, so the result is -1.
    int nEdge = 0;
    for (int i = nFirst; i < nEnd; ++i) {
        nEdge += static_cast<int>(sizes[static_cast<size_t>(i)]);
        if (nEdge > nOffset)
            return i;
    }
    return -1;
}

int GridScrollStartIndex(const std::vector<UINT>& sizes, int nFirst, int nPos)
{
    const int nLast = static_cast<int>(sizes.size()) - 1;
    int nIndex = nFirst;
    int nPassed = 0;
    // Stops at the last index, so the start never moves past it. With sizes {20, 30, 40} and nPos
    // 20, one step passes 20 and the result is 1.
    while (nPassed < nPos && nIndex < nLast) {
        nPassed += static_cast<int>(sizes[static_cast<size_t>(nIndex)]);
        ++nIndex;
    }
    return nIndex;
}

int GridLastReachedIndex(const std::vector<UINT>& sizes, int nFirst, int nStart, int nLimit, int& nEnd)
{
    const int nCount = static_cast<int>(sizes.size());
    nEnd = nStart;
    if (nCount == 0)
        return -1;
    // A negative nFirst is read as 0.
    int nIndex = nFirst < 0 ? 0 : nFirst;
    for (; nIndex < nCount; ++nIndex) {
        nEnd += static_cast<int>(sizes[static_cast<size_t>(nIndex)]);
        // If no end reaches the limit, the loop runs out and the index is clamped to the last
        // entry. With sizes {20, 30}, start 0 and limit 100, the result is 1 and nEnd is 50.
        if (nEnd >= nLimit)
            break;
    }
    return nIndex < nCount ? nIndex : nCount - 1;
}

int GridSumSizes(const std::vector<UINT>& sizes, int nFrom, int nTo)
{
    if (nFrom < 0)
        nFrom = 0;
    if (nTo > static_cast<int>(sizes.size()))
        nTo = static_cast<int>(sizes.size());
    int nSum = 0;
    for (int i = nFrom; i < nTo; ++i)
        nSum += static_cast<int>(sizes[static_cast<size_t>(i)]);
    return nSum;
}

RECT GridCellMarkRect(const RECT& cell, int nMargin, int nSize)
{
    RECT mark;
    // For cell (0, 0, 30, 20) with margin 3 and size 13, the corner starts at (2, 2). The extra
    // width 17 centres it by 8, giving left 10, right 23 and bottom 15.
    mark.left = cell.left + nMargin - 1;
    mark.top = cell.top + nMargin - 1;
    const int nWidth = cell.right - cell.left;
    if (nWidth > nSize)
        mark.left += (nWidth - nSize) / 2;
    mark.right = mark.left + nSize;
    mark.bottom = mark.top + nSize;
    return mark;
}

void GridTextPastMark(RECT& rect, int nMargin, int nSize)
{
    rect.left = std::min(rect.left + 2 * nMargin + nSize, rect.right);
}

std::vector<int> GridWeightedWidths(const std::vector<double>& weights, const std::vector<int>& needs, int nWidth)
{
    const size_t n = weights.size();
    double dWeightSum = 0.0;
    for (double d : weights)
        dWeightSum += std::max(0.0, d);
    std::vector<double> shares(n);
    for (size_t i = 0; i < n; ++i)
        shares[i] = dWeightSum > 0.0 ? std::max(0.0, weights[i]) : 1.0;
    std::vector<bool> atNeed(n, false);
    std::vector<double> widths(n, 0.0);
    // Each round fixes at least one more column at its need, or ends.
    for (size_t nRound = 0; nRound <= n; ++nRound) {
        double dFree = nWidth;
        double dFreeShares = 0.0;
        for (size_t i = 0; i < n; ++i) {
            if (atNeed[i])
                dFree -= widths[i];
            else
                dFreeShares += shares[i];
        }
        bool bChanged = false;
        for (size_t i = 0; i < n; ++i) {
            if (atNeed[i])
                continue;
            // Free space is clamped at 0: once fixed needs exceed the width, the other columns
            // share nothing and are fixed at their own needs.
            const double dShare = dFreeShares > 0.0 ? shares[i] * std::max(0.0, dFree) / dFreeShares : 0.0;
            const double dNeed = i < needs.size() ? needs[i] : 0;
            if (dShare < dNeed) {
                widths[i] = dNeed;
                atNeed[i] = true;
                bChanged = true;
            } else {
                widths[i] = dShare;
            }
        }
        if (!bChanged)
            break;
    }
    std::vector<int> result(n);
    for (size_t i = 0; i < n; ++i)
        result[i] = static_cast<int>(widths[i] + 0.5);
    return result;
}

void GridGiveWayToWidth(std::vector<int>& needs, const std::vector<int>& floors, const std::vector<bool>& gives,
                        int nWidth)
{
    const size_t n = needs.size();
    // The sums are kept in long long so that many large needs cannot overflow int.
    long long nTotal = 0;
    long long nRoom = 0;
    for (size_t i = 0; i < n; ++i) {
        nTotal += needs[i];
        if (i < gives.size() && gives[i] && i < floors.size())
            nRoom += std::max(0, needs[i] - floors[i]);
    }
    const long long nExcess = nTotal - nWidth;
    if (nExcess <= 0 || nRoom <= 0)
        return;
    const long long nTaken = std::min(nExcess, nRoom);
    // Shares rounded up, so that the excess is met whole; none beyond its room.
    long long nLeft = nTaken;
    for (size_t i = 0; i < n && nLeft > 0; ++i) {
        if (i >= gives.size() || !gives[i] || i >= floors.size())
            continue;
        const long long nCan = std::max(0, needs[i] - floors[i]);
        // Needs {100, 60}, floors {50, 40}, width 120: the excess is 40 and the room is 70. Column
        // 0 gives ceil(40 × 50 / 70) = 29 and becomes 71. Column 1 would give 12 but only 11 is
        // left, so it becomes 49, and the total is 120.
        const long long nShare = std::min({ nCan, nLeft, (nTaken * nCan + nRoom - 1) / nRoom });
        needs[i] -= static_cast<int>(nShare);
        nLeft -= nShare;
    }
}
