// Reads a position whose result tree holds 200 curves of 2,000 points and writes the unchanged
// position back; prints the median and the best time of each in milliseconds.
#include <windows.h>

#include <math.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <norvik.h>

#include "CBaseData.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace {

// 200 curves of 2,000 points, each figure taken over 25 runs.
const int kCurves = 200;
const int kPoints = 2000;
const int kRuns = 25;

class CBenchData : public CBaseData
{
public:
    // Accepts any data, whatever it is given.
    bool CheckPlausibility(CStringArray*, int) override { return true; }
};

// A position of the laterally loaded pile with its frame and a result tree of curves that change
// sign a few times along the pile (so zero crossings are inserted), in groups of ten.
int MakePosition()
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    {
        CBenchData data;
        data.m_strProgName = "PELKQ";
        data.m_strModuleName = "G1";
        data.m_strComment = "Pfahl Achse 3";
        data.m_freeText = "Projekt Süd";
        // The annotations stand at ids 0 and 2. The reader in main uses the same ids and keys with
        // empty texts.
        data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", "Vorwerte"),
                                 CBaseData::MakeAnnotation(2, "geom", "Länge nach Gutachten") });
        data.WriteDocument(hDoc);
    }
    const int hResult = NORVIK_AddChildElement(hRoot, "result");
    NORVIK_SetString(hResult, "message", "Berechnung fehlerfrei beendet.");
    // 2,000 nodes along the pile give 1,999 elements between them.
    NORVIK_SetInt(hResult, "nNode", kPoints);
    NORVIK_SetInt(hResult, "nElem", kPoints - 1);
    NORVIK_SetInt(hResult, "abbruch", 0);
    std::vector<float> values(2 * kPoints);
    std::vector<int> markers(kPoints);
    int hGroup = 0;
    char szTitle[64];
    for (int c = 0; c < kCurves; ++c) {
        // A new group every ten curves: curves 0 to 9 go into "LK 1", 10 to 19 into "LK 2", and so
        // on, making 20 groups. lkNr below numbers them the same way.
        if (c % 10 == 0) {
            hGroup = NORVIK_AddChildElement(hResult, "lk");
            snprintf(szTitle, sizeof(szTitle), "LK %d", c / 10 + 1);
            NORVIK_SetString(hGroup, "title", szTitle);
        }
        for (int i = 0; i < kPoints; ++i) {
            // Depth runs evenly from 0 at i = 0 to 30 at i = 1,999.
            const double z = 30.0 * i / (kPoints - 1);
            values[2 * i] = static_cast<float>(z);
            // The sine changes sign where z/3 + 0.5 is a multiple of pi, that is at z ≈ 7.9, 17.3
            // and 26.8, so each curve crosses zero three times within 0 to 30.
            values[2 * i + 1] = static_cast<float>((100.0 + c) * exp(-z / 10.0) * sin(z / 3.0 + 0.5));
            // A marker at every hundredth point: 20 per curve.
            markers[i] = i % 100 == 0 ? 1 : 0;
        }
        const int hLeaf = NORVIK_AddChildElement(hGroup, "kurve");
        snprintf(szTitle, sizeof(szTitle), "Moment %d", c + 1);
        NORVIK_SetInt(hLeaf, "type", 0);
        NORVIK_SetInt(hLeaf, "default", 0);
        NORVIK_SetInt(hLeaf, "nDigits", 2);
        NORVIK_SetString(hLeaf, "title", szTitle);
        NORVIK_SetString(hLeaf, "unit", "kNm");
        NORVIK_SetInt(hLeaf, "bAbsolut", 0);
        NORVIK_SetInt(hLeaf, "dataLength", kPoints);
        // Depth and value alternate, so 2,000 points make 4,000 floats, or 16,000 bytes.
        NORVIK_SetBinData(hLeaf, "data", static_cast<int>(values.size() * sizeof(float)), values.data(), 1);
        NORVIK_SetBinData(hLeaf, "poi", static_cast<int>(markers.size() * sizeof(int)), markers.data(), 1);
        NORVIK_SetInt(hLeaf, "lkNr", c / 10 + 1);
        NORVIK_SetInt(hLeaf, "resType", -1);
    }
    return hDoc;
}

template <class F>
void Report(const char* pszName, F run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // After sorting, index 12 of the 25 times is the median and index 0 the best.
    printf("%-36s median %8.3f ms   best %8.3f ms\n", pszName, times[times.size() / 2], times[0]);
}

}  // namespace

int main()
{
    // The program folder is set before the globals are built.
    SetProgDirOverride(InstalledProgDir().c_str());
    CRegSettings::BuildGlobal();
    CProgDB::BuildGlobal();
    {
        const int hDoc = MakePosition();
        CBenchData data;
        data.SetAnnotationList({ CBaseData::MakeAnnotation(0, "var", ""), CBaseData::MakeAnnotation(2, "geom", "") });
        data.m_hDoc = hDoc;
        data.ReadDocument(hDoc);
        // m_data holds depth and value pairs, so half its size is the number of points.
        printf("Position with %d curves of %d points: %d result entries, %d points in the first\n", kCurves, kPoints,
               static_cast<int>(data.m_results.GetSize()),
               data.m_results.GetSize() > 0 ? static_cast<int>(data.m_results[0].m_data.GetSize() / 2) : 0);

        Report("ReadResults", [&] { data.ReadResults(hDoc); });
        Report("ReadDocument (frame and results)", [&] { data.ReadDocument(hDoc); });
        // Runs after the readers, so the data written is the data just read and the document stays
        // unchanged.
        Report("WriteDocument, data unchanged", [&] { data.WriteDocument(hDoc); });
        NORVIK_CloseDoc(hDoc);
    }
    // The globals are destroyed in the reverse order of building.
    CProgDB::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    return 0;
}
