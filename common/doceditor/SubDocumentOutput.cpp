#include "SubDocumentOutput.h"

#include <cmath>

#include <afxwin.h>

#include <string>

#include <quarnel.h>

#include "CDouble.h"
#include "CRegSettings.h"
#include "CRtfStreamBuffer.h"
#include "CTRXParser.h"
#include "CVexaSubData.h"
#include "FormulaEvaluation.h"
#include "RtfForControl.h"
#include "RtfTables.h"

namespace
{
// Limit of the output library's parameter block.
const size_t kMaxParameterBlock = 1024;

// "nologo", the name, the title and the version, each closed by a zero, and an empty part.
std::string BuildParameterBlock(const char* pszVersion)
{
    const std::string strHead = std::string("nologo") + '\0' + "Name=TR-\\i V\\i0 exa" + '\0' + "Titel=Vexa" + '\0';
    std::string strVersion = std::string("Version=V ") + (pszVersion != NULL ? pszVersion : "");
    // A version that does not fit is cut: the block must keep its closing zeros.
    const size_t nRoom = kMaxParameterBlock - strHead.size() - 2;
    if (strVersion.size() > nRoom)
        strVersion.resize(nRoom);
    return strHead + strVersion + '\0' + '\0';
}

BOOL Calculate(CRtfStreamBuffer& buffer, COLORREF crFormula, CVexaSubData* pSubDoc, bool bTakeOver)
{
    CTRXParser* pParser = pSubDoc != NULL ? pSubDoc->GetOwnerParser() : NULL;
    if (pParser == NULL)
        return TRUE;
    pParser->Clear();
    pSubDoc->ApplyImportedValues(TRUE);
    const bool bTaken = bTakeOver && pSubDoc->m_evaluation.StandsFor(buffer, crFormula, *pParser);
    pSubDoc->RunDocumentHook(CVexaSubData::HOOK_START_CALCULATION);
    if (bTaken) {
        pSubDoc->m_evaluation.Restore(*pParser);
    } else {
        CFormulaList formulas;
        pSubDoc->m_evaluation.Evaluate(buffer, crFormula, pSubDoc->GetScriptSession(), pParser, formulas);
    }
    pSubDoc->RunDocumentHook(CVexaSubData::HOOK_END_CALCULATION);

    // Export values of variables that no formula defines any more are dropped.
    for (INT_PTR i = 0; i < pSubDoc->m_exportValues.GetSize();) {
        CVexaSubData::CVariableDef& value = pSubDoc->m_exportValues[i];
        pParser->m_warnings.RemoveAll();
        CDouble number(0.0, pParser);
        number.SetFromString(value.varName);
        const double dValue = number.GetValue();
        if (pParser->HasValueWarnings()) {
            pSubDoc->m_withdrawnValues.Add(value);
            pSubDoc->m_exportValues.RemoveAt(i);
            continue;
        }
        // An overflow is no value: the one an earlier calculation gave is not passed on for it,
        // and "nan" or "inf" is never written.
        value.val = dValue;
        ++i;
    }
    return TRUE;
}
}

BOOL CalculateSubDocument(CRtfStreamBuffer& buffer, COLORREF crFormula, CVexaSubData* pSubDoc)
{
    return Calculate(buffer, crFormula, pSubDoc, false);
}

BOOL CalculateOwnSubDocument(COLORREF crFormula, CVexaSubData* pSubDoc)
{
    return pSubDoc != NULL ? Calculate(pSubDoc->m_rtfText, crFormula, pSubDoc, true) : TRUE;
}

void WriteSubDocumentRtf(const char* pszPath, int nOption1, int nOption2, const char* pszVersion,
                         CRtfStreamBuffer& buffer)
{
    const CString strTarget(pszPath);
    if (strTarget.GetLength() < 4 || buffer.GetCount() == 0)
        return;
    const CString strOutput = strTarget.Left(strTarget.GetLength() - 4) + ".rtf";
    if (strOutput.GetLength() >= MAX_PATH) {
        AfxMessageBox("Der Pfad der Ausgabedatei ist zu lang:\n" + strOutput, MB_OK | MB_ICONWARNING);
        return;
    }
    // The result viewer reads the text with the same rich-edit control as the editor.
    CRtfStreamBuffer copy;
    {
        const CString strText = GetRtfText(buffer);
        const CString strSafe = RepairRtfForControl(strText, strText.GetLength());
        SetRtfText(copy, strSafe, strSafe.GetLength());
    }
    const CString strTemplate = g_RegSettings.m_strVorlage;
    if (!MergeRtfTables(strTemplate, copy)) {
        AfxMessageBox("Die Ausgabevorlage \"" + strTemplate + "\" kann nicht gelesen werden.", MB_OK | MB_ICONWARNING);
        return;
    }
    Quarnel_Reset();
    char szOutput[MAX_PATH];
    lstrcpynA(szOutput, strOutput, MAX_PATH);
    const std::string strParameters = BuildParameterBlock(pszVersion);
    Quarnel_SetOutputFile(szOutput);
    Quarnel_Open("", 0, nOption1, nOption2, strParameters.c_str());
    // The chunk ends in a zero byte: handed over where it is.
    Quarnel_AppendRtf(copy.GetChunk(0));
    Quarnel_Close(0);
}
