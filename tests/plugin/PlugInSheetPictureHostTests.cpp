// A picture row of the variable sheet on its way into the result document, through "/calc" and
// through the preview's "Vorschau Ausgabe", each picture in a process of its own under a limit of
// memory: an ordinary picture is in the document in its own form, one the document does not take
// is said in its place and named in the document's summary, and the calculation ends with the
// warning status; neither route takes more than with a picture of 4 x 4 pixels. Every module's
// test program runs these with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

#include <norvik.h>

#include "CFingerPrint.h"
#include "CHostSession.h"
#include "CInputDlgFixture.h"
#include "CMessageBoxRecorder.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HostRun.h"
#include "LimitedRun.h"
#include "PictureEncodings.h"
#include "PictureFiles.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "ResultCauses.h"
#include "ResultFingerprint.h"

namespace
{
// The picture the preview's test in its own process takes, by its place in the table, and the
// position holding it (made here: its making takes time of its own).
const char kCaseVariable[] = "TRX_TEST_SHEET_PICTURE";
const char kPositionVariable[] = "TRX_TEST_SHEET_PICTURE_POSITION";

struct SSheetPicture
{
    const char* pszName;
    const char* pszFileName;
    std::string (*pfnMake)();
    // The group of the picture in the document; null: the document goes without it.
    const char* pszGroup;
    // The group holds the file's bytes as they are.
    bool bAsItIs;
};

const SSheetPicture kSheetPictures[] = {
    { "a PNG of 4 x 4 pixels", "klein.png", [] { return PngFile(4, 4); }, "{\\pict\\pngblip\\picw4\\pich4", true },
    { "a PNG of 200 x 100 pixels", "Bild.PNG", [] { return PngFile(200, 100); }, "{\\pict\\pngblip\\picw200\\pich100", true },
    { "a PNG of 2000 x 2000 pixels", "gross.png", [] { return PngFile(2000, 2000); }, "{\\pict\\pngblip\\picw2000\\pich2000", true },
    { "a JPEG of 300 x 200 pixels", "foto.jpg", [] { return JpegFile(300, 200); }, "{\\pict\\jpegblip\\picw300\\pich200", true },
    { "a BMP of 300 x 200 pixels", "bild.bmp", [] { return BmpFile(300, 200); }, "{\\pict\\dibitmap0\\picw226\\pich151", false },
    { "an EMF", "skizze.emf", [] { return EmfFile(); }, "{\\pict\\emfblip\\picw1693\\pich1693", true },
    { "a 1-bit PNG of 12000 x 12000 pixels", "riesig.png", [] { return ZeroPngFile(12000, 12000, 1); }, nullptr, false },
    { "a PNG of 20000 x 20000 pixels of zeros", "null.png", [] { return ZeroPngFile(20000, 20000, 8); }, nullptr, false },
    { "a JPEG claiming 16000 x 16000 pixels", "riesig.jpg", [] { return ClaimingJpegFile(16000, 16000); }, nullptr, false },
    { "a BMP run-length coded claiming 16000 x 16000", "riesig.bmp", [] { return ClaimingRleBmpFile(16000, 16000); }, nullptr,
      false },
    // The decoder goes over the picture once a scan: one of more scans than an encoder writes is
    // not taken, one of a few is, as it is.
    { "a progressive JPEG of 400 scans", "scans.jpg",
      [] { return JpegOfShape(SJpegShape{ 2000, 2000, 3, EJpegCoding::Progressive, 400, false, false }); }, nullptr, false },
    { "a progressive JPEG of 10 scans", "zehn.jpg",
      [] { return JpegOfShape(SJpegShape{ 200, 100, 3, EJpegCoding::Progressive, 10, false, true }); },
      "{\\pict\\jpegblip\\picw200\\pich100", true },
    // Kept last: the test of a result stored without naming a picture left out takes it.
    { "a GIF", "logo.gif", [] { return GifFile(64, 64); }, nullptr, false },
};
const size_t kSheetPictureCount = sizeof kSheetPictures / sizeof kSheetPictures[0];

// The sample with a sheet of a text, the picture 6 cm wide, and a text after it; no text document.
CString CopySampleWithSheetPicture(const PlugInModuleCase& module, const CTestFolder& folder, const SSheetPicture& picture,
                                   const std::string& bytes)
{
    return CopySample(module, folder, "Bild.kvx", [&](int hDoc) {
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_SetInt(NORVIK_GetRootElement(hDoc), "testCalcCount", 0);
        NORVIK_DeleteAllElements(hInput, "vardef");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        const int hSheet = NORVIK_AddChildElement(hInput, "vardef");
        NORVIK_SetString(hSheet, "version", "1.1");
        NORVIK_SetInt(hSheet, "numOfEntries", 3);
        for (int i = 0; i < 3; ++i) {
            const int hEntry = NORVIK_AddChildElement(hSheet, "entry");
            NORVIK_SetInt(hEntry, "idx", i);
            NORVIK_SetInt(hEntry, "type", i == 1 ? 4 : 3);
            if (i != 1) {
                NORVIK_SetString(hEntry, "text", i == 0 ? "Vor dem Bild" : "Nach dem Bild");
                continue;
            }
            NORVIK_SetBinData(hEntry, "fileBuffer", static_cast<int>(bytes.size()), bytes.data(), 0);
            NORVIK_SetString(hEntry, "fileName", picture.pszFileName);
            NORVIK_SetDouble(hEntry, "dWidth", 6.0);
            NORVIK_SetDouble(hEntry, "dHeight", 0.0);
        }
    });
}

// The picture group of the document that begins so, from "{" to its "}".
std::string GroupStarting(const std::string& strRtf, const std::string& strStart)
{
    const size_t nAt = strRtf.find(strStart);
    return nAt == std::string::npos ? std::string() : strRtf.substr(nAt, strRtf.find('}', nAt) + 1 - nAt);
}

// How often the tests' calculation library calculated the position.
int CalcCount(const CString& strPath)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const int nCount = NORVIK_GetInt(NORVIK_GetRootElement(hDoc), "testCalcCount");
    NORVIK_CloseDoc(hDoc);
    return nCount;
}

std::string ResultText(const CString& strPath, const char* pszName)
{
    const int hDoc = NORVIK_OpenDoc(strPath);
    const std::string strText = NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), pszName);
    NORVIK_CloseDoc(hDoc);
    return strText;
}

// What the run cost against the run with the picture of 4 x 4 pixels: no more than half again its
// memory, and with bTime twice its processor time (a picture the document goes without is read
// by no decoder; one it holds the preview decodes, in time that grows with its pixels).
// Within half as much again as the measure, and nKilobytes more (what drawing a picture shown
// takes of its own pixels).
::testing::AssertionResult CostsAsLittleAs(const SLimitedRun& run, const SLimitedRun& measure, bool bTime, long nKilobytes = 0)
{
    char szCosts[160];
    std::snprintf(szCosts, sizeof szCosts, "%.2f s and %ld KB against %.2f s and %ld KB", run.dSeconds, run.nPeakKilobytes,
                  measure.dSeconds, measure.nPeakKilobytes);
    if (!run.bRan || (bTime && run.dSeconds > 2 * measure.dSeconds) || run.nPeakKilobytes > measure.nPeakKilobytes * 3 / 2 + nKilobytes)
        return ::testing::AssertionFailure() << (run.bRan ? "took more: " : "did not end: ") << szCosts;
    std::printf("Costs %s\n", szCosts);
    return ::testing::AssertionSuccess();
}

// What the picture's bitmap takes shown, three copies of four bytes a pixel, by the size its
// group in the document names; 0 for a picture the document goes without.
long ShownKilobytes(const SSheetPicture& picture)
{
    int nWidth = 0, nHeight = 0;
    if (picture.pszGroup == nullptr)
        return 0;
    const char* const pszSize = std::strstr(picture.pszGroup, "\\picw");
    if (pszSize == nullptr || std::sscanf(pszSize, "\\picw%d\\pich%d", &nWidth, &nHeight) != 2)
        return 0;
    return static_cast<long>(3LL * 4 * nWidth * nHeight / 1024);
}

// The in-place sentence of a picture the document goes without.
std::string LeftOutInPlace(const SSheetPicture& picture)
{
    return std::string("[Bild „") + picture.pszFileName + "“ der Variablenliste nicht übernommen: ";
}
}

// Run by ASheetPictureOfEveryKindReachesTheDocumentAndThePreviewOrIsNamed, each picture in a copy
// of the installation and a process of its own: the preview's result document shows the text
// after the picture, and the sentence in place of a picture it goes without.
TEST_P(CPlugInModuleTest, DISABLED_ASheetPictureInThePreview)
{
    const char* pszCase = std::getenv(kCaseVariable);
    const char* pszPosition = std::getenv(kPositionVariable);
    ASSERT_TRUE(pszCase != nullptr && pszPosition != nullptr);
    const size_t nCase = static_cast<size_t>(std::atoi(pszCase));
    ASSERT_LT(nCase, kSheetPictureCount);
    const SSheetPicture& picture = kSheetPictures[nCase];
    CScopedOption vexa("bVexa", 0);
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Bild.kvx").c_str();
    ASSERT_TRUE(CopyFileA(pszPosition, strPath, FALSE));
    CHostSession session(g_ProgDB);
    ASSERT_TRUE(session.Open(strPath));
    const HWND hDocument = ShowPreviewDocument(session);
    ASSERT_NE(nullptr, hDocument);
    const std::string strShown = WindowText(hDocument);
    EXPECT_NE(std::string::npos, strShown.find("Nach dem Bild")) << strShown.substr(0, 400);
    EXPECT_EQ(picture.pszGroup == nullptr, strShown.find(LeftOutInPlace(picture)) != std::string::npos)
        << strShown.substr(0, 400);
    // The PNG of 2000 x 2000 pixels drawn, the GIF said in its place.
    if (nCase == 2 || nCase == kSheetPictureCount - 1)
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd, (std::string(GetParam().pszName) + "-preview-sheet-" +
                                                                         (nCase == 2 ? "png" : "gif") + ".png").c_str()));
    ASSERT_TRUE(session.Close(FALSE));
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}

TEST_P(CPlugInModuleTest, ASheetPictureOfEveryKindReachesTheDocumentAndThePreviewOrIsNamed)
{
    // Before, each went through the system's picture loader into a metafile of its pixels: a
    // JPEG claiming 16000 x 16000 pixels took 6 GB, and the PNG of 200 x 100 pixels was missing
    // from the document without a word.
    const PlugInModuleCase& module = GetParam();
    if (!module.bHasInputDlg || InInstallationCopy())
        return;
    const std::string strHost = std::string(InstalledProgDir()) + "\\kalvon2005.exe";
    SLimitedRun calcMeasure = {}, previewMeasure = {};
    DWORD dwClean = 0;
    // "/calc" of a fresh copy of the sample with the picture, and its "Vorschau Ausgabe" in a
    // process of its own.
    const auto calcOf = [&](size_t nCase, const std::string& bytes) {
        CTestFolder own;
        const CString strOwn = CopySampleWithSheetPicture(module, own, kSheetPictures[nCase], bytes);
        SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
        const SLimitedRun run = RunLimited(strHost, { "/calc", std::string(strOwn) }, kLimitedRunMegabytes, 300);
        SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
        return run;
    };
    const auto previewOf = [&](size_t nCase, const std::string& bytes) {
        CTestFolder own;
        const CString strOwn = CopySampleWithSheetPicture(module, own, kSheetPictures[nCase], bytes);
        SetEnvironmentVariableA(kCaseVariable, std::to_string(nCase).c_str());
        SetEnvironmentVariableA(kPositionVariable, strOwn);
        const SLimitedRun run = RunTestInInstallationCopyLimited("*DISABLED_ASheetPictureInThePreview*", kLimitedRunMegabytes, 300);
        SetEnvironmentVariableA(kCaseVariable, NULL);
        SetEnvironmentVariableA(kPositionVariable, NULL);
        return run;
    };
    // A busy machine slows a single run now and then: a case beyond its measure runs again beside
    // the measure's case, and the cheaper run of each is compared.
    const auto cheaper = [](const SLimitedRun& a, const SLimitedRun& b) {
        SLimitedRun run = a.bRan && (!b.bRan || a.dSeconds <= b.dSeconds) ? a : b;
        if (a.bRan && b.bRan)
            run.nPeakKilobytes = std::min(a.nPeakKilobytes, b.nPeakKilobytes);
        return run;
    };
    const std::string measureBytes = kSheetPictures[0].pfnMake();
    for (size_t i = 0; i < kSheetPictureCount; ++i) {
        const SSheetPicture& picture = kSheetPictures[i];
        SCOPED_TRACE(picture.pszName);
        CScopedOption vexa("bVexa", 0);
        CTestFolder folder;
        const std::string bytes = picture.pfnMake();
        ASSERT_FALSE(bytes.empty());
        const CString strPath = CopySampleWithSheetPicture(module, folder, picture, bytes);

        // "/calc".
        SetEnvironmentVariableA("TRX_STANDIN_BATCH", "1");
        const SLimitedRun calc = RunLimited(strHost, { "/calc", std::string(strPath) }, kLimitedRunMegabytes, 300);
        SetEnvironmentVariableA("TRX_STANDIN_BATCH", NULL);
        ASSERT_TRUE(calc.bRan) << calc.strOutput;
        const std::string strDocument = CTestFolder::ReadFile(folder.Path("Bild.rtf"));
        EXPECT_NE(std::string::npos, strDocument.find("Nach dem Bild")) << strDocument.substr(0, 2000);
        const std::string strLeftOut = std::string("Das Ergebnisdokument enthält das Bild „") + picture.pszFileName +
                                       "“ der Variablenliste (Zeile 2) nicht: ";
        if (i == 0) {
            // The sample's own status, with a picture the document takes.
            calcMeasure = calc;
            dwClean = static_cast<DWORD>(calc.nExitCode);
            ASSERT_TRUE(dwClean == 0u || dwClean == 3u) << calc.strOutput;
        } else if (!CostsAsLittleAs(calc, calcMeasure, true)) {
            const SLimitedRun measureAgain = calcOf(0, measureBytes);
            EXPECT_TRUE(CostsAsLittleAs(cheaper(calc, calcOf(i, bytes)), cheaper(calcMeasure, measureAgain), true));
        }
        if (picture.pszGroup != nullptr) {
            EXPECT_EQ(dwClean, static_cast<DWORD>(calc.nExitCode)) << calc.strOutput;
            const std::string strGroup = GroupStarting(strDocument, picture.pszGroup);
            EXPECT_FALSE(strGroup.empty()) << strDocument.substr(0, 2000);
            if (picture.bAsItIs)
                EXPECT_TRUE(bytes == PictureGroupData(strGroup));
            EXPECT_EQ(std::string::npos, strDocument.find(InRtf(strLeftOut)));
            EXPECT_EQ(std::string::npos, ResultText(strPath, "warnung_quelle").find("bilder"));
        } else {
            // Named: in its place, in the document's summary and in the result, as a warning.
            EXPECT_EQ(dwClean == 3u ? 3 : 4, calc.nExitCode) << calc.strOutput;
            const size_t nBefore = strDocument.find("Vor dem Bild");
            const size_t nAfter = strDocument.find("Nach dem Bild");
            ASSERT_LT(nBefore, nAfter);
            EXPECT_EQ(std::string::npos, strDocument.substr(nBefore, nAfter - nBefore).find("{\\pict"))
                << strDocument.substr(nBefore, 2000);
            EXPECT_NE(std::string::npos, strDocument.find(InRtf(LeftOutInPlace(picture)))) << strDocument.substr(0, 3000);
            EXPECT_NE(std::string::npos, strDocument.find(InRtf(strLeftOut))) << strDocument.substr(0, 3000);
            EXPECT_NE(std::string::npos, calc.strOutput.find(strLeftOut)) << calc.strOutput;
            EXPECT_NE(std::string::npos, ResultText(strPath, "warnung_quelle").find("bilder"));
            const int hDoc = NORVIK_OpenDoc(strPath);
            const std::vector<std::string> causes = ResultCauses(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"));
            NORVIK_CloseDoc(hDoc);
            EXPECT_NE(causes.end(), std::find(causes.begin(), causes.end(), "bild_ausgelassen"))
                << "the warning's cause recorded by its kind";
        }

        // "Vorschau Ausgabe" of a window session, of the position as it was before "/calc".
        const CString strPosition = CopySampleWithSheetPicture(module, folder, picture, bytes);
        SetEnvironmentVariableA(kCaseVariable, std::to_string(i).c_str());
        SetEnvironmentVariableA(kPositionVariable, strPosition);
        const SLimitedRun preview = RunTestInInstallationCopyLimited("*DISABLED_ASheetPictureInThePreview*", kLimitedRunMegabytes, 300);
        SetEnvironmentVariableA(kCaseVariable, NULL);
        SetEnvironmentVariableA(kPositionVariable, NULL);
        EXPECT_TRUE(preview.bRan && preview.nExitCode == 0) << preview.strOutput;
        if (i == 0) {
            previewMeasure = preview;
        } else if (!CostsAsLittleAs(preview, previewMeasure, picture.pszGroup == nullptr, ShownKilobytes(picture))) {
            const SLimitedRun measureAgain = previewOf(0, measureBytes);
            EXPECT_TRUE(CostsAsLittleAs(cheaper(preview, previewOf(i, bytes)), cheaper(previewMeasure, measureAgain),
                                        picture.pszGroup == nullptr, ShownKilobytes(picture)));
        }
    }
}


TEST_P(CPlugInModuleTest, AResultStoredWithoutNamingASheetPictureLeftOutIsCalculatedAgain)
{
    // A result of the input as an earlier version stored it, which wrote its document without
    // the picture and without a word: "/calc" calculates again and names the picture, once.
    const PlugInModuleCase& module = GetParam();
    CScopedOption vexa("bVexa", 0);
    const SSheetPicture& gif = kSheetPictures[kSheetPictureCount - 1];
    CTestFolder folder;
    const CString strPath = CopySampleWithSheetPicture(module, folder, gif, gif.pfnMake());
    const std::string strArgs = "/calc \"" + std::string(strPath) + "\"";
    std::string output;
    const DWORD dwWarned = RunHostUnattended(std::string(InstalledProgDir()), strArgs, &output);
    ASSERT_TRUE(dwWarned == 3u || dwWarned == 4u) << output;
    ASSERT_NE(std::string::npos, ResultText(strPath, "warnung_quelle").find("bilder"));
    ASSERT_EQ(1, CalcCount(strPath));
    {
        // The warning and its source taken out, its fingerprints as the calculation stores them.
        const int hDoc = NORVIK_OpenDoc(strPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hResult = NORVIK_FindFirstChild(hRoot, "result");
        NORVIK_DeleteAttr(hResult, "warnung_quelle");
        NORVIK_DeleteAttr(hResult, "warnung");
        NORVIK_SetString(hResult, "message", "Berechnung erfolgreich beendet.");
        CFingerPrint input;
        input.FromElement(NORVIK_FindFirstChild(hRoot, "input"));
        StoreResultFingerprint(hRoot, input);
        NORVIK_SaveDoc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }
    EXPECT_EQ(dwWarned, RunHostUnattended(std::string(InstalledProgDir()), strArgs, &output)) << output;
    EXPECT_NE(std::string::npos, ResultText(strPath, "warnung_quelle").find("bilder"));
    EXPECT_EQ(2, CalcCount(strPath));
    EXPECT_NE(std::string::npos, CTestFolder::ReadFile(folder.Path("Bild.rtf")).find(InRtf(LeftOutInPlace(gif))));
    // Named since: not calculated again.
    EXPECT_EQ(dwWarned, RunHostUnattended(std::string(InstalledProgDir()), strArgs, &output)) << output;
    EXPECT_EQ(2, CalcCount(strPath));
}

TEST_P(CPlugInModuleTest, SheetPicturesOfMuchDataLeaveTheSheetInTheDocument)
{
    // Two PNGs of 4 x 4 pixels, each with a text chunk of 17 MB, written into the document as
    // they are, in hexadecimal digits: together more of the sheet's document than the
    // calculation reads back (64 MB). Before, the whole sheet went missing from the result
    // document, its texts too, with exit status 0; now the second picture is left out and named.
    const PlugInModuleCase& module = GetParam();
    CScopedOption vexa("bVexa", 0);
    CTestFolder folder;
    const std::string bytes = PngFileWithText(4, 4, 17 * 1024 * 1024);
    const CString strPath = CopySample(module, folder, "Bild.kvx", [&](int hDoc) {
        const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input");
        NORVIK_DeleteAllElements(hInput, "vardef");
        NORVIK_DeleteAllElements(hInput, "Vexa");
        const int hSheet = NORVIK_AddChildElement(hInput, "vardef");
        NORVIK_SetString(hSheet, "version", "1.1");
        NORVIK_SetInt(hSheet, "numOfEntries", 4);
        const char* const kNames[4] = { "Vor dem Bild", "erstes.png", "zweites.png", "Nach dem Bild" };
        for (int i = 0; i < 4; ++i) {
            const int hEntry = NORVIK_AddChildElement(hSheet, "entry");
            NORVIK_SetInt(hEntry, "idx", i);
            NORVIK_SetInt(hEntry, "type", i == 1 || i == 2 ? 4 : 3);
            if (i == 0 || i == 3) {
                NORVIK_SetString(hEntry, "text", kNames[i]);
                continue;
            }
            NORVIK_SetBinData(hEntry, "fileBuffer", static_cast<int>(bytes.size()), bytes.data(), 0);
            NORVIK_SetString(hEntry, "fileName", kNames[i]);
            NORVIK_SetDouble(hEntry, "dWidth", 4.0);
            NORVIK_SetDouble(hEntry, "dHeight", 0.0);
        }
    });
    std::string output;
    const DWORD dwExit = RunHostUnattended(std::string(InstalledProgDir()), "/calc \"" + std::string(strPath) + "\"", &output);
    EXPECT_TRUE(dwExit == 3u || dwExit == 4u) << output;
    const std::string strDocument = CTestFolder::ReadFile(folder.Path("Bild.rtf"));
    EXPECT_NE(std::string::npos, strDocument.find("Vor dem Bild"));
    EXPECT_NE(std::string::npos, strDocument.find("Nach dem Bild"));
    EXPECT_TRUE(bytes == PictureGroupData(GroupStarting(strDocument, "{\\pict\\pngblip\\picw4\\pich4"))) << "the first as it is";
    EXPECT_NE(std::string::npos, strDocument.find(InRtf("[Bild „zweites.png“ der Variablenliste nicht übernommen: mit den Bildern "
                                                       "davor zu viele Bilddaten für ein Dokument]")))
        << strDocument.substr(0, 3000);
    EXPECT_NE(std::string::npos, strDocument.find(InRtf("Das Ergebnisdokument enthält das Bild „zweites.png“ der Variablenliste "
                                                       "(Zeile 3) nicht: ")));
    EXPECT_NE(std::string::npos, ResultText(strPath, "warnung_quelle").find("bilder"));
}
