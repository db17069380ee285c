#pragma once

class CPileModule;

// The frame that both modules' calculation and output routines share: the result status,
// exports, and the output document with its title, the variable sheet, the module's chapters
// and the sketches. It reads nothing from the position but the input of the module and the
// files handed to the output.
class CCalcRoutine
{
public:
    // Calculation routine: computes and writes "result" and the exports; nFlag 1 also writes
    // the output document. Nothing is thrown.
    static void Calculate(int hDoc, int nFlag, CPileModule& module);
    // Output routine: writes the output document of the position as it stands. Nothing is
    // thrown.
    static void Output(int hDoc, int nFlag, CPileModule& module);

private:
    static void CalculateUnguarded(int hDoc, int nFlag, CPileModule& module);
    static void OutputUnguarded(int hDoc, int nFlag, CPileModule& module);
};
