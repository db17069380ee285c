/*
 * Tests CEmfPicture's conversion and loading, and CDiagramPicture's rendering into RTF. A helper
 * builds a minimal uncompressed 24-bit BMP in memory. One test converts it to EMF, then spoils one
 * header field at a time and checks that BitmapToEmf refuses each copy and leaves its output
 * vector unchanged. LoadFile is tried on a bitmap, a real metafile drawn through GDI, a file with
 * the metafile extension but other contents, and a missing file. The diagram test requires
 * byte-identical output on repeated rendering, and requires CRtfDocument to embed a rendered
 * metafile but not arbitrary bytes.
 */
#include "CEmfPicture.h"
#include "CDiagramPicture.h"
#include "CRtfDocument.h"

#include "CTestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A bitmap file of w x h pixels with 24 bits.
std::string Bitmap(int w, int h)
{
    // BMP rows are padded to a multiple of 4 bytes: for w = 5, (15 + 3) / 4 * 4 gives 16.
    const int nStride = (w * 3 + 3) / 4 * 4;
    // 14 bytes of file header plus the 40-byte info header, then every row filled with one fill
    // byte; for 5 x 3 this is 54 + 16 * 3 = 102 bytes.
    std::string bmp(54 + static_cast<size_t>(nStride) * h, '\x40');
    // memcpy stores values in host order, which on Windows is the little-endian order BMP
    // requires.
    auto U32 = [&](size_t at, unsigned v) { memcpy(&bmp[at], &v, 4); };
    auto U16 = [&](size_t at, unsigned short v) { memcpy(&bmp[at], &v, 2); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    // File size, reserved, pixel offset 54, info header size 40, width, positive height (rows
    // bottom-up), one plane, 24 bits, and no compression.
    U32(2, static_cast<unsigned>(bmp.size()));
    U32(6, 0);
    U32(10, 54);
    U32(14, 40);
    U32(18, static_cast<unsigned>(w));
    U32(22, static_cast<unsigned>(h));
    U16(26, 1);
    U16(28, 24);
    U32(30, 0);
    U32(34, 0);
    // Image size, resolutions and colour counts are left zero, which uncompressed bitmaps allow.
    for (size_t i = 38; i < 54; ++i)
        bmp[i] = 0;
    return bmp;
}

std::vector<unsigned char> Bytes(const std::string& str)
{
    return std::vector<unsigned char>(str.begin(), str.end());
}

} // namespace

TEST(CEmfPictureTest, BitmapsBecomeMetafilesAndBrokenOnesAreRefused)
{
    std::vector<unsigned char> emf;
    ASSERT_TRUE(CEmfPicture::BitmapToEmf(Bytes(Bitmap(5, 3)), emf));
    EXPECT_TRUE(CEmfPicture::IsEmf(emf));

    struct Case { void (*spoil)(std::string&); const char* why; };
    // Each case breaks one field of a valid 5 x 3 file: offsets 10, 14, 18 and 28 hold the pixel
    // offset, header size, width and bit count. Resizing to 60 leaves only 6 of the 48 pixel
    // bytes, and resizing to 20 cuts into the info header.
    const Case kCases[] = {
        { [](std::string& b) { b.resize(60); }, "bits cut off" },
        { [](std::string& b) { b[0] = 'X'; }, "no bitmap signature" },
        { [](std::string& b) { const unsigned v = 0x7fffffff; memcpy(&b[10], &v, 4); }, "bits beyond the file" },
        { [](std::string& b) { const unsigned v = 100000; memcpy(&b[18], &v, 4); }, "huge width" },
        { [](std::string& b) { const unsigned v = 0xffffff00; memcpy(&b[14], &v, 4); }, "header size beyond the file" },
        { [](std::string& b) { b[28] = 7; }, "bit count" },
        { [](std::string& b) { b.resize(20); }, "header cut off" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        std::string bmp = Bitmap(5, 3);
        c.spoil(bmp);
        // The sentinel shows that a refusal leaves the output vector as it was.
        std::vector<unsigned char> sentinel = { 1, 2, 3 };
        EXPECT_FALSE(CEmfPicture::BitmapToEmf(Bytes(bmp), sentinel));
        EXPECT_EQ((std::vector<unsigned char>{ 1, 2, 3 }), sentinel);
    }
}

TEST(CEmfPictureTest, LoadsFilesOfEitherKind)
{
    CTestFolder folder;
    folder.WriteFile("a.bmp", Bitmap(4, 4));
    // Has the metafile extension but not a metafile's contents, so loading it is expected to fail.
    folder.WriteFile("b.emf", "kein Metafile");
    RECT r = { 0, 0, 1000, 1000 };
    // Writes a real enhanced metafile holding one rectangle; GDI takes the reference rectangle in
    // 0.01 mm units.
    HDC hdc = CreateEnhMetaFileA(NULL, folder.Path("c.emf").c_str(), &r, NULL);
    Rectangle(hdc, 1, 1, 20, 20);
    DeleteEnhMetaFile(CloseEnhMetaFile(hdc));
    std::vector<unsigned char> emf;
    EXPECT_TRUE(CEmfPicture::LoadFile(folder.Path("a.bmp"), emf));
    // The same vector is reused, so IsEmf checks the result of the metafile load just before it.
    EXPECT_TRUE(CEmfPicture::LoadFile(folder.Path("c.emf"), emf));
    EXPECT_TRUE(CEmfPicture::IsEmf(emf));
    EXPECT_FALSE(CEmfPicture::LoadFile(folder.Path("b.emf"), emf));
    EXPECT_FALSE(CEmfPicture::LoadFile(folder.Path("fehlt.emf"), emf));
}

TEST(CEmfPictureTest, DiagramsAreDrawnTheSameEveryTime)
{
    CDiagramPicture picture(1.0, 2.5);
    CDiagramPicture::CPanel panel;
    panel.strTitle = "Moment";
    panel.strUnit = "kNm";
    for (int i = 0; i <= 20; ++i) {
        panel.depths.push_back(0.5 * i);
        // resize(1) keeps a single series, so the 21 depths from 0 to 10 pair with 21 sine values.
        panel.series.resize(1);
        panel.series[0].values.push_back(100.0 * std::sin(0.4 * i));
    }
    picture.AddPanel(panel);
    const std::vector<unsigned char> first = picture.Render();
    ASSERT_TRUE(CEmfPicture::IsEmf(first));
    // A second render must give exactly the same bytes.
    EXPECT_EQ(first, picture.Render());
    // A picture built with zeros and no panel renders to an empty vector.
    EXPECT_TRUE(CDiagramPicture(0.0, 0.0).Render().empty()) << "nothing to draw";

    CRtfDocument doc;
    doc.Picture(first, 10.0);
    EXPECT_NE(std::string::npos, doc.Text().find("\\pict\\emfblip\\picw"));
    CRtfDocument none;
    // Bytes that are not a metafile must not produce any \pict group.
    none.Picture({ 1, 2, 3 }, 10.0);
    EXPECT_EQ(std::string::npos, none.Text().find("\\pict")) << "no metafile, no picture";
}
