// Speed of the axially loaded pile's plug-in: DlgPelk.dll loaded with its globals and unloaded,
// "SilentCalc" of the shipped sample through the host's command interface, the input dialog
// made and filled with the sample, a tab switch, and the preview made and its sketches redrawn.
#include <afx.h>

#include "PlugInBench.h"

namespace
{
int Measure()
{
    CPlugInBench bench("DlgPelk.dll", "PELK", "G1", "Pelk-Beispiel.kvx");
    const bool bOk = bench.MeasureLoadAndSilentCalc() && bench.MeasureInputDlg() && bench.MeasurePreview() &&
                     bench.MeasureEditor();
    return bOk ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    return RunPlugInBench(argc, argv, Measure);
}
