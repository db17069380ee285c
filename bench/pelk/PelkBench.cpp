// Speed of the axially loaded pile's plug-in: DlgPelk.dll loaded with its globals and unloaded,
// and "SilentCalc" of the shipped sample through the host's command interface.
#include <afx.h>

#include "PlugInBench.h"

namespace
{
int Measure()
{
    CPlugInBench bench("DlgPelk.dll", "PELK", "G1", "Pelk-Beispiel.kvx");
    return bench.MeasureLoadAndSilentCalc() ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    return RunPlugInBench(argc, argv, Measure);
}
