/*
 * Checks that CEmfPicture turns bitmap bytes into an enhanced metafile and refuses damaged bitmaps
 * without touching its output. It also checks that LoadFile accepts a bitmap or a real metafile on
 * disk and refuses other content or a missing file. A CDiagramPicture must render the same
 * metafile bytes on each call, and CRtfDocument must write a picture group for those bytes and
 * none for bytes that are no metafile.
 */
#include "CEmfPicture.h"
#include "CDiagramPicture.h"
#include "CRtfDocument.h"

#include "CTestFolder.h"
#include "CalcTestSupport.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Copies each character of the string into one byte, so bitmaps built as strings by TestBitmap can
// be passed to the byte-vector interface.
std::vector<unsigned char> Bytes(const std::string& str)
{
    return std::vector<unsigned char>(str.begin(), str.end());
}

} // namespace

TEST(CEmfPictureTest, BitmapsBecomeMetafilesAndBrokenOnesAreRefused)
{
    std::vector<unsigned char> emf;
    ASSERT_TRUE(CEmfPicture::BitmapToEmf(Bytes(TestBitmap(5, 3)), emf));
    EXPECT_TRUE(CEmfPicture::IsEmf(emf));

    // Each case damages one field or the length of a valid 5 by 3 bitmap; the why text names what
    // the written offset or cut breaks, and SCOPED_TRACE shows it when that case fails.
    struct Case { void (*spoil)(std::string&); const char* why; };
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
        std::string bmp = TestBitmap(5, 3);
        c.spoil(bmp);
        // Filled before the call so that a refusal is seen to leave the caller's vector exactly as
        // it was, neither cleared nor partly written.
        std::vector<unsigned char> sentinel = { 1, 2, 3 };
        EXPECT_FALSE(CEmfPicture::BitmapToEmf(Bytes(bmp), sentinel));
        EXPECT_EQ((std::vector<unsigned char>{ 1, 2, 3 }), sentinel);
    }
}

TEST(CEmfPictureTest, LoadsFilesOfEitherKind)
{
    CTestFolder folder;
    folder.WriteFile("a.bmp", TestBitmap(4, 4));
    // Text stored under a metafile name: the refusal expected below shows that LoadFile judges the
    // content, not the extension.
    folder.WriteFile("b.emf", "kein Metafile");
    RECT r = { 0, 0, 1000, 1000 };
    // Writes a small metafile to disk through GDI; CloseEnhMetaFile finishes the file and
    // DeleteEnhMetaFile releases the handle before LoadFile reads it.
    HDC hdc = CreateEnhMetaFileA(NULL, folder.Path("c.emf").c_str(), &r, NULL);
    Rectangle(hdc, 1, 1, 20, 20);
    DeleteEnhMetaFile(CloseEnhMetaFile(hdc));
    std::vector<unsigned char> emf;
    EXPECT_TRUE(CEmfPicture::LoadFile(folder.Path("a.bmp"), emf));
    // The same vector is reused; after the metafile load it must hold metafile bytes.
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
    // 21 depths from 0 to 10 in steps of 0.5, with one series of sine values between -100 and 100;
    // resize(1) only creates the series on the first pass.
    for (int i = 0; i <= 20; ++i) {
        panel.depths.push_back(0.5 * i);
        panel.series.resize(1);
        panel.series[0].values.push_back(100.0 * std::sin(0.4 * i));
    }
    picture.AddPanel(panel);
    const std::vector<unsigned char> first = picture.Render();
    ASSERT_TRUE(CEmfPicture::IsEmf(first));
    // A second Render of the unchanged picture must give the same bytes as the first.
    EXPECT_EQ(first, picture.Render());
    EXPECT_TRUE(CDiagramPicture(0.0, 0.0).Render().empty()) << "nothing to draw";

    CRtfDocument doc;
    doc.Picture(first, 10.0);
    EXPECT_NE(std::string::npos, doc.Text().find("\\pict\\emfblip\\picw"));
    CRtfDocument none;
    // Three bytes that are no metafile: Picture must write no picture group for them.
    none.Picture({ 1, 2, 3 }, 10.0);
    EXPECT_EQ(std::string::npos, none.Text().find("\\pict")) << "no metafile, no picture";
}
