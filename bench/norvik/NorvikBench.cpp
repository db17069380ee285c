// Times NORVIK on a 5 MB position-like document: open, read every attribute, fingerprint and
// save, each against a bare pass of Windows' XML reader (xmllite) over the same file; then one
// element with very many attributes, and the rate of element handles given out.
#include "norvik.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchClock.h"

namespace {

// Matches the signature of CreateXmlReader, so main can fetch it from xmllite.dll with
// GetProcAddress and skip the bare pass when the library or export is missing.
typedef HRESULT (WINAPI *CreateXmlReaderFn)(REFIID, void**, IMalloc*);

// Builds the test position: header, input data, a layer table, a long result table,
// fingerprints and an embedded output file, as the pile modules write them.
void BuildPosition(const char* pszPath, int nRows)
{
    // The document is made under the final path; NORVIK_SaveDoc at the end writes it there without
    // a path of its own.
    const int hDoc = NORVIK_CreateDoc(pszPath);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    NORVIK_SetString(hRoot, "progname", "PelkQ");
    NORVIK_SetString(hRoot, "modulename", "PelkQ");
    NORVIK_SetInt(hRoot, "version", 2005);
    const int hInput = NORVIK_AddChildElement(hRoot, "input");
    const int hBase = NORVIK_AddChildElement(hInput, "BaseData");
    // Forty double attributes param0 to param39. Each value is a fraction with no short decimal
    // form: param2 is 0.2 + 1/7 ≈ 0.342857.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "param" + std::to_string(i);
        NORVIK_SetDouble(hBase, name.c_str(), i * 0.1 + 1.0 / 7.0);
    }
    // The text holds characters outside ASCII, so the save and read passes handle more than
    // single-byte text.
    NORVIK_SetString(hBase, "bezeichnung", "Bohrpfahl Achse 3, Ø 1,20 m – Stütze");
    const int hLayers = NORVIK_AddChildElement(hInput, "layers");
    // 500 layer elements with seven attributes each, one of them a formula-like string.
    for (int i = 0; i < 500; ++i) {
        const int h = NORVIK_AddChildElement(hLayers, "layer");
        NORVIK_SetString(h, "name", "Schluff, sandig");
        NORVIK_SetDouble(h, "top", -0.5 * i);
        NORVIK_SetDouble(h, "gamma", 19.5 + i / 1000.0);
        NORVIK_SetDouble(h, "phi", 27.5);
        NORVIK_SetDouble(h, "c", 2.0 / 3.0);
        NORVIK_SetInt(h, "art", i % 4);
        NORVIK_SetString(h, "formula", "=2*h+0.5");
    }
    const int hOutput = NORVIK_AddChildElement(hRoot, "output");
    const int hResults = NORVIK_AddChildElement(hOutput, "results");
    // The bulk of the file. Each row has six attributes, so the 45000 rows main asks for give
    // 270000 attributes.
    for (int i = 0; i < nRows; ++i) {
        const int h = NORVIK_AddChildElement(hResults, "row");
        NORVIK_SetDouble(h, "z", i * 0.01);
        NORVIK_SetDouble(h, "M", 1234.5678 * std::sin(i * 0.001));
        NORVIK_SetDouble(h, "V", 98.765 * std::cos(i * 0.002));
        NORVIK_SetDouble(h, "w", 0.0012345 * i);
        NORVIK_SetDouble(h, "p", -17.25 + i * 0.5);
        NORVIK_SetInt(h, "lk", i % 12);
    }
    const int hInfo = NORVIK_AddChildElement(hRoot, "info");
    // Sixteen zero bytes stand where the fingerprints go; both attributes have the same 16-byte
    // length.
    unsigned char zero[16] = {};
    NORVIK_SetBinData(hInfo, "input_fingerprint", 16, zero, 1);
    NORVIK_SetBinData(hInfo, "output_fingerprint", 16, zero, 1);
    const int hFiles = NORVIK_AddChildElement(hRoot, "rtfFiles");
    std::string rtf;
    // Repeats the line until the text reaches at least 400000 bytes, so the embedded attribute is
    // one large binary value.
    while (rtf.size() < 400000)
        rtf += "{\\rtf1\\ansi Bemessung des Pfahls, Nachweis der Tragfähigkeit \\par}\r\n";
    NORVIK_SetBinData(hFiles, "vardef", static_cast<int>(rtf.size()), rtf.data(), 1);
    // Closing after the save means main has to open the file from disk and cannot reuse this
    // in-memory tree.
    NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
}

// Windows' reader over every node and attribute value, nothing kept.
bool BareParse(CreateXmlReaderFn pfnCreate, const char* pszPath, long long& nAttrs)
{
    IStream* pStream = nullptr;
    // A read-only stream that lets others read but not write the file while it is open. On failure
    // main leaves this run out of the bare timings.
    if (FAILED(SHCreateStreamOnFileA(pszPath, STGM_READ | STGM_SHARE_DENY_WRITE, &pStream)))
        return false;
    IXmlReader* pReader = nullptr;
    if (FAILED(pfnCreate(__uuidof(IXmlReader), reinterpret_cast<void**>(&pReader), nullptr))) {
        pStream->Release();
        return false;
    }
    // The reader pulls from the stream. The two are released at the end in reverse order of
    // creation.
    pReader->SetInput(pStream);
    XmlNodeType type;
    nAttrs = 0;
    HRESULT hr;
    // Read gives S_OK for each node and S_FALSE at the end. hr keeps the last result, so SUCCEEDED
    // is true after a full pass and false when the parse stopped on an error.
    while ((hr = pReader->Read(&type)) == S_OK) {
        if (type != XmlNodeType_Element)
            continue;
        // Each attribute's value is fetched, so xmllite decodes it as NORVIK's read pass does. The
        // value itself is dropped.
        for (HRESULT a = pReader->MoveToFirstAttribute(); a == S_OK; a = pReader->MoveToNextAttribute()) {
            const WCHAR* pszValue = nullptr;
            UINT nLen = 0;
            pReader->GetValue(&pszValue, &nLen);
            ++nAttrs;
        }
    }
    pReader->Release();
    pStream->Release();
    return SUCCEEDED(hr);
}

// Every attribute of every element through the handle calls.
long long ReadAll(int hDoc)
{
    // The summed lengths make the string calls do real work. They also decide the return value.
    long long nAttrs = 0;
    size_t nChars = 0;
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // Depth-first walk with an explicit stack. Children are visited last-pushed first; the order
    // does not affect the count.
    std::vector<int> stack(1, hRoot);
    while (!stack.empty()) {
        const int h = stack.back();
        stack.pop_back();
        for (int a = NORVIK_GetFirstAttrHandle(h); a; a = NORVIK_GetNextAttrHandle(a)) {
            // Fetches both name and value text through the attribute handle, the way a caller
            // reading the whole document would.
            nChars += strlen(NORVIK_GetAttrNameByHandle(a)) + strlen(NORVIK_GetStringByHandle(a));
            ++nAttrs;
        }
        for (int c = NORVIK_GetFirstChild(h); c; c = NORVIK_GetNextChild(c))
            stack.push_back(c);
    }
    // Returns the attribute count, or -1 when every name and value had length zero.
    return nChars ? nAttrs : -1;
}

// One element with nAttrs attributes, written as text.
void BuildWideElement(const char* pszPath, int nAttrs)
{
    // For nAttrs = 2 the element reads <results v0="0.000000" v1="0.250000"/>, because
    // std::to_string prints a double with six decimals.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root><results";
    for (int i = 0; i < nAttrs; ++i)
        text += " v" + std::to_string(i) + "=\"" + std::to_string(i * 0.25) + "\"";
    text += "/></root>\r\n";
    // CREATE_ALWAYS replaces the file left by the previous, smaller size.
    HANDLE hFile = CreateFileA(pszPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD nWritten = 0;
    WriteFile(hFile, text.data(), static_cast<DWORD>(text.size()), &nWritten, nullptr);
    CloseHandle(hFile);
}

// Opens the wide element and walks its attributes by handle; seconds of each.
bool TimeWideElement(const char* pszPath, int nAttrs, double& dOpen, double& dWalk)
{
    // Open and walk are timed apart, so a slow parse can be told from a slow attribute chain.
    double t = BenchSeconds();
    const int hDoc = NORVIK_OpenDoc(pszPath);
    dOpen = BenchSeconds() - t;
    if (!hDoc)
        return false;
    t = BenchSeconds();
    int n = 0;
    // The results element is the root's only child in the file BuildWideElement writes.
    const int hResults = NORVIK_GetFirstChild(NORVIK_GetRootElement(hDoc));
    for (int a = NORVIK_GetFirstAttrHandle(hResults); a; a = NORVIK_GetNextAttrHandle(a))
        ++n;
    dWalk = BenchSeconds() - t;
    NORVIK_CloseDoc(hDoc);
    // True only when the walk met exactly as many attributes as were written, so a cut-short parse
    // counts as failed.
    return n == nAttrs;
}

// Elements added and deleted again, as the host's parameter documents do with every message:
// hand-outs per second.
double HandOutsPerSecond(int nCount)
{
    // Made with an empty path and never saved; only adding and deleting are timed.
    const int hDoc = NORVIK_CreateDoc("");
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const double t = BenchSeconds();
    for (int i = 0; i < nCount; ++i)
        NORVIK_DeleteElement(NORVIK_AddChildElement(hRoot, "param"));
    const double dSeconds = BenchSeconds() - t;
    NORVIK_CloseDoc(hDoc);
    // One million pairs in 0.5 s gives 2000000 per second.
    return nCount / dSeconds;
}

struct Timing
{
    // Seconds of each run of one phase. Best and Median need at least one entry.
    std::vector<double> runs;
    double Best() const { return *std::min_element(runs.begin(), runs.end()); }
    double Median() const
    {
        std::vector<double> v = runs;
        std::sort(v.begin(), v.end());
        // Takes the upper middle element: seven runs give v[3], and four sorted runs {1,2,3,4}
        // give 3.
        return v[v.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Runs come from the first argument, with a floor of one: "abc" makes atoi return 0, which
    // becomes 1. The default is 7.
    const int nRuns = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    char szTemp[MAX_PATH];
    GetTempPathA(MAX_PATH, szTemp);
    const std::string strPath = std::string(szTemp) + "norvik_bench.kvx";
    const std::string strSaved = std::string(szTemp) + "norvik_bench_saved.kvx";

    BuildPosition(strPath.c_str(), 45000);
    WIN32_FILE_ATTRIBUTE_DATA fa;
    GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &fa);
    // Converts the file size to megabytes: 5242880 bytes prints as 5.00.
    const double dMB = fa.nFileSizeLow / (1024.0 * 1024.0);

    CoInitialize(nullptr);
    // xmllite is loaded at run time. Without it pfnCreate stays null, the bare row is left out and
    // the ratio line is skipped.
    HMODULE hXml = LoadLibraryA("xmllite.dll");
    CreateXmlReaderFn pfnCreate = hXml ? reinterpret_cast<CreateXmlReaderFn>(
        reinterpret_cast<void*>(GetProcAddress(hXml, "CreateXmlReader"))) : nullptr;

    Timing bare, open, read, print, save, close;
    long long nBareAttrs = 0, nAttrs = 0;
    // Each run goes through the phases in a fixed order: bare parse, open, read all, fingerprint,
    // save as, close. Each phase is timed on its own.
    for (int i = 0; i < nRuns; ++i) {
        double t = BenchSeconds();
        // A bare time is recorded only when the parse succeeded, so bare.runs can be shorter than
        // the others or empty.
        if (pfnCreate && BareParse(pfnCreate, strPath.c_str(), nBareAttrs))
            bare.runs.push_back(BenchSeconds() - t);

        t = BenchSeconds();
        const int hDoc = NORVIK_OpenDoc(strPath.c_str());
        open.runs.push_back(BenchSeconds() - t);
        if (!hDoc) {
            std::printf("open failed\n");
            return 1;
        }
        t = BenchSeconds();
        nAttrs = ReadAll(hDoc);
        read.runs.push_back(BenchSeconds() - t);
        t = BenchSeconds();
        unsigned char fp[16];
        // The fingerprint is written into fp and otherwise unused; only its time matters.
        NORVIK_GetFingerPrint(NORVIK_GetRootElement(hDoc), fp);
        print.runs.push_back(BenchSeconds() - t);
        t = BenchSeconds();
        const int bSaved = NORVIK_SaveDocAs(hDoc, strSaved.c_str());
        save.runs.push_back(BenchSeconds() - t);
        t = BenchSeconds();
        NORVIK_CloseDoc(hDoc);
        close.runs.push_back(BenchSeconds() - t);
        // Checked after the close, so the document is closed before the early exit.
        if (!bSaved) {
            std::printf("save failed\n");
            return 1;
        }
    }

    // Both counts come from the last run. Matching counts show the two readers saw the same
    // attributes.
    std::printf("document: %.2f MB, %lld attributes (xmllite saw %lld), %d runs\n", dMB, nAttrs, nBareAttrs, nRuns);
    std::printf("%-28s %10s %10s\n", "phase", "best ms", "median ms");
    const struct { const char* name; const Timing* t; } rows[] = {
        { "xmllite bare parse", &bare }, { "NORVIK_OpenDoc", &open }, { "read every attribute", &read },
        { "fingerprint of root", &print }, { "NORVIK_SaveDocAs", &save }, { "NORVIK_CloseDoc", &close },
    };
    for (const auto& r : rows) {
        if (!r.t->runs.empty())
            std::printf("%-28s %10.1f %10.1f\n", r.name, r.t->Best() * 1000.0, r.t->Median() * 1000.0);
    }
    // A ratio above 1 means the open took longer than the bare parse: 120 ms against 40 ms prints
    // 3.00.
    if (!bare.runs.empty())
        std::printf("open / bare parse: %.2f (best), %.2f (median)\n", open.Best() / bare.Best(),
                    open.Median() / bare.Median());
    DeleteFileA(strPath.c_str());
    DeleteFileA(strSaved.c_str());

    const std::string strWide = std::string(szTemp) + "norvik_bench_wide.kvx";
    std::printf("\n%-28s %10s %10s\n", "one element with", "open ms", "walk ms");
    // The larger size runs only when the smaller one took at most a second for open and walk
    // together. This nAttrs shadows the count from the runs above.
    for (const int nAttrs : { 20000, 200000 }) {
        BuildWideElement(strWide.c_str(), nAttrs);
        double dOpen = 0.0, dWalk = 0.0;
        char szName[64];
        std::snprintf(szName, sizeof szName, "%d attributes", nAttrs);
        // "failed" covers both an open that returned no handle and a walk that counted a different
        // number of attributes.
        if (TimeWideElement(strWide.c_str(), nAttrs, dOpen, dWalk))
            std::printf("%-28s %10.1f %10.1f\n", szName, dOpen * 1000.0, dWalk * 1000.0);
        else
            std::printf("%-28s failed\n", szName);
        // Quadratic times would keep the larger size from ending in reasonable time.
        if (dOpen + dWalk > 1.0)
            break;
    }
    // One wide file is reused for both sizes and deleted once, after the loop.
    DeleteFileA(strWide.c_str());
    std::printf("\nelement handles added and deleted: %.0f per second\n", HandOutsPerSecond(1000000));
    return 0;
}
