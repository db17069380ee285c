#include "SubDocumentOutput.h"

#include <afx.h>

#include <cstdio>

#include "CRtfStreamBuffer.h"
#include "CVexaSubData.h"

BOOL CalculateSubDocument(CRtfStreamBuffer& buffer, COLORREF crFormula, CVexaSubData* pSubDoc)
{
    if (pSubDoc != NULL)
        pSubDoc->ApplyImportedValues(TRUE);
    return TRUE;
}

void WriteSubDocumentRtf(const char* pszPath, int nOption1, int nOption2, const char* pszVersion,
                         CRtfStreamBuffer& buffer)
{
    const CString strTarget(pszPath);
    if (strTarget.GetLength() < 4 || buffer.GetCount() != 1)
        return;
    const CString strOutput = strTarget.Left(strTarget.GetLength() - 4) + ".rtf";
    FILE* pFile = fopen(strOutput, "wb");
    if (pFile == NULL)
        return;
    fwrite(buffer.GetChunk(0), 1, static_cast<size_t>(buffer.GetChunkSize(0)), pFile);
    fclose(pFile);
}
