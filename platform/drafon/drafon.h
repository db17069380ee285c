// Drafon: the suite's section-drawing library. Draws the outline of a section object of
// DornReg.dll into a device context.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// Draws the outline of hObj with the pen selected into the device context hTarget (an HDC),
// nScale pixels per cm, the section's (0, 0) at the context's origin and z downwards like the
// context's y; arcs are drawn as short chords. 0, or -1 (unknown or empty object, no device
// context, a scale that is not finite or not above 0, an outline beyond the context's range).
int Drafon_DrawSection(int hObj, INT_PTR hTarget, double dScale);

#ifdef __cplusplus
}
#endif
