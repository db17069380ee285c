#pragma once

#include <windows.h>

#include <afx.h>

#include <vector>

// A position along a member with the smallest and largest value at it.
struct fXZZ
{
    float x;
    float zmin;
    float zmax;
};

// Two integers.
struct INTINT
{
    int a;
    int b;
};

typedef std::vector<fXZZ> fXZZVector;
typedef std::vector<int> INTVector;
typedef std::vector<DWORD> DWVector;
typedef std::vector<double> DBLVector;
typedef std::vector<long long> INT64Vector;
typedef std::vector<CString> STRVector;
typedef std::vector<INTINT> INTINTVector;
