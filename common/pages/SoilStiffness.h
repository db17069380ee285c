#pragma once

#include <windows.h>

// Stiffness modulus of a soil kind, chosen from a popup menu of soils with their ranges at the
// mouse cursor: the middle of the chosen range in MN/m², 0 when nothing was chosen.
double ChooseStiffnessModulus(HWND hOwner);
