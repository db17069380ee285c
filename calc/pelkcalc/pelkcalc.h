#pragma once

// Calculation and output library of the axially loaded bored pile. The program database names
// both routines; the plug-in calls them with the position document's handle.

#ifdef __cplusplus
extern "C" {
#endif

// Computes the position and writes "result" and the exports into the document; nFlag 1 also
// writes the output document beside the position (its file name with ".rtf").
void PelkCalc(int hDoc, int nFlag);
// Writes the output document of the position.
void PelkRtf(int hDoc, int nFlag);

#ifdef __cplusplus
}
#endif
