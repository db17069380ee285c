// Opens the formula overview of a document with 500 formulas (a third of them exported or
// asked as input values) as the editor page does: the formulas collected and evaluated on a
// copy of the editor's text, the dialog shown with its grid filled. Also the dialog alone on
// formulas evaluated before, and the evaluation alone. Each run closes the dialog as soon as it
// is shown.
#include <afxwin.h>

#include <cstdio>
#include <string>

#include "AfxTestHooks.h"
#include "BenchTiming.h"
#include "CRegSettings.h"
#include "CRtfStreamBuffer.h"
#include "CVexaDlgFormula.h"
#include "CVexaRichEditCtrl.h"
#include "CVexaSubData.h"
#include "FormulaEvaluation.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace
{
const int kFormulas = 500;
const int kRuns = 20;

std::string DocumentWithFormulas(int nFormulas)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";
    for (int i = 0; i < nFormulas; ++i) {
        const std::string n = std::to_string(i);
        if (i == 0)
            rtf += "Grundwert \\cf2 x0 = 1.25\\cf1 m\\par ";
        else
            rtf += "Wert " + n + ": \\cf2 x" + n + " = x" + std::to_string(i - 1) + " * 1.01 + 0.5 = 0.00\\cf1 m\\par ";
    }
    return rtf + "}";
}

void AddValue(CVexaSubData::CVariableDef& v, int i)
{
    v.desc.Format("Wert %d", i);
    v.varName.Format("x%d", i);
    v.unit = "m";
    v.val = 0.0;
}
}  // namespace

int main()
{
    SetProgDirOverride(InstalledProgDir().c_str());
    AfxInitRichEdit2();
    CRegSettings::BuildGlobal();
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
    CVexaRichEditCtrl editor;
    if (!editor.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, CRect(0, 0, 800, 600), &parent, 1)) {
        std::printf("no control\n");
        return 1;
    }
    editor.LoadFreeTemplate();
    const std::string rtf = DocumentWithFormulas(kFormulas);
    CRtfStreamBuffer buffer;
    buffer.AppendCopy(rtf.data(), static_cast<int>(rtf.size()));
    editor.StreamIn(buffer, FALSE);

    CVexaSubData sub;
    for (int i = 0; i < kFormulas; i += 3) {
        CVexaSubData::CVariableDef v;
        AddValue(v, i);
        (i % 2 == 0 ? sub.m_exportValues : sub.m_inputValues).Add(v);
    }

    int nRows = 0;
    AfxSetModalHook([&](CDialog* pDlg) {
        nRows = static_cast<CVexaDlgFormula*>(pDlg)->m_grid.GetRowCount();
        pDlg->EndDialog(IDCANCEL);
    });
    const BenchFigures overview = BenchTime(kRuns, [&] { CVexaDlgFormula::ShowOverview(&parent, editor, sub); });
    std::printf("rows shown: %d\n", nRows);
    BenchPrint("formula overview of 500 formulas (evaluate and show)", overview, "goal < 200 ms");

    CRtfStreamBuffer copy;
    editor.StreamOut(copy, FALSE);
    CFormulaList formulas;
    EvaluateFormulas(copy, editor.GetFormulaColour(), formulas, sub.GetScriptSession(), NULL, NULL, NULL);
    const BenchFigures evaluation = BenchTime(kRuns, [&] {
        CRtfStreamBuffer text;
        editor.StreamOut(text, FALSE);
        CFormulaList list;
        EvaluateFormulas(text, editor.GetFormulaColour(), list, sub.GetScriptSession(), NULL, NULL, NULL);
    });
    BenchPrint("of it: the text streamed out and its formulas evaluated", evaluation);
    const BenchFigures dialog = BenchTime(kRuns, [&] { CVexaDlgFormula::ShowFormulas(&parent, formulas, sub); });
    BenchPrint("formula overview dialog alone, 500 rows", dialog);

    AfxSetModalHook(AFX_MODAL_HOOK());
    editor.DestroyWindow();
    parent.DestroyWindow();
    CRegSettings::DestroyGlobal();
    return 0;
}
