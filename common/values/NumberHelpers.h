#pragma once

// Small stateless number functions: range tests, minima and maxima, angles, number texts and a
// few conversions between point records and float arrays.

#include <afx.h>
#include <afxtempl.h>

#include "XY.h"
#include "XYZ.h"

// Range and tolerance tests. The bounds may come in either order.
bool IsBetween(double x, double a, double b);
bool IsOutside(double x, double a, double b);
bool IsBetweenInt(int x, int a, int b);
bool IsOutsideInt(int x, int a, int b);
// True when a lies between (1 - t)·b and (1 + t)·b; a and b are expected to share their sign.
bool IsWithinRelative(double a, double b, double t);

// Minima and maxima.
double Max2(double a, double b);
double Min2(double a, double b);
double Max3(double a, double b, double c);
double Min3(double a, double b, double c);
double Max4(double a, double b, double c, double d);
double Min4(double a, double b, double c, double d);
double Max5(double a, double b, double c, double d, double e);
double Min5(double a, double b, double c, double d, double e);
// count doubles follow; callers pass at least one (a count below 1 still reads the first).
double MaxN(int count, ...);
double MinN(int count, ...);
// count ints follow; the same rule as MaxN.
int MaxIntN(int count, ...);
int MinIntN(int count, ...);

// Arithmetic and angles.
double MidValue(double a, double b);
double AbsDifference(double a, double b);
double Divide(double a, double b);              // no zero check: callers make sure b is not 0
int SignOf(int a);                              // 1 also for 0
double IntToDouble(int a);
double PowIntInt(int base, int exponent);
double Atan2Int(int y, int x);                  // radians
__int64 MakeInt64(unsigned long low, unsigned long high);
double DegToRad(double x);
double RadToDeg(double x);
double Distance3D(XYZ p, XYZ q);                // eps of the records is not used

// Number to text and back.
CString FormatDouble(double x, int n);          // n decimals, as printf's "%.<n>lf"
int RoundToInt(double x);
// Digits of value in the radix (2 to 36); an empty text for any other radix.
CString IntToString(int value, int radix);
CString Int64ToString(__int64 value, int radix);
double AtofComma(CString text);                 // leading decimal number, "," as point; 0 when none
int AtoiText(CString text);

// Point records and float arrays.
XY MakePoint2DFromFloats(float x, float y);
XY MidPoint2D(double x1, double y1, double x2, double y2);
XY MaxPoint2D(double x1, double y1, double x2, double y2);
XY MinPoint2D(double x1, double y1, double x2, double y2);
// Replaces the points by one point per pair of floats (an odd last value is ignored);
// returns the number of points.
int FloatsToPoints2D(const CArray<float>& values, XYVector& points);
// Replaces the floats by x, y and z of p; returns 1.
int Point3DToFloats(XYZ p, CArray<float>& values);
