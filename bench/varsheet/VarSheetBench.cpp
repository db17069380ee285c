// Times variable sheets of 5,000 formula rows, in the two forms a sheet takes: variables each
// defined by a formula of the variable above (every row sees one more), and calculation rows
// over a few variables at the top. Per sheet: reading it from the position document (which
// recalculates), recalculating, writing it back, writing its part of the result document, and
// filling the sheet page's grid. Each figure is the fastest of three runs.
#include <afxwin.h>

#include <norvik.h>

#include <cstdio>
#include <functional>
#include <string>

#include "BenchClock.h"
#include "CBaseData.h"
#include "CRegSettings.h"
#include "CVarDef.h"
#include "CVarDefGrid.h"

namespace {

const int kRows = 5000;
const int kRuns = 3;

double Fastest(const std::function<void()>& run)
{
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const double start = BenchSeconds();
        run();
        const double seconds = BenchSeconds() - start;
        if (seconds < best)
            best = seconds;
    }
    return best;
}

void Report(const char* what, double seconds)
{
    std::printf("  %-44s %9.1f ms\n", what, seconds * 1000.0);
    std::fflush(stdout);
}

// A position with nothing but its sheet.
class CSheetPosition : public CBaseData
{
public:
    void UpdateVariables() override { CBaseData::UpdateVariables(); }
    void RefreshPreview(int) override {}
    void Draw2D(CVistrel2D*) override {}
    void Draw3D(CVistrel3D*) override {}
    void PrepareOutput() override {}
    void OpenOutput() override {}
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

template <class T>
T* AddRow(CVarDef& sheet, int nType)
{
    T* pEntry = static_cast<T*>(CVarDef::CreateEntry(nType));
    sheet.m_entries.Add(pEntry);
    return pEntry;
}

// Variables v1 = 1, v2 = v1 + 0.5, ...: a chain as long as the sheet.
void FillChain(CVarDef& sheet)
{
    for (int i = 1; i <= kRows; ++i) {
        CVarDef::CVarDefVariable* pRow = AddRow<CVarDef::CVarDefVariable>(sheet, CVarDef::TYPE_VARIABLE);
        pRow->varName.Format("v%d", i);
        pRow->desc.Format("Wert %d", i);
        pRow->unit = "kN";
        if (i == 1)
            pRow->val = CDouble(1.0);
        else
            pRow->val = CDouble(std::string("v" + std::to_string(i - 1) + "+0.5").c_str());
        pRow->bExported = i % 100 == 0;
    }
}

// Three variables, then calculation rows over them.
void FillCalculations(CVarDef& sheet)
{
    const char* const names[] = { "L", "b", "q" };
    const double values[] = { 12.0, 0.9, 25.0 };
    for (int i = 0; i < 3; ++i) {
        CVarDef::CVarDefVariable* pRow = AddRow<CVarDef::CVarDefVariable>(sheet, CVarDef::TYPE_VARIABLE);
        pRow->varName = names[i];
        pRow->desc = names[i];
        pRow->val = CDouble(values[i]);
    }
    for (int i = 3; i < kRows; ++i) {
        CVarDef::CVarDefFormula* pRow = AddRow<CVarDef::CVarDefFormula>(sheet, CVarDef::TYPE_FORMULA);
        pRow->desc.Format("Zeile %d", i);
        pRow->unit = "kNm";
        pRow->val = CDouble(std::string("q*L^2/8+b*" + std::to_string(i)).c_str());
    }
}

void Bench(const char* pszTitle, void (*fill)(CVarDef&), CWnd& parent)
{
    std::printf("%s\n", pszTitle);
    std::fflush(stdout);
    // The sheet as the position document holds it.
    const int hSource = NORVIK_CreateDoc("");
    const int hSourceInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hSource), "input");
    {
        CSheetPosition made;
        fill(made.m_varDef);
        made.m_varDef.Recalculate();
        made.m_varDef.WriteXml(hSourceInput);
    }

    CSheetPosition position;
    Report("read (with recalculation)", Fastest([&] {
        position.m_varDef.RemoveAll();
        position.m_varDef.ReadXml(hSourceInput);
    }));
    Report("recalculate", Fastest([&] { position.m_varDef.Recalculate(); }));
    const int hTarget = NORVIK_CreateDoc("");
    const int hTargetInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hTarget), "input");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hTarget), "exports");
    Report("write", Fastest([&] {
        position.m_varDef.WriteXml(hTargetInput);
        position.m_varDef.WriteExports(hExports);
    }));
    char szTemp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strRtf = std::string(szTemp) + "varsheet_bench.rtf";
    Report("result document part (RTF)", Fastest([&] { position.m_varDef.WriteRtf(strRtf.c_str(), FALSE); }));
    DeleteFileA(strRtf.c_str());
    Report("position's variables", Fastest([&] { position.UpdateVariables(); }));

    CVarDefGrid grid;
    grid.m_pData = &position;
    if (!grid.Create(CRect(0, 0, 1000, 700), &parent, 1, WS_CHILD | WS_VISIBLE)) {
        std::printf("  grid window not created\n");
    } else {
        Report("sheet page filled", Fastest([&] {
            grid.ExchangeData(FALSE);
            grid.UpdateWindow();
        }));
        std::printf("  (%d grid rows)\n", grid.GetRowCount());
        grid.DestroyWindow();
    }
    NORVIK_CloseDoc(hTarget);
    NORVIK_CloseDoc(hSource);
}

}  // namespace

int main()
{
    CRegSettings::BuildGlobal();
    CWnd parent;
    parent.CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, NULL, NULL);
    std::printf("Variable sheets of %d formula rows\n", kRows);
    Bench("Variables, each a formula of the one above:", &FillChain, parent);
    Bench("Calculation rows over three variables:", &FillCalculations, parent);
    return 0;
}
