#pragma once

#include <windows.h>

// Free numeric helpers of the geometry kernel: exchanging and ordering, Shell sorts, a cubic
// solver, rounding rules, angle normalisation (radians) and arc segment counts.

void SwapChars(char* a, char* b);
void SwapInts(int* a, int* b);
void SwapDoubles(double* a, double* b);
void OrderIntsAscending(int* a, int* b);
void OrderIntsDescending(int* a, int* b);
void OrderDoublesAscending(double* a, double* b);
void OrderDoublesDescending(double* a, double* b);

// Sort in place; equal elements are never exchanged. Return 0.
int ShellSortInt(int* values, int count, BOOL bAscending);
int ShellSortDouble(double* values, int count, BOOL bAscending);
int ShellSortIntDescending(int* values, int count);
int ShellSortDoubleDescending(double* values, int count);

// Real roots of a x^3 + b x^2 + c x + d = 0 (falling back to the quadratic and linear cases
// when leading coefficients are at most 1e-6); returns the number written.
int SolveCubic(double a, double b, double c, double d, double roots[3]);

// n decimals, rounding up from 0.49 of the last unit (the +0.51 rule).
double RoundToDecimals(double x, unsigned short n);
// n decimals, half up.
double RoundToPlaces(double x, int n);
// Nearest multiple of step, truncated towards zero at the midpoint; a step of 0 leaves a as it is.
double RoundToStep(double a, double step);
// Rounds *pValue to a multiple of 1/n; returns the decimals used. n <= 0 leaves the value and
// returns 0.
int RoundToFraction(int n, double* pValue);
double RoundedRemainder(double a, double b, int n);

// Segments for an arc of the opening (radians); segmentsPerCircle <= 0 is a fixed count.
int GetArcSegmentCount(double opening, int segmentsPerCircle);
// The same direction in [0, 2 pi).
double NormalizeAngle(double a);
// 0 to 3 for the quarter of the normalised angle.
int GetAngleQuadrant(double a);
// Inside -60 to 120 degrees (and from 300 degrees up) of the raw angle.
BOOL IsAngleUpright(double a);
double FlipAngleUpright(double a);
// Whether a is a multiple of pi/2; *pRest gets the remainder's magnitude.
BOOL IsRightAngleMultiple(double a, double* pRest);

// Piecewise linear value of a table (count >= 1, abscissae ascending): 0 for x <= 0, the last
// ordinate from the last abscissa on, else the interval with xs[i] < x <= xs[i + 1]; 0 when no
// interval holds x.
double InterpolateTable(int count, const double* xs, const double* ys, double x);

// The design-table value of the cross-section code times 2.67.
double DesignTableValueRaw(int family, int subKind, double size, int type, int kind, int flag, int type2,
                           int flag2);
