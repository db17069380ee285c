#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "SectionRecords.h"

// A cross section of wall lines held by the cross-section library, kept with its centroid at
// the origin after every calculation. The object does not delete its section object when it is
// destroyed; Delete does. Copies share the section object, Clone makes an independent one.
class CIdxPro
{
public:
    CIdxPro() = default;
    virtual ~CIdxPro() = default;
    CIdxPro(const CIdxPro& other) = default;
    CIdxPro& operator=(const CIdxPro& other);

    void Reset() { handle = -1; }
    void Create(BOOL bFlag);
    void Delete();
    // Takes over a section object made elsewhere and centres it.
    void SetHandle(int hSection);
    int GetHandle() const { return handle; }
    CIdxPro Clone() const;

    void Calculate();
    // Moves the section so that its centroid lies at the origin (within 0.01) and calculates it
    // again.
    void Recentre();

    void GetGqs(Gqs& gqs);
    void GetSqs(Sqs& sqs);
    void GetPartResult(Tqs& part);
    int GetPlateCount();
    void GetPlateResults(void* pBuffer);
    // "A=… Iy=… Iz=… It=… ym=… zm=… phi=…" with two decimals.
    CString GetValuesText();
    // The outline with arcs flattened into arcPoints points each; a message when the library
    // refuses the outline.
    void GetContour(CArray<double>& ys, CArray<double>& zs, int nArcPoints);
    void DrawSection(INT_PTR hTarget, double dScale);

    // Loads "\folder\name" (or "\name") of the database file; the section is not calculated.
    void LoadFromDatabase(const char* pszDbPath, const char* pszFolder, const char* pszName);
    // Stores the section as folder + "\" + name (or "\" + name), replacing a project of that path.
    void SaveToDatabase(const char* pszDbPath, const char* pszFolder, const char* pszName);
    // The profile record of the section into the element.
    void WriteXml(int hElement, const char* pszDbPath, const char* pszFolder, const char* pszProfName);

private:
    // Calculates and centres the section before a value is read.
    void Prepare();

    int handle = -1;
};
