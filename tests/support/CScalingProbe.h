#pragma once

#include <functional>

// Times the same work at two sizes in one run, so that a test can tell linear from quadratic
// growth without assuming how fast the machine is. Each size runs several times and the best
// run counts: a busy machine only ever makes a run slower.
class CScalingProbe
{
public:
    // Best time of nRuns calls of work(n), in milliseconds.
    static double BestMs(const std::function<void(int)>& work, int n, int nRuns = 3);
    // Best time at nLarge over best time at nSmall; the small size must take measurable time
    // (at least a millisecond) or the quotient is noise.
    static double Ratio(const std::function<void(int)>& work, int nSmall, int nLarge, int nRuns = 3);
};
