// A position imports 50 values from 5 calculated source positions (10 from each), each source with
// a text document of 200 KB in its input. Prints what one source costs to open and to judge (the
// fingerprint of its input computed, its result's checked), and a refresh of the 50 values with
// each source judged once against one that judges it for every value.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include <norvik.h>

#include "BenchTiming.h"
#include "CFingerPrint.h"
#include "CRegSettings.h"
#include "CSourceJudgements.h"
#include "CVarDef.h"
#include "ResultFingerprint.h"
#include "SourceResults.h"

namespace {

const int kSources = 5;
const int kValuesPerSource = 10;
const int kTextBytes = 200 * 1024;
const int kRuns = 20;

// A pile position as its calculation leaves it: a text of the size given in its input, a result
// and the calculation's exports of 10 values, with the fingerprints the calculation stores.
void WriteSource(const std::string& strPath)
{
    const int hDoc = NORVIK_CreateDoc(strPath.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PELKQ");
    NORVIK_SetString(hRoot, "modulename", "G1");
    const int hInfo = NORVIK_AddChildElement(hRoot, "info");
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    NORVIK_SetDouble(NORVIK_AddChildElement(hInput, "geom"), "laenge", 15.0);
    std::string strText = "{\\rtf1 ";
    while (static_cast<int>(strText.size()) < kTextBytes)
        strText += "Nachweis der Tragfähigkeit des Pfahls nach Abschnitt 7.6 \\par ";
    strText += "}";
    NORVIK_SetBinData(NORVIK_AddChildElement(hInput, "Vexa"), "rtfData", static_cast<int>(strText.size()),
                      strText.data(), 1);
    const int hResult = NORVIK_AddChildElement(hRoot, "result");
    NORVIK_SetInt(hResult, "abbruch", 0);
    NORVIK_SetString(hResult, "ergebnisform", "2");
    const int hFolder = NORVIK_AddChildElement(NORVIK_AddChildElement(hRoot, "exports"), "folder");
    NORVIK_SetString(hFolder, "desc", "Pfahl");
    for (int i = 0; i < kValuesPerSource; ++i) {
        const int hValue = NORVIK_AddChildElement(hFolder, "value");
        NORVIK_SetString(hValue, "desc", ("Wert " + std::to_string(i)).c_str());
        NORVIK_SetDouble(hValue, "val", 1.5 * i);
        NORVIK_SetString(hValue, "unit", "kN");
    }
    CFingerPrint input;
    input.FromElement(hInput);
    NORVIK_SetBinData(hInfo, "input_fingerprint", CFingerPrint::SIZE, input.GetBytes(), 1);
    StoreResultFingerprint(hRoot, input);
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
}

}  // namespace

int main()
{
    CRegSettings::BuildGlobal();
    char szTemp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strFolder = std::string(szTemp) + "trx_sources_bench";
    CreateDirectoryA(strFolder.c_str(), NULL);
    CVarDef sheet;
    sheet.m_strProjectFolder = strFolder.c_str();
    for (int s = 0; s < kSources; ++s) {
        const std::string strName = "Quelle" + std::to_string(s);
        WriteSource(strFolder + "\\" + strName + ".kvx");
        for (int i = 0; i < kValuesPerSource; ++i) {
            CVarDef::CVarDefImpVal* pValue = static_cast<CVarDef::CVarDefImpVal*>(CVarDef::CreateEntry(CVarDef::TYPE_IMPVAL));
            pValue->impVal.varPath = (strName + "\\Pfahl\\Wert " + std::to_string(i)).c_str();
            pValue->impVal.varName = (strName + "_W" + std::to_string(i)).c_str();
            sheet.m_entries.Add(pValue);
        }
    }
    const std::string strFirst = strFolder + "\\Quelle0.kvx";
    printf("%d sources of %d KB text each, %d values imported from each\n", kSources, kTextBytes / 1024,
           kValuesPerSource);

    BenchPrint("open a source (parse) and close it", BenchTime(kRuns, [&] {
        NORVIK_CloseDoc(NORVIK_OpenDoc(strFirst.c_str()));
    }));
    const int hDoc = NORVIK_OpenDoc(strFirst.c_str());
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (JudgeSourceResult(hRoot) != SourceResult::Given)
        printf("(the source is not judged as given)\n");
    BenchPrint("judge a source (its input's fingerprint computed)", BenchTime(kRuns, [&] { JudgeSourceResult(hRoot); }));
    BenchPrint("its result checked alone (as before)", BenchTime(kRuns, [&] { HoldsChangedResult(hRoot); }));
    BenchPrint("its input's fingerprint alone", BenchTime(kRuns, [&] {
        CFingerPrint input;
        input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
    }));
    NORVIK_CloseDoc(hDoc);

    // The sheet's refresh, each source judged once; then every value judging its source anew.
    BenchPrint("refresh 50 values, each source judged once", BenchTime(kRuns, [&] { sheet.RefreshImportedValues(FALSE); }));
    BenchPrint("refresh 50 values, the source judged for every value", BenchTime(kRuns, [&] {
        for (int i = 0; i < sheet.GetEntryCount(); ++i)
            static_cast<CVarDef::CVarDefImpVal*>(sheet.m_entries[i])->impVal.Refresh(sheet.m_strProjectFolder);
    }));
    for (int i = 0; i < sheet.GetEntryCount(); ++i) {
        if (!sheet.m_entries[i]->GetImportMessage().IsEmpty())
            printf("(not taken: %s)\n", static_cast<LPCSTR>(sheet.m_entries[i]->GetImportMessage()));
    }
    for (int s = 0; s < kSources; ++s)
        DeleteFileA((strFolder + "\\Quelle" + std::to_string(s) + ".kvx").c_str());
    RemoveDirectoryA(strFolder.c_str());
    CRegSettings::DestroyGlobal();
    return 0;
}
