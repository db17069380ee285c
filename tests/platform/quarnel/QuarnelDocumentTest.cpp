// RTF documents written through the library: read back by the rich-edit control, with their
// tables, umlauts, colours, pictures and template; every call safe without a document.
#include <quarnel.h>

#include <CRichEditProbe.h>
#include <CTestFolder.h>
#include <CWindowPicture.h>
#include <PictureFiles.h>
#include <RtfPictureTexts.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Drives the Quarnel API the way a report is written: Open a file, add tables, cells, paragraphs,
// pictures and raw RTF, then Close. The written RTF is checked as text and by loading it into a
// rich-edit control through CRichEditProbe. Every call answers 1 on success and 0 on failure, and
// the tests fix which inputs fail. Each test begins and ends with Quarnel_Reset and the settings
// key wiped, so a template or output file set by one test never reaches the next.
const char* const kKey = "software\\TRX\\Quarnel";
// Column widths in cm: 6 cm becomes 6 × 567 = 3402 twips, and the second cell's right edge at 16
// cm becomes 9072.
const double kValueWidths[2] = { 6.0, 10.0 };
const double kImportWidths[2] = { 10.0, 6.0 };
// The parameter block is a list of NUL-terminated strings closed by an empty one, so the explicit
// "\0" plus the literal's own terminator end it.
const char kNoLogo[] = "nologo\0";

// Restarting the search at i + 1 counts overlapping occurrences as well.
size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

class QuarnelDocumentTest : public testing::Test
{
protected:
    // Without the reset, a template or output file left in the library by an earlier test would
    // change this test's output.
    void SetUp() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
        Quarnel_Reset();
    }
    // Resets first so nothing is still open when the key goes away. The two registry calls
    // together remove the key's values, its subkeys and the key itself.
    void TearDown() override
    {
        Quarnel_Reset();
        RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    }

    // Quarnel_Settings takes a writable buffer even for a set, so the path is copied into a
    // string. A size of 0 goes with a "sets/" command.
    static void SetTemplate(const std::string& strPath)
    {
        std::string value = strPath;
        Quarnel_Settings("sets/Vorlage", &value[0], 0);
    }

    // Checks the form every written file must have and loads it into the probe.
    static std::string Load(CRichEditProbe& probe, const std::string& strPath)
    {
        const std::string strRtf = CTestFolder::ReadFile(strPath);
        // Every document starts with the ANSI header with code page 1252.
        EXPECT_EQ(0u, strRtf.find("{\\rtf1\\ansi\\ansicpg1252"));
        // The last "}\r\n" must sit exactly at the end, so nothing follows the closing brace.
        EXPECT_EQ(strRtf.size() - 3, strRtf.rfind("}\r\n"));
        // A \par straight after a table row is forbidden.
        EXPECT_FALSE(CRichEditProbe::HasParAfterRow(strRtf));
        // Each row opened with \trowd must be closed by a \row at the end of a line.
        EXPECT_EQ(CountOf(strRtf, "\\trowd"), CountOf(strRtf, "\\row\r\n"));
        EXPECT_TRUE(probe.LoadRtf(strRtf));
        return strRtf;
    }

    CTestFolder m_folder;
};

// The output form of the variable sheet: value table, heading, text, import table, page break.
TEST_F(QuarnelDocumentTest, VariableSheetReadsBackWithItsTablesAndUmlauts)
{
    const std::string strPath = m_folder.Path("blatt.rtf");
    // Open's arguments are the path, three numbers and the parameter block.
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
    EXPECT_EQ(1, Quarnel_BeginTable(2, kValueWidths));
    // Option 0 switches the table's borders off, as the \brdrs count below confirms.
    EXPECT_EQ(1, Quarnel_SetTableOption(0));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql Länge der Stütze"));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql l = 5.00 m"));
    EXPECT_EQ(1, Quarnel_AddCell("\\b \\ql Breite"));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql b = 2 * 0.15 = 0.30 m"));
    EXPECT_EQ(1, Quarnel_EndTable());
    EXPECT_EQ(1, Quarnel_AddParagraph(-2, "\\b Überschrift"));
    EXPECT_EQ(1, Quarnel_AddParagraph(0, "\\qc \\i Text mit Öl und Süß"));
    EXPECT_EQ(1, Quarnel_BeginTable(2, kImportWidths));
    EXPECT_EQ(1, Quarnel_SetTableOption(0));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql Pos1 - Auflager"));
    EXPECT_EQ(1, Quarnel_AddCell("\\ql A = 12.50 kN"));
    EXPECT_EQ(1, Quarnel_EndTable());
    // A second EndTable with no table open still answers 1.
    EXPECT_EQ(1, Quarnel_EndTable()) << "no table open: harmless";
    // Raw RTF is taken as given and ends up just before the document's closing brace, as the
    // "{\\page}}" check shows.
    EXPECT_EQ(1, Quarnel_AppendRtf("{\\page}"));
    ASSERT_EQ(1, Quarnel_Close(0));

    CRichEditProbe probe;
    ASSERT_TRUE(probe.IsValid());
    const std::string strRtf = Load(probe, strPath);
    // Umlauts are written as code-page 1252 escapes: ä becomes \'e4 and ü becomes \'fc.
    EXPECT_TRUE(Contains(strRtf, "L\\'e4nge der St\\'fctze"));
    // None of the bytes for ä, ö, ü, ß, Ö or Ü may appear raw in the file.
    EXPECT_EQ(std::string::npos, strRtf.find_first_of("\xE4\xF6\xFC\xDF\xD6\xDC")) << "no raw 8-bit text";
    // Three rows: four cells in two columns give two rows in the value table, plus one row in the
    // import table.
    EXPECT_EQ(3u, CountOf(strRtf, "\\trowd"));
    EXPECT_EQ(0u, CountOf(strRtf, "\\brdrs")) << "borders off";
    EXPECT_TRUE(Contains(strRtf, "\\cellx3402\\cellx9072")) << "widths in cm";
    EXPECT_TRUE(Contains(strRtf, "{\\page}}"));
    const std::string strText = probe.Text();
    for (const char* psz : { "Länge der Stütze", "l = 5.00 m", "Breite", "b = 2 * 0.15 = 0.30 m", "Überschrift",
                             "Text mit Öl und Süß", "Pos1 - Auflager", "A = 12.50 kN" })
        EXPECT_TRUE(Contains(strText, psz)) << psz;
    const std::string strSaved = probe.SaveRtf();
    // As saved back by the control: six cells (4 + 2) in three rows, so the control read every
    // cell.
    EXPECT_EQ(6u, CountOf(strSaved, "\\cell "));
    EXPECT_EQ(3u, CountOf(strSaved, "\\row"));
    // Keeps a picture of the control for a person to look at; nothing is asserted on it.
    CWindowPicture::SavePng(probe.Window(), "quarnel_vardef.png");
}

// The colour table starts with the auto entry, black and blue, and then lists the further colours.
// The written table ends after the highest colour the body uses, but never before entry 2.
TEST_F(QuarnelDocumentTest, ColourTableEndsAfterTheHighestColourUsedButKeepsTwo)
{
    struct Case
    {
        const char* pszCell;
        const char* pszTableEnd;
        const char* pszWhy;
    };
    const Case kCases[] = {
        { "\\ql Länge", "\\red0\\green0\\blue255;}", "no colour" },
        { "\\ql\\cf2 l = 5.00\\cf1  m", "\\red0\\green0\\blue255;}", "editor form" },
        { "\\cf3 x", "\\red7\\green13\\blue255;}", "the formula colour of merged documents" },
        { "\\cf5 x", "\\red0\\green128\\blue0;}", "all" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhy);
        // Each case writes over the same file, so the load after the loop reads the last case's
        // document.
        const std::string strPath = m_folder.Path("farben.rtf");
        ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
        Quarnel_BeginTable(2, kValueWidths);
        Quarnel_SetTableOption(0);
        Quarnel_AddCell("\\ql Länge");
        Quarnel_AddCell(c.pszCell);
        Quarnel_EndTable();
        ASSERT_EQ(1, Quarnel_Close(0));
        CRichEditProbe probe;
        const std::string strRtf = Load(probe, strPath);
        const size_t nTable = strRtf.find("{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;");
        ASSERT_NE(std::string::npos, nTable);
        // The expected last entry must end exactly at the table's closing brace. For example, the
        // "\\red0\\green0\\blue255;}" entry found at p must satisfy p = brace position + 1 − its
        // length, so no entry may follow it.
        EXPECT_EQ(strRtf.find(c.pszTableEnd, nTable), strRtf.find('}', nTable) + 1 - strlen(c.pszTableEnd));
    }
    CRichEditProbe probe;
    Load(probe, m_folder.Path("farben.rtf"));
    // Loads the "all" case's document and shows that the control keeps colour 5 when it saves.
    EXPECT_TRUE(Contains(probe.SaveRtf(), "\\red0\\green128\\blue0")) << "the control keeps the colour";
}

TEST_F(QuarnelDocumentTest, HeaderComesFromTheTemplateAndShippedTemplateEqualsTheBuiltInOne)
{
    // The template's colour table has three entries, and its body "Vorlagentext" must not reach
    // the output.
    m_folder.WriteFile("vorlage.rtf", "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}\r\n"
                                      "{\\colortbl ;\\red1\\green2\\blue3;\\red4\\green5\\blue6;\\red7\\green8\\blue9;}\r\n"
                                      "\\paperw11000\\paperh15000\r\n\\pard Vorlagentext\\par\r\n}");
    SetTemplate(m_folder.Path("vorlage.rtf"));
    const std::string strPath = m_folder.Path("mit.rtf");
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
    Quarnel_AddParagraph(0, "Inhalt");
    ASSERT_EQ(1, Quarnel_Close(0));
    const std::string strRtf = CTestFolder::ReadFile(strPath);
    // The header is the template's, with the colour table cut after entry 2 because "Inhalt" uses
    // no colour, so the \red7\green8\blue9 entry goes.
    EXPECT_EQ(0u, strRtf.find("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Verdana;}}\r\n"
                              "{\\colortbl ;\\red1\\green2\\blue3;\\red4\\green5\\blue6;}\r\n\\paperw11000\\paperh15000\r\n"));
    EXPECT_FALSE(Contains(strRtf, "Vorlagentext"));
    EXPECT_TRUE(Contains(strRtf, "Inhalt"));

    // The installation's template (beside the program folder of the build) and the one used
    // when no template can be read give the same document.
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string strInstall(szExe);
    // The first rfind strips the executable's name and the second strips its folder, so the
    // install folder lies beside the build's program folder.
    strInstall = strInstall.substr(0, strInstall.rfind('\\'));
    strInstall = strInstall.substr(0, strInstall.rfind('\\')) + "\\install\\Standard Vorlage.rtf";
    std::vector<std::string> docs;
    // The second path does not exist, so that document is written with the built-in template.
    for (const std::string& strTemplate : { strInstall, m_folder.Path("fehlt.rtf") }) {
        SetTemplate(strTemplate);
        const std::string strOut = m_folder.Path("standard.rtf");
        ASSERT_EQ(1, Quarnel_Open(strOut.c_str(), 0, 1, 0, kNoLogo));
        Quarnel_AddParagraph(-2, "Titel");
        ASSERT_EQ(1, Quarnel_Close(0));
        docs.push_back(CTestFolder::ReadFile(strOut));
    }
    // Without this check an unreadable installed template would make both documents built-in ones,
    // and their equality would prove nothing.
    ASSERT_NE("", CTestFolder::ReadFile(strInstall));
    EXPECT_EQ(docs[0], docs[1]);
    // Both documents carry the Symbol font entry.
    EXPECT_TRUE(Contains(docs[0], "{\\f1\\froman\\fcharset2 Symbol;}"));
}

// The sub-document's output: output file, header texts of the parameter block, a body streamed
// out by the rich edit whose header was not cut off.
TEST_F(QuarnelDocumentTest, OutputFileHeaderTextsAndAppendedDocumentBody)
{
    const std::string strPath = m_folder.Path("pos1.tmp.rtf");
    Quarnel_Reset();
    // Once an output file is set, Open accepts an empty path and writes there.
    ASSERT_EQ(1, Quarnel_SetOutputFile(strPath.c_str()));
    // Each "key=value" entry after "nologo" feeds the header line checked below.
    const char kParams[] = "nologo\0Name=TR-\\i V\\i0 exa\0Titel=Vexa\0Version=V 1.0\0";
    ASSERT_EQ(1, Quarnel_Open("", 0, 1, 7, kParams));
    // An entire document as a rich edit streams it out, with its own header.
    ASSERT_EQ(1, Quarnel_AppendRtf("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0{\\fonttbl{\\f0\\fcharset0 Arial;}}\r\n"
                                   "{\\colortbl;\\red7\\green13\\blue255;}\r\n{\\*\\generator Wine Riched20 2.0;}\r\n"
                                   "\\viewkind4 \\pard K\\'f6rper des Dokuments\\par\r\n}"));
    ASSERT_EQ(1, Quarnel_Close(0));
    CRichEditProbe probe;
    const std::string strRtf = Load(probe, strPath);
    // Only one font table: the appended document's header was dropped and its body kept.
    EXPECT_EQ(1u, CountOf(strRtf, "\\fonttbl"));
    EXPECT_EQ(0u, CountOf(strRtf, "Wine Riched20"));
    // Name, Titel and Version are joined with \tab into one small header paragraph, in the order
    // given.
    EXPECT_TRUE(Contains(strRtf, "{\\header\\pard\\plain\\f0\\fs16 TR-\\i V\\i0 exa\\tab Vexa\\tab V 1.0\\par}"));
    EXPECT_TRUE(Contains(probe.Text(), "Körper des Dokuments"));
    CWindowPicture::SavePng(probe.Window(), "quarnel_subdoc.png");

    // Reset clears the output file, so Open with an empty path fails again, and Close with no
    // document answers 0.
    Quarnel_Reset();
    EXPECT_EQ(0, Quarnel_Open("", 0, 1, 7, kParams)) << "the output file is forgotten";
    EXPECT_EQ(0, Quarnel_Close(0));
}

// A small picture file of each kind the variable sheet inserts.
std::string WriteEmf(const std::string& strPath)
{
    // The frame is in 0.01 mm units.
    const RECT frame = { 0, 0, 5000, 3000 };   // 5 cm x 3 cm
    HDC hdc = CreateEnhMetaFileA(NULL, strPath.c_str(), &frame, NULL);
    Rectangle(hdc, 10, 10, 150, 90);
    TextOutA(hdc, 20, 30, "Skizze", 6);
    // Closing gives the metafile handle, which is freed at once; the file stays on disk.
    DeleteEnhMetaFile(CloseEnhMetaFile(hdc));
    return strPath;
}

std::string BmpBytes(int nWidth, int nHeight)
{
    // Each pixel row takes 3 bytes per pixel padded up to a multiple of 4: width 40 gives 120
    // bytes, and width 5 would give 15 rounded up to 16.
    const int nStride = (nWidth * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    info.biWidth = nWidth;
    info.biHeight = nHeight;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biSizeImage = nStride * nHeight;
    // 3780 pixels per metre is about 96 dpi.
    info.biXPelsPerMeter = info.biYPelsPerMeter = 3780;
    // The BMP signature, with the pixel data right after both headers because a 24-bit bitmap has
    // no palette.
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof(file));
    bytes.append(reinterpret_cast<const char*>(&info), sizeof(info));
    // Diagonal stripes four pixels wide, 0x30 against 0xE0, shifted by one pixel each row. Padding
    // bytes fail the x test and get 0xE0.
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nStride; ++x)
            bytes += static_cast<char>(x < nWidth * 3 && (x / 3 + y) % 8 < 4 ? 0x30 : 0xE0);
    }
    return bytes;
}

// The picture group of the document that begins so, from "{" to its "}".
std::string GroupStarting(const std::string& strRtf, const std::string& strStart)
{
    // Returns an empty string when the start is not found. The group ends at the first '}' after
    // the start, which holds because hex picture data contains no braces.
    const size_t nAt = strRtf.find(strStart);
    return nAt == std::string::npos ? std::string() : strRtf.substr(nAt, strRtf.find('}', nAt) + 1 - nAt);
}

TEST_F(QuarnelDocumentTest, PicturesGoInInTheirOwnForm)
{
    // A PNG, a JPEG and a metafile as they are, a BMP drawn as a bitmap every reader reads alike;
    // before, each was drawn into a metafile (the PNG of 200 x 100 pixels went missing).
    const std::string strEmf = WriteEmf(m_folder.Path("temp.emf"));
    const std::string png = PngFile(200, 100);
    const std::string jpeg = JpegFile(64, 48);
    m_folder.WriteFile("temp.bmp", BmpBytes(40, 20));
    m_folder.WriteFile("bild.png", png);
    m_folder.WriteFile("foto.JPG", jpeg);
    // Each file from here on must be refused. The "BM" signature is followed by no bitmap, the
    // metafile is empty, one file is absent and the path is null. The GIF is a kind that is not
    // sized, the .png holds a JPEG, and one JPEG claims 16000 × 16000 pixels.
    m_folder.WriteFile("kaputt.bmp", "BM kein Bild");
    m_folder.WriteFile("leer.emf", "");
    m_folder.WriteFile("bild.gif", GifFile(20, 20));
    m_folder.WriteFile("foto.png", jpeg);
    m_folder.WriteFile("riesig.jpg", ClaimingJpegFile(16000, 16000));
    const std::string strPath = m_folder.Path("bilder.rtf");
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
    // A width with height 0.0 scales the height in proportion, and 0.0 for both keeps the
    // picture's own size.
    EXPECT_EQ(1, Quarnel_InsertPicture(strEmf.c_str(), 0, 8.0, 0.0));
    EXPECT_EQ(1, Quarnel_InsertPicture(strEmf.c_str(), 0, 0.0, 0.0));
    EXPECT_EQ(1, Quarnel_InsertPicture(m_folder.Path("temp.bmp").c_str(), 0, 4.0, 2.0));
    EXPECT_EQ(1, Quarnel_InsertPicture(m_folder.Path("bild.png").c_str(), 0, 0.0, 0.0));
    EXPECT_EQ(1, Quarnel_InsertPicture(m_folder.Path("foto.JPG").c_str(), 0, 4.0, 0.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("kaputt.bmp").c_str(), 0, 4.0, 2.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("leer.emf").c_str(), 0, 4.0, 2.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("fehlt.emf").c_str(), 0, 4.0, 2.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(nullptr, 0, 4.0, 2.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("bild.gif").c_str(), 0, 4.0, 2.0)) << "a kind not sized";
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("foto.png").c_str(), 0, 4.0, 2.0)) << "a JPEG named as a PNG";
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("riesig.jpg").c_str(), 0, 4.0, 2.0)) << "16000 x 16000";
    ASSERT_EQ(1, Quarnel_Close(0));

    CRichEditProbe probe;
    const std::string strRtf = Load(probe, strPath);
    EXPECT_EQ(2u, CountOf(strRtf, "{\\pict\\emfblip"));
    // Width 8 cm is 8 × 567 = 4536 twips, and the height follows the 5000:3000 frame: 4536 × 0.6 =
    // 2721.6, rounded to 2722.
    EXPECT_TRUE(Contains(strRtf, "\\picw5000\\pich3000\\picwgoal4536\\pichgoal2722")) << "8 cm wide, in proportion";
    // Natural size: 5 cm × 567 = 2835 and 3 cm × 567 = 1701.
    EXPECT_TRUE(Contains(strRtf, "\\picw5000\\pich3000\\picwgoal2835\\pichgoal1701")) << "natural size";
    // Both sizes given: 4 cm gives 2268 and 2 cm gives 1134 twips.
    EXPECT_TRUE(Contains(strRtf, "{\\pict\\dibitmap0\\picw151\\pich75\\picwgoal2268\\pichgoal1134")) << "the bitmap at 4 cm x 2 cm";
    // The PNG keeps its bytes unchanged. At 15 twips per pixel (96 dpi), 200 × 100 pixels give
    // 3000 × 1500.
    EXPECT_EQ(png, PictureGroupData(GroupStarting(strRtf, "{\\pict\\pngblip\\picw200\\pich100\\picwgoal3000\\pichgoal1500")))
        << "its own size";
    // 4 cm wide gives 2268, and the height 2268 × 48 / 64 = 1701.
    EXPECT_EQ(jpeg, PictureGroupData(GroupStarting(strRtf, "{\\pict\\jpegblip\\picw64\\pich48\\picwgoal2268\\pichgoal1701")));
    // Five groups: two metafiles, the bitmap, the PNG and the JPEG. Refused files add nothing.
    EXPECT_EQ(5u, CountOf(strRtf, "{\\pict"));
    // Wine's control shows the metafiles and the bitmap; the PNG and the JPEG only a viewer
    // draws for it.
    EXPECT_EQ(3, probe.ObjectCount());
    CWindowPicture::SavePng(probe.Window(), "quarnel_bilder.png");
}

TEST_F(QuarnelDocumentTest, ThePicturesOfADocumentCountTogetherBeforeAnyIsDecoded)
{
    // PNGs of a few bytes claiming 3000 x 3000 pixels, 144 MB each as a viewer counts them: the
    // document takes four, not a fifth; one of 7000 x 7000 not at all. The next document starts
    // anew.
    m_folder.WriteFile("gross.png", PictureGroupData(RtfClaimingPngPicture(3000, 3000)));
    m_folder.WriteFile("riesig.png", PictureGroupData(RtfClaimingPngPicture(7000, 7000)));
    const std::string strPicture = m_folder.Path("gross.png");
    // Two documents in turn show that the allowance starts over with each Open.
    for (int nDocument = 0; nDocument < 2; ++nDocument) {
        const std::string strPath = m_folder.Path("viele.rtf");
        ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
        // The oversized picture is refused first, yet four still fit afterwards, so a refused
        // picture uses none of the allowance.
        EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("riesig.png").c_str(), 0, 4.0, 4.0));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(1, Quarnel_InsertPicture(strPicture.c_str(), 0, 4.0, 4.0)) << i;
        EXPECT_EQ(0, Quarnel_InsertPicture(strPicture.c_str(), 0, 4.0, 4.0));
        ASSERT_EQ(1, Quarnel_Close(0));
        EXPECT_EQ(4u, CountOf(CTestFolder::ReadFile(strPath), "{\\pict\\pngblip"));
    }
}

TEST_F(QuarnelDocumentTest, ThePicturesOfADocumentTakeNoMoreOfItThanTheCalculationReadsBack)
{
    // PNGs of 4 x 4 pixels with a text chunk of 17 MB, 34.5 MB each as written: the document
    // takes one, not a second beside it; one of 25 MB not at all. The calculation reads the
    // sheet's document back whole up to 64 MB: before, two of them made it drop the whole sheet.
    m_folder.WriteFile("text.png", PngFileWithText(4, 4, 17 * 1024 * 1024));
    m_folder.WriteFile("viel.png", PngFileWithText(4, 4, 25 * 1024 * 1024));
    m_folder.WriteFile("klein.png", PngFile(4, 4));
    const std::string strPath = m_folder.Path("daten.rtf");
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, kNoLogo));
    // The 25 MB picture is refused up front and uses nothing, so the 17 MB one still fits after
    // it.
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("viel.png").c_str(), 0, 4.0, 4.0));
    EXPECT_EQ(1, Quarnel_InsertPicture(m_folder.Path("text.png").c_str(), 0, 4.0, 4.0));
    EXPECT_EQ(0, Quarnel_InsertPicture(m_folder.Path("text.png").c_str(), 0, 4.0, 4.0));
    // A small one is still taken after the refusal, so the limit is on the document's total size,
    // not on the number of pictures.
    EXPECT_EQ(1, Quarnel_InsertPicture(m_folder.Path("klein.png").c_str(), 0, 4.0, 4.0)) << "a small one still fits";
    ASSERT_EQ(1, Quarnel_Close(0));
    const std::string strRtf = CTestFolder::ReadFile(strPath);
    EXPECT_EQ(2u, CountOf(strRtf, "{\\pict\\pngblip"));
    EXPECT_LT(strRtf.size(), 48u * 1024 * 1024);
}

TEST_F(QuarnelDocumentTest, CallsWithoutDocumentOrWithBadArgumentsAnswerZero)
{
    // Every call before an Open answers 0.
    EXPECT_EQ(0, Quarnel_BeginTable(2, kValueWidths));
    EXPECT_EQ(0, Quarnel_SetTableOption(0));
    EXPECT_EQ(0, Quarnel_AddCell("x"));
    EXPECT_EQ(0, Quarnel_EndTable());
    EXPECT_EQ(0, Quarnel_AddParagraph(0, "x"));
    EXPECT_EQ(0, Quarnel_InsertPicture("x.emf", 0, 1.0, 1.0));
    EXPECT_EQ(0, Quarnel_AppendRtf("x"));
    EXPECT_EQ(0, Quarnel_Close(0));
    EXPECT_EQ(0, Quarnel_Open("", 0, 1, 0, kNoLogo)) << "no output file";
    // A null path and a null parameter block.
    EXPECT_EQ(0, Quarnel_Open(nullptr, 0, 1, 0, nullptr));

    const std::string strPath = m_folder.Path("zeilen.rtf");
    // A null parameter block is accepted once a real path is given.
    ASSERT_EQ(1, Quarnel_Open(strPath.c_str(), 0, 1, 0, nullptr));
    // Widths that are negative, zero, not a number, or as large as 200 cm are refused.
    const double kBad[][2] = { { -1.0, 2.0 }, { 2.0, 0.0 }, { NAN, 2.0 }, { 2.0, 200.0 } };
    for (const auto& widths : kBad)
        EXPECT_EQ(0, Quarnel_BeginTable(2, widths));
    std::vector<double> many(64, 0.25);
    // 64 columns are refused, while 63 are taken further down.
    EXPECT_EQ(0, Quarnel_BeginTable(64, many.data()));
    EXPECT_EQ(0, Quarnel_BeginTable(0, kValueWidths));
    EXPECT_EQ(0, Quarnel_BeginTable(2, nullptr));
    // Text of a refused cell never reaches the file.
    EXPECT_EQ(0, Quarnel_AddCell("ohne Tabelle"));
    // Only option 0 is tested as accepted; 2 is refused.
    EXPECT_EQ(0, Quarnel_SetTableOption(2));
    EXPECT_EQ(0, Quarnel_AppendRtf(nullptr));
    // This table gets no cells, and the single \trowd checked below shows that an empty table
    // writes no row.
    EXPECT_EQ(1, Quarnel_BeginTable(63, many.data()));
    const double kThree[3] = { 2.0, 3.0, 4.0 };
    // A new table closes the open one.
    EXPECT_EQ(1, Quarnel_BeginTable(3, kThree)) << "ends the open table";
    EXPECT_EQ(1, Quarnel_AddCell("a"));
    // A null cell counts as an empty cell.
    EXPECT_EQ(1, Quarnel_AddCell(nullptr));
    // A paragraph ends the table, and the three-column row is filled up with an empty third cell.
    EXPECT_EQ(1, Quarnel_AddParagraph(5, "nach der Tabelle"));
    ASSERT_EQ(1, Quarnel_Close(0));
    EXPECT_EQ(0, Quarnel_Close(0)) << "closed already";
    CRichEditProbe probe;
    const std::string strRtf = Load(probe, strPath);
    EXPECT_EQ(1u, CountOf(strRtf, "\\trowd"));
    EXPECT_EQ(3u, CountOf(strRtf, "\\cell\r\n")) << "the row filled up";
    EXPECT_FALSE(Contains(strRtf, "ohne Tabelle"));
    EXPECT_TRUE(Contains(probe.Text(), "nach der Tabelle"));

    // Open succeeds for a folder that does not exist, so the file is made only at Close. Close
    // then fails and leaves no file behind.
    const std::string strNowhere = m_folder.Path("fehlt\\x.rtf");
    ASSERT_EQ(1, Quarnel_Open(strNowhere.c_str(), 0, 1, 0, kNoLogo));
    EXPECT_EQ(0, Quarnel_Close(0));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strNowhere.c_str()));
}

// Called for each API call with the call written out as text and the context given to
// Quarnel_SetTestHook.
void Recorder(const char* pszCall, void* pContext)
{
    static_cast<std::vector<std::string>*>(pContext)->push_back(pszCall);
}

TEST_F(QuarnelDocumentTest, TestHookRecordsEveryCallWithItsArguments)
{
    std::vector<std::string> calls;
    Quarnel_SetTestHook(Recorder, &calls);
    const std::string strPath = m_folder.Path("hook.rtf");
    Quarnel_Open(strPath.c_str(), 0, 1, 0, "nologo\0Titel=Pos\0");
    Quarnel_BeginTable(2, kValueWidths);
    Quarnel_SetTableOption(0);
    Quarnel_AddCell("\\ql Länge");
    Quarnel_EndTable();
    Quarnel_AddParagraph(-2, "\\b Kopf");
    // The picture file does not exist, yet the call is recorded anyway, so the hook records calls
    // whatever their result.
    Quarnel_InsertPicture("temp.bmp", 0, 8.0, 6.5);
    Quarnel_AppendRtf("{\\page}");
    Quarnel_Close(0);
    char buf[260] = "x";
    // A read is recorded with its command and size only, not the buffer's content.
    Quarnel_Settings("gets/Customer1", buf, 255);
    // Unhooked before Reset, so the list ends with the Settings call.
    Quarnel_SetTestHook(nullptr, nullptr);
    Quarnel_Reset();
    // Doubles appear with two decimals (6.0 as "6.00"), and the parameter block appears as a list
    // of its strings.
    const std::vector<std::string> expected = {
        "Open(\"" + strPath + "\", 0, 1, 0, {\"nologo\", \"Titel=Pos\"})",
        "BeginTable(2, 6.00, 10.00)",
        "SetTableOption(0)",
        "AddCell(\"\\ql Länge\")",
        "EndTable()",
        "AddParagraph(-2, \"\\b Kopf\")",
        "InsertPicture(\"temp.bmp\", 0, 8.00, 6.50)",
        "AppendRtf(\"{\\page}\")",
        "Close(0)",
        "Settings(\"gets/Customer1\", 255)",
    };
    EXPECT_EQ(expected, calls);
}

} // namespace
