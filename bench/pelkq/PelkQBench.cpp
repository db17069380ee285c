// Speed of the laterally loaded pile's plug-in: loading and "SilentCalc", the input dialog made
// and filled with the sample, a tab switch, and the preview made and its sketches redrawn.
#include <afx.h>

#include "PlugInBench.h"

namespace
{
int Measure()
{
    CPlugInBench bench("DlgPelkQ.dll", "PELKQ", "G1", "PelkQ-Beispiel.kvx");
    const bool bOk = bench.MeasureLoadAndSilentCalc() && bench.MeasureInputDlg() && bench.MeasurePreview() &&
                     bench.MeasureEditor();
    return bOk ? 0 : 1;
}
}

int main(int argc, char** argv)
{
    return RunPlugInBench(argc, argv, Measure);
}
