#pragma once

#include <afx.h>

#include <utility>
#include <vector>

// A position's copy of a material object (the "objekt" of a material choice) held apart from
// the document: where the copy was not taken into the databases (read without a window), the
// position is written with it again, so that its values reach the calculation. It serves only
// the grade and norm it was read with.
class CMaterialCopy
{
public:
    // Takes the copy below the choice element (none: empty) with the choice's norm.
    void Read(int hChoice, const CString& strNorm);
    void Clear();
    bool IsEmpty() const { return !m_bHeld; }
    // Adds the copy as "objekt" below the choice when it is of that grade and norm; true then.
    bool Write(int hChoice, const CString& strGrade, const CString& strNorm) const;

private:
    struct CElement
    {
        CString strName;
        std::vector<std::pair<CString, CString>> attributes;
        std::vector<CElement> children;
    };
    static CElement Take(int hElement, int nDepth);
    static void Put(int hElement, const CElement& element);

    bool m_bHeld = false;
    CString m_strNorm;
    CElement m_objekt;
};
