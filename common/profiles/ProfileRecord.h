#pragma once

#include "SectionRecords.h"

// Writes the profile record of a cross section into the element: "profName", "DBPath" and
// "folder", the 17 Gqs values, "Ptyp" and the six dimensions of the Sqs, then one "blech" child
// per plate with its radii "r0" to "r3" (four doubles a plate in pRadii).
void WriteProfileRecord(int hElement, const char* pszName, const char* pszDbPath, const char* pszFolder,
                        const Gqs& gqs, const Sqs& sqs, const double* pRadii, int nPlates);
