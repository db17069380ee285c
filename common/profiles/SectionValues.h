#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "SectionRecords.h"

// Rules on the library's section records shared by catalogue profiles and parametrised
// sections.

// A doubly symmetric rolled I (first int and Ptyp 0, equal flanges) gets the torsion constant of
// its flanges, web and root fillets of radius r; any other section keeps the library's value.
void TorsionConstantRolledI(const Sqs& sqs, Tqs& part, double r);

// The outline with its arcs flattened into arcPoints points each, appended to ys and zs: points
// of code -1, 0 and 1 as they are, an arc centre (±2) replaced by the points between its start
// (the point before) and its end (the point after), running counter-clockwise for 2 and clockwise
// for -2 over the arc's own sweep. An arc centre without a point before and after it adds
// nothing; so do codes the outline does not know.
void FlattenArcs(const double* ys, const double* zs, const int* codes, int n, int arcPoints,
                 CArray<double>& yOut, CArray<double>& zOut);
