#pragma once

#include <afx.h>

// A grade the databases hold with property values (their own or a position's copy taken into
// them) stays; one without values (empty, or a name the databases do not know) becomes the
// first grade the databases offer for the norm (by its number, CheckMaterialObject) or their
// default grade (the norm by its name, CheckMaterialObjectDefault). True when the grade was set.
bool CheckMaterialObject(int nNorm, const CString& strCategory, const CString& strSubcategory,
                         CString& strObjectName);
bool CheckMaterialObjectDefault(const CString& strNormName, const CString& strCategory,
                                const CString& strSubcategory, CString& strObjectName);
// CheckMaterialObject with the norm by its name, and a named grade it replaces named together
// with its replacement in a message to the user.
bool CheckMaterialObjectAndReport(const CString& strNormName, const CString& strCategory,
                                  const CString& strSubcategory, CString& strObjectName);

// The message for a grade without values put in place of one the databases do not know.
CString ReplacedMaterialMessage(const CString& strCategory, const CString& strSubcategory, const CString& strNormName,
                                const CString& strOldName, const CString& strNewName);
