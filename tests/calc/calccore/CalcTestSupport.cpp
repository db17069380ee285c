/*
 * Support for tests of calculation modules. It loads a program's calculation and RTF routines from
 * the DLL named in the program's interface file, and it looks up NORVIK elements by attribute,
 * fingerprint or backslash path. It also inspects RTF text, reads RTF back through a rich edit
 * window and builds a small bitmap. AddActions writes load cases and actions into a document, and
 * GeneratedCombinations feeds the same actions to a TOLVEX session. Both number the actions with
 * ActionNumbers, so they agree. ExpectAbbruch and ExpectNoTestSwitchRead run a loaded library's
 * routines on built documents and check the result element.
 */
#include "CalcTestSupport.h"

#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "norvik.h"
#include "tolvex.h"
#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <cctype>
#include <cstring>

CCalcLibrary::CCalcLibrary(const char* pszProgramFile, EInstallation installation)
{
    // Tests selects the install folder below the test program's folder; any other choice selects
    // the install folder next to it.
    const std::string strInstall = TestProgramFolder() + (installation == Tests ? "\\install" : "\\..\\install");
    const int hPi = NORVIK_OpenDoc((strInstall + "\\pi\\" + pszProgramFile).c_str());
    const int hInterface = NORVIK_FindFirstChild(NORVIK_GetRootElement(hPi), "interface");
    strCalcDll = NORVIK_GetString(hInterface, "calcDLLName");
    strCalcProc = NORVIK_GetString(hInterface, "calcProcName");
    strRtfDll = NORVIK_GetString(hInterface, "rtfDLLName");
    strRtfProc = NORVIK_GetString(hInterface, "rtfProcName");
    NORVIK_CloseDoc(hPi);
    // Without a calculation DLL name nothing is loaded, and calc and rtf are not set here.
    if (strCalcDll.empty())
        return;
    hModule = LoadLibraryA((strInstall + "\\prog\\" + strCalcDll).c_str());
    // Both routines come from the same module. Each goes through void* to turn the FARPROC into
    // the CalcRoutine type.
    calc = reinterpret_cast<CalcRoutine>(reinterpret_cast<void*>(GetProcAddress(hModule, strCalcProc.c_str())));
    rtf = reinterpret_cast<CalcRoutine>(reinterpret_cast<void*>(GetProcAddress(hModule, strRtfProc.c_str())));
}

CCalcLibrary::~CCalcLibrary()
{
    if (hModule)
        FreeLibrary(hModule);
}

std::string TestProgramFolder()
{
    char sz[MAX_PATH] = {};
    GetModuleFileNameA(NULL, sz, MAX_PATH);
    const std::string str = sz;
    // Cuts at the last backslash, so the result is the executable's folder with no trailing
    // backslash.
    return str.substr(0, str.find_last_of('\\'));
}

std::vector<std::string> AttributeNames(int hElem)
{
    std::vector<std::string> names;
    // A zero handle ends the walk, so an element without attributes gives an empty list.
    for (int h = NORVIK_GetFirstAttrHandle(hElem); h; h = NORVIK_GetNextAttrHandle(h))
        names.push_back(NORVIK_GetAttrNameByHandle(h));
    return names;
}

bool HasAttr(int hElem, const char* pszName)
{
    for (const std::string& str : AttributeNames(hElem)) {
        if (str == pszName)
            return true;
    }
    return false;
}

std::string Fingerprint(int hElem)
{
    unsigned char buf[16] = {};
    NORVIK_GetFingerPrint(hElem, buf);
    // The 16 bytes are kept as a binary string, embedded zeros included. Two elements compare
    // equal when all 16 bytes match.
    return std::string(reinterpret_cast<char*>(buf), 16);
}

int ChildAt(int hElem, const std::string& strPath)
{
    size_t nStart = 0;
    // Each step looks for the first child named by the next backslash-separated part. For "a\b":
    // the part at 0..1 is "a", then the rest from 2 is "b". A missing part turns hElem into 0,
    // which ends the loop and is returned.
    while (hElem) {
        const size_t nSep = strPath.find('\\', nStart);
        hElem = NORVIK_FindFirstChild(hElem, strPath.substr(nStart, nSep == std::string::npos ? nSep : nSep - nStart).c_str());
        if (nSep == std::string::npos)
            break;
        nStart = nSep + 1;
    }
    return hElem;
}

size_t CountOf(const std::string& str, const char* pszPart)
{
    size_t n = 0;
    // Searching again from p + 1 counts overlapping matches: "aa" occurs twice in "aaa".
    for (size_t p = str.find(pszPart); p != std::string::npos; p = str.find(pszPart, p + 1))
        ++n;
    return n;
}

bool ParagraphAfterRow(const std::string& strRtf)
{
    for (size_t p = strRtf.find("\\row"); p != std::string::npos; p = strRtf.find("\\row", p + 1)) {
        // Spaces and line ends after a \row are skipped before looking at the next control word.
        const size_t q = strRtf.find_first_not_of(" \r\n", p + 4);
        // A letter after "\par" makes it a longer word such as \pard, which does not count. So
        // "\row \par " gives true, while "\row\r\n\pard" gives false.
        if (q != std::string::npos && strRtf.compare(q, 4, "\\par") == 0 &&
            (q + 4 >= strRtf.size() || !isalpha(static_cast<unsigned char>(strRtf[q + 4]))))
            return true;
    }
    return false;
}

std::string RichEditText(const std::string& strRtf, const char* pszPicture)
{
    // Loading Msftedit.dll registers the RICHEDIT50W window class used below.
    LoadLibraryA("Msftedit.dll");
    HWND hWnd = CreateWindowExA(0, "RICHEDIT50W", "", WS_POPUP | WS_VISIBLE | ES_MULTILINE, 0, 0, 900, 1000, NULL, NULL, NULL,
                                NULL);
    if (!hWnd)
        return std::string();
    SETTEXTEX st = { ST_DEFAULT, CP_ACP };
    // ST_DEFAULT with the ANSI code page makes the control take the string as RTF and replace its
    // whole content.
    SendMessageA(hWnd, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(strRtf.c_str()));
    const int n = GetWindowTextLengthA(hWnd);
    std::string str(static_cast<size_t>(n) + 1, '\0');
    GetWindowTextA(hWnd, &str[0], n + 1);
    // The string is sized for the reported length plus a terminator, then cut at the first zero in
    // case fewer characters were copied.
    str.resize(strlen(str.c_str()));
    // The picture is taken while the window still exists, right before it is destroyed.
    if (pszPicture)
        CWindowPicture::SavePng(hWnd, pszPicture);
    DestroyWindow(hWnd);
    return str;
}

std::string TestBitmap(int w, int h)
{
    // BMP rows are padded to a multiple of 4 bytes. For w = 5, the 15 pixel bytes become (15 + 3)
    // / 4 * 4 = 16.
    const int nStride = (w * 3 + 3) / 4 * 4;
    std::string bmp(54 + static_cast<size_t>(nStride) * h, '\0');
    auto U32 = [&](size_t at, unsigned v) { memcpy(&bmp[at], &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    U32(2, static_cast<unsigned>(bmp.size()));
    // Pixel data starts after the 14-byte file header and the 40-byte info header, so at 54. There
    // is one plane with 24 bits per pixel, and the rest stays zero.
    U32(10, 54);
    U32(14, 40);
    U32(18, static_cast<unsigned>(w));
    U32(22, static_cast<unsigned>(h));
    bmp[26] = 1;
    bmp[28] = 24;
    for (size_t i = 54; i < bmp.size(); ++i)
        bmp[i] = static_cast<char>(i * 37);
    return bmp;
}

namespace {

// The action number of each test action: its own, or the next one.
std::vector<int> ActionNumbers(const std::vector<CTestAction>& actions)
{
    std::vector<int> numbers;
    int nNext = 0;
    for (const CTestAction& a : actions)
        numbers.push_back(a.nAction > 0 ? a.nAction : ++nNext);
    return numbers;
}

} // namespace

void AddActions(int hInput, const std::vector<CTestAction>& actions, const std::vector<double>& psi0)
{
    // An existing superposition element is reused. The coefficient, load case and action groups
    // below are still added anew on every call.
    int hLu = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
    if (!hLu)
        hLu = NORVIK_AddChildElement(hInput, "lastUeberlagerung");
    const int hFactors = NORVIK_AddChildElement(hLu, "sicherheitsbeiwerte");
    // Each psi0 value gives one combination coefficient entry, and every entry has the same name.
    for (double d : psi0) {
        const int h = NORVIK_AddChildElement(hFactors, "kombinationsbeiwerte");
        NORVIK_SetString(h, "name", "Kategorie");
        NORVIK_SetDouble(h, "psi0", d);
    }
    const int hCases = NORVIK_AddChildElement(hLu, "lastfaelle");
    const int hActions = NORVIK_AddChildElement(hLu, "einwirkungen");
    const std::vector<int> numbers = ActionNumbers(actions);
    for (size_t i = 0; i < actions.size(); ++i) {
        const CTestAction& a = actions[i];
        const int hCase = NORVIK_AddChildElement(hCases, "lastfall");
        NORVIK_SetInt(hCase, "lf", a.lf);
        NORVIK_SetInt(hCase, "einw", numbers[i]);
        // Only the first action with a given number creates its einwirkung, so a later one with
        // the same number adds only its load case and takes the group, category and alternative of
        // the first.
        if (std::find(numbers.begin(), numbers.begin() + i, numbers[i]) != numbers.begin() + i)
            continue;
        const int h = NORVIK_AddChildElement(hActions, "einwirkung");
        NORVIK_SetInt(h, "einw", numbers[i]);
        NORVIK_SetInt(h, "indexGruppe", a.nGroup);
        NORVIK_SetInt(h, "indexGruppeHHHH", a.nGroup);
        NORVIK_SetInt(h, "indexKategorie", a.nCategory);
        NORVIK_SetInt(h, "alternativgruppe", a.nAlternative);
    }
}

std::vector<std::pair<std::string, std::string>> GeneratedCombinations(const std::vector<CTestAction>& actions,
                                                                       const std::vector<int>& proofs, bool bGammaInf)
{
    const int h = TOLVEX_StartSession();
    TOLVEX_SetNorm(h, "EC");
    const std::vector<int> numbers = ActionNumbers(actions);
    for (size_t i = 0; i < actions.size(); ++i) {
        const CTestAction& a = actions[i];
        TOLVEX_SetLastfall(h, a.lf, numbers[i]);
        // The last argument is 1 for any group other than 0. For group 0 it follows bGammaInf.
        TOLVEX_DefEinw(h, numbers[i], a.nGroup, a.nCategory, a.nGroup == 0 ? (bGammaInf ? 1 : 0) : 1);
        TOLVEX_SetAlternativGruppe(h, numbers[i], a.nAlternative);
    }
    for (int n : proofs)
        TOLVEX_EnableNachweis(h, n, 1);
    TOLVEX_Calc(h);
    std::vector<std::pair<std::string, std::string>> combinations;
    for (int j = 0; j < TOLVEX_GetNumOfKombi(h); ++j)
        combinations.emplace_back(TOLVEX_GetKombiTypStr(h, j), TOLVEX_GetKombiStr(h, j));
    TOLVEX_CloseSession(h);
    return combinations;
}

void AddPermanentActions(int hInput, const std::vector<int>& loadCases)
{
    // Sorting and removing duplicates turns {3, 1, 3} into {1, 3}, one action per load case.
    std::vector<int> cases = loadCases;
    std::sort(cases.begin(), cases.end());
    cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
    std::vector<CTestAction> actions;
    for (int lf : cases) {
        // Only the load case is set, and every other field keeps the default of CTestAction. With
        // no psi0 values no coefficient entries are written.
        CTestAction a;
        a.lf = lf;
        actions.push_back(a);
    }
    AddActions(hInput, actions, {});
}

void ExpectAbbruch(const CCalcLibrary& lib, int hDoc, const char* pszMessage)
{
    lib.calc(hDoc, 1);
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    // ASSERT leaves the helper at once when no result element exists, so the checks below never
    // read a zero handle.
    ASSERT_NE(0, hResult);
    EXPECT_EQ(1, NORVIK_GetInt(hResult, "abbruch"));
    EXPECT_STREQ(pszMessage, NORVIK_GetString(hResult, "message"));
    // A failed calculation must leave the result element without any child.
    EXPECT_EQ(0, NORVIK_GetFirstChild(hResult)) << "no results of a failed calculation";
}

void ExpectNoTestSwitchRead(const CCalcLibrary& lib, int (*build)(const char* pszPath))
{
    struct Case { const char* pszWhy; void (*add)(int hRoot); };
    const Case kCases[] = {
        { "mode ok", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "ok"); } },
        { "mode abbruch", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "abbruch"); } },
        { "mode none", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "none"); } },
        { "mode results", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "results"); } },
        { "mode throw", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "throw"); } },
        { "mode malformed", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "malformed"); } },
        { "mode exports", [](int hRoot) { NORVIK_SetString(hRoot, "testCalcMode", "exports"); } },
        { "counters", [](int hRoot) {
              NORVIK_SetInt(hRoot, "testCalcCount", 0);
              NORVIK_SetInt(hRoot, "testRtfCount", 0);
          } },
        { "a result to copy", [](int hRoot) {
              const int hFixture = NORVIK_AddChildElement(hRoot, "testResult");
              NORVIK_SetInt(hFixture, "abbruch", 0);
              NORVIK_SetString(hFixture, "message", "Berechnung fehlerfrei beendet.");
          } },
    };
    CTestFolder folder;
    // The document without any switch is the reference. Its result and exports fingerprints are
    // what every case below must match.
    const int hPlain = build(folder.Path("ohne.kvx").c_str());
    lib.calc(hPlain, 0);
    lib.rtf(hPlain, 1);
    const int hPlainRoot = NORVIK_GetRootElement(hPlain);
    ASSERT_EQ(0, NORVIK_GetInt(NORVIK_FindFirstChild(hPlainRoot, "result"), "abbruch"));
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        // Every case rebuilds the same file path, adds its switch attributes or a testResult child
        // to the root, and closes the document at the end.
        const int hDoc = build(folder.Path("mit.kvx").c_str());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        c.add(hRoot);
        bool bThrown = false;
        // Any exception from either routine counts as a failure, not only CCalcError.
        try {
            lib.calc(hDoc, 0);
            lib.rtf(hDoc, 1);
        } catch (...) {
            bThrown = true;
        }
        EXPECT_FALSE(bThrown);
        EXPECT_EQ(0, NORVIK_FindFirstChild(hRoot, "results"));
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        ASSERT_NE(0, hResult);
        EXPECT_STREQ("Berechnung fehlerfrei beendet.", NORVIK_GetString(hResult, "message"));
        EXPECT_EQ(Fingerprint(NORVIK_FindFirstChild(hPlainRoot, "result")), Fingerprint(hResult));
        EXPECT_EQ(Fingerprint(NORVIK_FindFirstChild(hPlainRoot, "exports")),
                  Fingerprint(NORVIK_FindFirstChild(hRoot, "exports")));
        EXPECT_EQ(0, NORVIK_GetInt(hRoot, "testCalcCount")) << "not counted";
        EXPECT_EQ(0, NORVIK_GetInt(hRoot, "testRtfCount")) << "not counted";
        // The result document is read from the folder of the built document, so the RTF routine
        // has to write mit.rtf next to mit.kvx.
        EXPECT_GT(CTestFolder::ReadFile(folder.Path("mit.rtf")).size(), 1000u) << "the whole result document";
        NORVIK_CloseDoc(hDoc);
    }
    NORVIK_CloseDoc(hPlain);
}
