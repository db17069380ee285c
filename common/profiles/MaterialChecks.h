#pragma once

#include <afx.h>

// A material grade that the databases do not know for the norm, category and subcategory is
// replaced: by the first grade offered (CheckMaterialObject, the norm by its number) or by the
// default grade (CheckMaterialObjectDefault, the norm by its name). True when it was replaced;
// a known grade, or one without any replacement, stays.
bool CheckMaterialObject(int nNorm, const CString& strCategory, const CString& strSubcategory,
                         CString& strObjectName);
bool CheckMaterialObjectDefault(const CString& strNormName, const CString& strCategory,
                                const CString& strSubcategory, CString& strObjectName);
