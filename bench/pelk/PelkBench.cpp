// Speed of the axially loaded pile's plug-in: DlgPelk.dll loaded with its globals and unloaded,
// "SilentCalc" of the shipped sample through the host's command interface, the input dialog
// made and filled with the sample, and a tab switch.
#include <afx.h>

#include "PlugInBench.h"

namespace
{
int Measure()
{
    CPlugInBench bench("DlgPelk.dll", "PELK", "G1", "Pelk-Beispiel.kvx");
    return bench.MeasureLoadAndSilentCalc() && bench.MeasureInputDlg() ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    return RunPlugInBench(argc, argv, Measure);
}
