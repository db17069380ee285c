// Times the material handler as a plug-in uses it: its construction at load time (both shipped
// material databases opened), 10,000 object loads alternating between two objects (the one-entry
// cache misses every time) and 10,000 loads of one object (served by the cache).
#include <cstdio>

#include "BenchTiming.h"
#include "CMateHandler.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace
{
const int kCalls = 10000;

// Milliseconds for the calls, alternating between the two objects or always the first.
double TimeCalls(CMateHandler& handler, bool bAlternate)
{
    const char* const objects[] = { "C25/30", "C30/37" };
    CMateObj obj;
    const double t0 = BenchSeconds();
    for (int i = 0; i < kCalls; ++i) {
        CString strObject = objects[bAlternate ? i % 2 : 0];
        handler.GetObject(obj, "Beton", "Normalbeton", "EC2 NA (DE)", strObject);
    }
    return (BenchSeconds() - t0) * 1000.0;
}
}

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    const BenchFigures open = BenchTime(20, [] {
        CMateHandler handler;
        if (!handler.IsStandardOpen())
            std::printf("the standard material database did not open\n");
    });
    std::printf("handler built, both databases opened and closed: min %.2f ms, median %.2f ms\n", open.dMin,
                open.dMedian);

    CMateHandler handler;
    CMateObj probe;
    CString strProbe = "C30/37";
    handler.GetObject(probe, "Beton", "Normalbeton", "EC2 NA (DE)", strProbe);
    if (probe.IsEmpty()) {
        std::printf("C30/37 not found in the shipped database\n");
        return 1;
    }
    const int nReadsBefore = handler.GetTreeReadCount();
    const double dAlternating = TimeCalls(handler, true);
    const int nReads = handler.GetTreeReadCount() - nReadsBefore;
    const double dCached = TimeCalls(handler, false);
    std::printf("%d GetObject alternating between two objects: %.1f ms, %.2f us per call (%d tree reads)\n", kCalls,
                dAlternating, dAlternating * 1000.0 / kCalls, nReads);
    std::printf("%d GetObject of one object (cached): %.1f ms, %.2f us per call\n", kCalls, dCached,
                dCached * 1000.0 / kCalls);
    SetProgDirOverride(NULL);
    return 0;
}
