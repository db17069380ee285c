/*
 * Splits a size list into pages: a new page starts whenever the next size would overflow a page
 * already holding something. Sizes {40, 40, 40} at limit 100 start pages at {0, 2}.
 */
#include "GridPrintLayout.h"

#include <algorithm>

std::vector<int> GridPageStarts(const std::vector<UINT>& sizes, int nFirst, int nEnd, int nLimit)
{
    std::vector<int> starts(1, nFirst);
    nEnd = std::min(nEnd, static_cast<int>(sizes.size()));
    long long nUsed = 0;
    for (int i = nFirst; i < nEnd; ++i) {
        const long long nSize = sizes[static_cast<size_t>(i)];
        if (nUsed > 0 && nUsed + nSize > nLimit) {
            starts.push_back(i);
            nUsed = 0;
        }
        nUsed += nSize;
    }
    return starts;
}
