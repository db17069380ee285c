#pragma once

// Built-in engineering tables of the cross-section code.

// Hole diameters and gauge lines of an angle section, by the digits of its name ("L 100x50x10"
// reads as key 1005010): d1, d2 the hole diameters of the first and second leg, w1, w2 the first
// and second line distance on the first leg (w2 = 0 for a single line), w3 the line distance
// on the second leg; millimetres. An unknown key sets all five to 0.
void LookupAngleHoleTable(const char* text, double* d1, double* d2, double* w1, double* w2, double* w3);

// A value of the built-in design tables, chosen by family, variant, size, the kind and type
// arguments and the flags; most branches answer the tabulated value divided by 2.67. Never fails:
// anything outside the tables gives 0.
double LookupDesignTableValue(int family, int variant, double size, int type, int kind, int flag, int type2,
                              int flag2);
