#pragma once

#include "XY.h"

// The outline of a pile's cross section about (dx, dy), its points in order and not closed:
// kind 0 n points on the circle of radius r (28 for n below 1), the first at (r, 0), running
// counter-clockwise; kind 1 a cross-shaped section of 20 points reaching r; no points for any
// other kind.
XYVector MakeSectionOutline(int nKind, double dx, double dy, double r, int n);

// A doubly symmetric I section of width b, height h, flange thickness t and web thickness s,
// its four web-to-flange corners cut by chamfers c: 16 points, centred on (cx, cy).
XYVector MakeIOutline(double cx, double cy, double b, double h, double t, double s, double c);
// Two webs of thickness s at the distance e from the edges between flanges of width b and
// thickness t, chamfers c at the outer web corners: the outer loop closed, then the inner loop
// closed (22 points), centred on (cx, cy).
XYVector MakeBoxOutline(double cx, double cy, double b, double h, double t, double s, double c, double e);
// The four corners of a rectangle about (cx, cy): top left first, clockwise for y upwards.
XYVector MakeRectangleOutline(double cx, double cy, double w, double h);
// Empties the list and fills it with MakeIOutline.
void FillIOutline(XYVector& points, double cx, double cy, double b, double h, double t, double s, double c);
// Appends the 22 points of MakeBoxOutline before they are moved, then moves every point of the
// list, those it held before too, by (cx - b/2, cy - h/2).
void FillBoxOutline(XYVector& points, double cx, double cy, double b, double h, double t, double s, double c,
                    double e);
// Empties the list and fills it with an I section of unequal flanges (top bt × tt, bottom bb × tb),
// web height hw between them, web thickness s and chamfers c: 16 points, centred on the web's
// middle height above the bottom flange.
void FillMonoIOutline(XYVector& points, double cx, double cy, double bt, double bb, double hw, double tt, double tb,
                      double s, double c);
