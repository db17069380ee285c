#pragma once

#include <afx.h>

// An empty grade becomes the first grade the databases offer for the norm (by its number), a
// named one always stays, known or not (CheckMaterialObject); CheckMaterialObjectDefault puts
// the default grade (the norm by its name) in place of one the databases do not know. True when
// the grade was set.
bool CheckMaterialObject(int nNorm, const CString& strCategory, const CString& strSubcategory,
                         CString& strObjectName);
bool CheckMaterialObjectDefault(const CString& strNormName, const CString& strCategory,
                                const CString& strSubcategory, CString& strObjectName);

// Whether the databases hold the grade for the norm (by its name).
bool IsMaterialKnown(const CString& strNormName, const CString& strCategory, const CString& strSubcategory,
                     const CString& strObjectName);
// The message for a grade the databases do not know, which the position keeps.
CString UnknownMaterialMessage(const CString& strCategory, const CString& strSubcategory, const CString& strNormName,
                               const CString& strObjectName);
