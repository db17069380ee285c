#pragma once

#include <windows.h>

class CRtfStreamBuffer;
class CVexaSubData;

// Calculation and output of a position's sub-document for the result document.

// Evaluates the formulas of the text that carry the colour in the position's formula context
// and refreshes the document's export values. TRUE.
BOOL CalculateSubDocument(CRtfStreamBuffer& buffer, COLORREF crFormula, CVexaSubData* pSubDoc);
// The same for the sub-document's own text (for the result document and the editor page): when
// the text is still as the last evaluation from the imported values left it
// (CVexaSubData::ApplyImportedValues) and nothing that evaluation read has changed, its variables
// are taken over instead of evaluating the text again. TRUE.
BOOL CalculateOwnSubDocument(COLORREF crFormula, CVexaSubData* pSubDoc);

// Writes the text as an RTF file at the path (its extension replaced by ".rtf").
void WriteSubDocumentRtf(const char* pszPath, int nOption1, int nOption2, const char* pszVersion,
                         CRtfStreamBuffer& buffer);
