#pragma once

#include <windows.h>

#include <cstdio>

#include "CSBPunkt.h"

class CFile;
class CSBVektor;

// 4 x 4 affine transformation acting on column vectors: a point becomes M x (x, y, z, 1).
class CSBMatrix
{
public:
    CSBMatrix();
    CSBMatrix(const CSBMatrix& other);
    virtual ~CSBMatrix() {}

    void Set(const CSBMatrix& other);
    CSBMatrix& operator=(const CSBMatrix& other);
    void SetIdentity();
    // Rotations in radians, right-handed.
    void SetRotationX(double a);
    void SetRotationY(double a);
    void SetRotationZ(double a);
    // A factor of magnitude at most 1e-6 leaves its axis unscaled.
    void SetScaling(double a, double b, double c);
    void SetTranslation(double dx, double dy, double dz);
    void SetTranslation(const CSBVektor& v);

    CSBMatrix operator*(const CSBMatrix& b) const;
    // this = this x Rx(ax) x Ry(ay) x Rz(az), skipping angles of magnitude at most 1e-6.
    void Rotate(double ax, double ay, double az);
    void Scale(double a, double b, double c);
    void Translate(double dx, double dy, double dz);
    void Translate(const CSBVektor& v);

    // Coordinates of magnitude at most 1e-15 come out as exactly 0.
    CSBPunkt Transform(const CSBPunkt& point) const;
    // target = inverse of this (always written); FALSE when this is singular.
    BOOL Invert(CSBMatrix& target) const;

    // Record of 128 bytes, the elements row by row. The FILE forms answer the element count
    // fread/fwrite report, ReadFromCFile the byte count read.
    virtual size_t ReadFromFile(FILE* pFile);
    virtual UINT ReadFromCFile(CFile& file);
    virtual size_t WriteToFile(FILE* pFile);
    virtual void WriteToCFile(CFile& file);

    double m[4][4];
};
