#pragma once

// Builds, converts and transforms the drawing code's point records and point lists, and
// bridges them to the geometry classes. Angles are radians. Lists passed by value are copied;
// lists passed by reference are changed in place.

#include <afx.h>
#include <afxtempl.h>

#include <vector>

#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBPolygon.h"
#include "CSBPunkt.h"
#include "CSBVieleck.h"
#include "XY.h"
#include "XYFloat.h"
#include "XYZ.h"
#include "XYZValue.h"

// Extents: the largest or smallest element or coordinate; 0 for an empty list.
int IntsMax(std::vector<int> values);
int IntsMin(std::vector<int> values);
double DoublesMax(std::vector<double> values);
double DoublesMin(std::vector<double> values);
double PointsMaxX(XYVector points);
double PointsMinX(XYVector points);
double PointsMaxY(XYVector points);
double PointsMinY(XYVector points);
float FloatPointsMaxX(XYFloatVector points);
float FloatPointsMinX(XYFloatVector points);
float FloatPointsMaxY(XYFloatVector points);
float FloatPointsMinY(XYFloatVector points);

// 2D points and lists.
XY& SetPoint2D(XY& p, double x, double y);
XYVector MakePointList1(XY p1);
XYVector MakePointList2(XY p1, XY p2);
XYVector MakePointList3(XY p1, XY p2, XY p3);
XYVector MakePointList4(XY p1, XY p2, XY p3, XY p4);
XYVector MakePointList5(XY p1, XY p2, XY p3, XY p4, XY p5);
XYVector MakePointList6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6);
XYVector MakePointList7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7);
XYVector MakePointList8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8);
XYVector MakePointList9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9);
XYVector MakePointList10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10);
// n points on a circle about (0, 0), the first on the positive x axis; empty for n <= 0.
XYVector CirclePoints(double r, int n);
void MovePoints(XYVector& points, double dx, double dy);
void MovePointArray(XY* points, int n, double dx, double dy);
// Counter-clockwise about (cx, cy).
void RotatePoints(XYVector& points, double cx, double cy, double angle);
void RotatePointArray(XY* points, int n, double cx, double cy, double angle);
// Turns about (0, 0), then moves.
void RotateMovePoints(XYVector& points, double angle, double dx, double dy);
void RotateMovePointArray(XY* points, int n, double angle, double dx, double dy);
void ScalePoints(XYVector& points, double cx, double cy, double f);
void ScalePointsXY(XYVector& points, double cx, double cy, double fx, double fy);
void ReverseFloatPoints(XYFloatVector& points);
// The distinct x (y) values at four decimals, first occurrences in point order.
void DistinctXValues(XYVector points, std::vector<double>& values);
void DistinctYValues(XYVector points, std::vector<double>& values);
// Replaces the floats by x, y of every point; returns the number of points.
int Points2DToFloats(XYVector points, CArray<float>& values);

// 3D points and lists; every point built here gets eps 0.0001.
XYZ MakePoint3D(double x, double y, double z);
XYZ SetPoint3D(XY p, double z);
XYZ Point3DFrom(XYZ p);
XYZ Point3DWithX(double x, XYZ p);
XYZ CopyPoint3D(XYZ p);
XY Point3DTo2D(XYZ p);
// Empties out, then appends every value in order.
void CopyValues(std::vector<double> values, std::vector<double>& out);
// Whether all points lie in one plane: the plane through the second, first and third point of
// a (or, when a holds fewer than three, of b); the other points of both lists must lie in it.
// False when neither list holds three points; on the degenerate plane of three collinear
// points every tested point fails, so such a list alone (nothing tested) gives true.
bool PointsCoplanar(XYZVector a, XYZVector b);

XYZVector MakePoint3DList2(XYZ p1, XYZ p2);
XYZVector MakePoint3DList3(XYZ p1, XYZ p2, XYZ p3);
XYZVector MakePoint3DList4(XYZ p1, XYZ p2, XYZ p3, XYZ p4);
XYZVector MakePoint3DList5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5);
XYZVector MakePoint3DList6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6);
XYZVector Points2DTo3D(XYVector points, double z);
void MakeValuePoint3D(XYZValue& record, XYZ p, float value);
void MovePoints3D(XYZVector& points, XYZ delta);
void MovePointArray3D(XYZ* points, int n, XYZ delta);
void ScalePoints3D(XYZVector& points, XYZ centre, XYZ factors);
// Turns each point about x, then y, then z.
void RotatePointArray3D(XYZ* points, int n, double ax, double ay, double az);
// Replaces the points by one per whole triple of floats; returns the number of points.
int FloatsToPoints3D(const CArray<float>& values, XYZVector& points);
// Replaces the floats by x, y, z of every point; returns the number of points.
int Points3DToFloats(XYZVector points, CArray<float>& values);

// Bridges to the geometry classes.
CSBPunkt MakePunkt(XYZ p);
CSBGerade MakeGerade(XYZ p1, XYZ p2);
CSBEbene MakeEbene(XYZ p0, XYZ p1, XYZ p2);
// The area on the plane through the first three points; an empty area for fewer than three.
CSBVieleck MakeVieleck(XYZVector points);
XYZVector EbeneCorners3D(CSBEbene plane);
XYZVector GeradePoints3D(CSBGerade line);
// The outline with each arc edge reduced to its end points; empty on a degenerate plane.
XYZVector PolygonPoints3D(CSBPolygon polygon);
