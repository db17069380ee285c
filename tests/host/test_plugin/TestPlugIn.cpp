// Entry of the test plug-in. Every command is written to a log the tests read back; in
// record-only mode nothing else happens, so the tests can send any argument values.
#include <afxwin.h>

#include <cstdio>
#include <string>

#include <norvik.h>

#include "CTestPlugInWnd.h"
#include "CommandDoc.h"
#include "PositionPaths.h"
#include "RefusedResults.h"
#include "ResultForm.h"
#include "StringPair.h"

namespace
{
const INT_PTR kRecordedResult = 4242;   // answer of every command in record-only mode
const WPARAM kConsumedChar = '#';        // "PreTranslateMessage" answers TRUE for this WM_CHAR

struct State
{
    std::string log;
    bool bRecordOnly = false;
    int nPreTranslateCount = 0;
    TYPE_SHOWRTFTIP pfnShowTip = nullptr;
};

State& GetState()
{
    static State state;
    return state;
}

struct Param
{
    CString strType;
    INT_PTR nValue = 0;
};

void Log(const CString& strAction, int nWarn, int nCount, const Param* pParams)
{
    CString strLine;
    strLine.Format("%s warn=%d n=%d", (LPCSTR)strAction, nWarn, nCount);
    for (int i = 0; i < nCount; ++i) {
        CString strParam;
        strParam.Format(" %s=%lld", (LPCSTR)pParams[i].strType, static_cast<long long>(pParams[i].nValue));
        strLine += strParam;
    }
    GetState().log += std::string(strLine) + "\n";
}

CTestPlugInWnd* AsWnd(INT_PTR nValue)
{
    CTestPlugInWnd* pWnd = reinterpret_cast<CTestPlugInWnd*>(nValue);
    return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CTestPlugInWnd)) ? pWnd : NULL;
}

// Reads every attribute of the position's root as a number, as a plug-in may (a text gives 0):
// the host must not refuse the position for what the plug-in reads of it.
void ReadRootAsNumbers(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    for (int h = NORVIK_GetFirstAttrHandle(hRoot); h != 0; h = NORVIK_GetNextAttrHandle(h)) {
        const CString strName = NORVIK_GetAttrNameByHandle(h);
        NORVIK_GetDouble(hRoot, strName);
    }
}

// Writes a file anew and puts it in place of the one of that name, as the modules' output does.
void WriteTextFile(const CString& strPath, const char* pszText)
{
    const CString strNew = strPath + ".neu";
    FILE* pFile = fopen(strNew, "wb");
    if (pFile == NULL)
        return;
    fputs(pszText, pFile);
    fclose(pFile);
    MoveFileExA(strNew, strPath, MOVEFILE_REPLACE_EXISTING);
}

void ShowTip(const char* pszName)
{
    if (GetState().pfnShowTip != nullptr)
        GetState().pfnShowTip(pszName);
}

INT_PTR Handle(const CString& strAction, int nCount, const Param* p)
{
    if (strAction == "CreateInputDlg" || strAction == "CreatePreviewDlg") {
        CTestPlugInWnd* pWnd = new CTestPlugInWnd;
        if (!pWnd->CreateIn(reinterpret_cast<CWnd*>(p[0].nValue),
                            strAction == "CreateInputDlg" ? "Eingabe" : "Vorschau")) {
            delete pWnd;
            return 0;
        }
        return reinterpret_cast<INT_PTR>(pWnd);
    }
    if (strAction == "SetData") {
        CTestPlugInWnd* pWnd = AsWnd(p[0].nValue);
        if (pWnd == NULL)
            return 1;
        pWnd->m_hDoc = static_cast<int>(p[1].nValue);
        ReadRootAsNumbers(pWnd->m_hDoc);
        const int hRoot = NORVIK_GetRootElement(pWnd->m_hDoc);
        pWnd->SetFieldText(NORVIK_GetString(hRoot, "testText"));
        // The position description, as the modules keep it.
        pWnd->m_strPosAnnotation = NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "input"), "posDesc");
        // Tells what the host marked, so the tests see it arrive before the data is read.
        NORVIK_SetInt(hRoot, "sawJustLoaded", NORVIK_GetInt(hRoot, "bJustLoaded"));
        ShowTip("TestEingabe.rtf");
        return 1;
    }
    if (strAction == "GetData") {
        CTestPlugInWnd* pWnd = AsWnd(p[0].nValue);
        if (pWnd == NULL || pWnd->m_hDoc != static_cast<int>(p[1].nValue))
            return 1;
        const int hRoot = NORVIK_GetRootElement(pWnd->m_hDoc);
        NORVIK_SetString(hRoot, "testText", pWnd->GetFieldText());
        int hInput = NORVIK_FindFirstChild(hRoot, "input");
        if (hInput == 0)
            hInput = NORVIK_AddChildElement(hRoot, "input");
        NORVIK_SetString(hInput, "posDesc", pWnd->m_strPosAnnotation);
        NORVIK_SetInt(hRoot, "getDataCount", NORVIK_GetInt(hRoot, "getDataCount") + 1);
        return 1;
    }
    if (strAction == "CreateEmptyDoc") {
        if (AsWnd(p[0].nValue) == NULL)
            return 0;
        const int hDoc = NORVIK_CreateDoc("");
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, "progname", "TESTP");
        NORVIK_SetString(hRoot, "modulename", "T1");
        NORVIK_SetString(hRoot, "version", "1.0");
        NORVIK_AddChildElement(hRoot, "input");
        return hDoc;
    }
    if (strAction == "SilentCalc") {
        const int hDoc = static_cast<int>(p[0].nValue);
        ReadRootAsNumbers(hDoc);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        // The result document, written before the result is known, as the modules' output does.
        if (NORVIK_GetInt(hRoot, "testDokument") != 0)
            WriteTextFile(DerivePositionFilePath(NORVIK_GetCompleteFileName(hDoc), ".rtf"), "{\\rtf1 Dieser Lauf}");
        NORVIK_DeleteAllElements(hRoot, "result");
        const int hResult = NORVIK_AddChildElement(hRoot, "result");
        NORVIK_SetInt(hResult, "abbruch", NORVIK_GetInt(hRoot, "testAbbruch") != 0 ? 1 : 0);
        // A refusal of the input as a module writes it: by its check ("pruefung"), or by the
        // calculation's reading, naming the part of the input.
        const CString strRefusal = NORVIK_GetString(hRoot, "testAblehnung");
        if (strRefusal == "pruefung") {
            NORVIK_SetInt(hResult, "abbruch", 1);
            NORVIK_SetString(hResult, "message", "BOME Keine Bodenschicht");
            MarkResultRefused(hResult);
        }
        else if (!strRefusal.IsEmpty()) {
            NORVIK_SetInt(hResult, "abbruch", 1);
            NORVIK_SetString(hResult, "message", "Lastfall 2 ist zwei Einwirkungen zugeordnet.");
            NORVIK_SetString(hResult, "abbruch_quelle", strRefusal);
            MarkResultForm(hResult);
        }
        // A complete result's proof not met.
        const CString strNotMet = NORVIK_GetString(hRoot, "testNichtErfuellt");
        if (!strNotMet.IsEmpty() && strRefusal.IsEmpty())
            NORVIK_SetString(hResult, "nicht_erfuellt", strNotMet);
        // A complete result's warning, resting on the cause of that kind.
        const CString strCause = NORVIK_GetString(hRoot, "testUrsache");
        if (!strCause.IsEmpty() && strRefusal.IsEmpty()) {
            NORVIK_SetInt(hResult, "warnung", 1);
            NORVIK_SetString(hResult, "message", "Berechnung mit Warnung beendet. Eine Warnung.");
            NORVIK_SetString(NORVIK_AddChildElement(hResult, "ursache"), "art", strCause);
        }
        return 1;
    }
    if (strAction == "Annotation" || strAction == "PosAnnotation") {
        CTestPlugInWnd* pWnd = AsWnd(p[0].nValue);
        CString* pText = reinterpret_cast<CString*>(p[1].nValue);
        if (pWnd == NULL || pText == NULL)
            return 1;
        CString& strStored = strAction == "Annotation" ? pWnd->m_strAnnotation : pWnd->m_strPosAnnotation;
        if (p[2].nValue != 0)
            strStored = *pText;
        else
            *pText = strStored;
        return 1;
    }
    if (strAction == "RegisterShowRtfTip") {
        GetState().pfnShowTip = reinterpret_cast<TYPE_SHOWRTFTIP>(reinterpret_cast<void*>(p[0].nValue));
        return 1;
    }
    if (strAction == "CanExportTo") {
        vecExportToStruct* pTargets = reinterpret_cast<vecExportToStruct*>(p[0].nValue);
        pTargets->clear();
        pTargets->push_back(MakeStringPair("TESTP", "T1"));
        return 1;
    }
    if (strAction == "Export") {
        const int hSource = static_cast<int>(p[0].nValue);
        ReadRootAsNumbers(hSource);
        CString strCode = *reinterpret_cast<CString*>(p[1].nValue) + *reinterpret_cast<CString*>(p[2].nValue);
        const CString& strPath = *reinterpret_cast<CString*>(p[3].nValue);
        const int hTarget = NORVIK_CreateDoc(strPath);
        NORVIK_CloneElementTree(NORVIK_GetRootElement(hTarget), NORVIK_GetRootElement(hSource));
        NORVIK_SaveDocAs(hTarget, strPath);
        NORVIK_CloseDoc(hTarget);
        return strCode.MakeUpper() == "TESTPT1" ? 1 : 0;
    }
    return -1;   // not a command of this plug-in
}
}

extern "C" __declspec(dllexport) INT_PTR interfaceFunc(int hDoc)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        const CString strAction = GetCommandAction(hDoc);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int nWarn = NORVIK_GetInt(hRoot, "NotImplementedWarning");
        const int nCount = GetCommandParamCount(hDoc);
        Param params[8];
        for (int i = 0; i < nCount && i < 8; ++i)
            GetCommandParam(hDoc, i, params[i].strType, params[i].nValue);
        if (strAction == "PreTranslateMessage") {
            // Logged only in record-only mode: a host's loop sends one per message.
            ++GetState().nPreTranslateCount;
            if (GetState().bRecordOnly) {
                Log(strAction, nWarn, nCount, params);
                return kRecordedResult;
            }
            const MSG* pMsg = reinterpret_cast<const MSG*>(params[0].nValue);
            return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == kConsumedChar ? 1 : 0;
        }
        Log(strAction, nWarn, nCount > 8 ? 8 : nCount, params);
        if (GetState().bRecordOnly)
            return kRecordedResult;
        const INT_PTR nResult = Handle(strAction, nCount, params);
        if (nResult == -1) {
            if (nWarn != 0) {
                CString strText;
                strText.Format("Funktion '%s' nicht implementiert!", (LPCSTR)strAction);
                AfxMessageBox(strText, MB_OK);
            }
            return 0;
        }
        return nResult;
    }
    catch (...) {
        AfxMessageBox("Interner Fehler im Test-Plug-in.", MB_OK);
        return 0;
    }
}

// Test access: the log of commands since the last clear, one line each.
extern "C" __declspec(dllexport) const char* TestPlugIn_GetLog()
{
    return GetState().log.c_str();
}

extern "C" __declspec(dllexport) void TestPlugIn_Reset(int bRecordOnly)
{
    GetState().log.clear();
    GetState().bRecordOnly = bRecordOnly != 0;
    GetState().nPreTranslateCount = 0;
}

extern "C" __declspec(dllexport) int TestPlugIn_GetPreTranslateCount()
{
    return GetState().nPreTranslateCount;
}
