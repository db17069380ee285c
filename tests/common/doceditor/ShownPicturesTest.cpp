// Pictures as the viewers' preparation draws them anew: only the decoder of the kind a picture's
// group names reads its data, and only with a header read as that decoder reads it; a picture
// that cannot be drawn so is its box, whatever its data claims; the drawn bitmap has the
// picture's own pixels and reads alike in Wine's control and in LibreOffice; many small
// pictures cost no more than as many bitmaps.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CLinuxCommand.h"
#include "CRichEditProbe.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "HeldGroupBoxes.h"
#include "LimitedRun.h"
#include "RtfPictureTexts.h"
#include "RtfPictures.h"
#include "RtfPreparation.h"
#include "ScalingRatio.h"
#include "ShownPictures.h"

namespace
{
std::string Shown(const std::string& strGroups)
{
    const std::string strText = "{\\rtf1\\ansi Vorher\\par " + strGroups + "\\par Nachher\\par}";
    return PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The first picture of a prepared text as a bitmap: its header's size, its size, its depth and
// its pixels where the header's size and its colour table put them.
struct SShownBitmap
{
    unsigned long nHeaderSize = 0;
    int nWidth = 0;
    int nHeight = 0;
    int nBits = 0;
    std::string pixels;   // bottom up

    // The colour of a 24-bit bitmap's pixel, y from the top.
    COLORREF At(int x, int y) const
    {
        const size_t nStride = (static_cast<size_t>(nWidth) * 3 + 3) & ~static_cast<size_t>(3);
        const unsigned char* p =
            reinterpret_cast<const unsigned char*>(pixels.data()) + nStride * static_cast<size_t>(nHeight - 1 - y) + static_cast<size_t>(x) * 3;
        return RGB(p[2], p[1], p[0]);
    }
};

SShownBitmap FirstBitmap(const std::string& strShown)
{
    SShownBitmap bitmap;
    const size_t nPict = strShown.find("\\pict");
    std::string data;
    if (nPict == std::string::npos)
        return bitmap;
    ReadRtfPicture(strShown.c_str(), static_cast<int>(strShown.size()), static_cast<int>(nPict), &data);
    if (data.size() < sizeof(BITMAPINFOHEADER))
        return bitmap;
    BITMAPINFOHEADER header;
    memcpy(&header, data.data(), sizeof header);
    bitmap.nHeaderSize = header.biSize;
    bitmap.nWidth = header.biWidth;
    bitmap.nHeight = header.biHeight;
    bitmap.nBits = header.biBitCount;
    const size_t nPixels = header.biSize + header.biClrUsed * sizeof(RGBQUAD);
    if (nPixels <= data.size())
        bitmap.pixels = data.substr(nPixels);
    return bitmap;
}

bool Near(COLORREF a, COLORREF b, int nSlack = 0)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= nSlack && std::abs(GetGValue(a) - GetGValue(b)) <= nSlack &&
           std::abs(GetBValue(a) - GetBValue(b)) <= nSlack;
}

const std::vector<COLORREF> kFourColours = { RGB(255, 0, 0), RGB(0, 160, 0), RGB(0, 0, 255), RGB(255, 200, 0) };

// The share of a picture's place (the box where it is not white, in 32-bit rows of BGRX, top
// down) whose pixels have the colour of the 2 x 2 picture's quarter they lie in.
double ShareOfQuarters(const std::vector<BYTE>& pixels, int nWidth, int nHeight, int nBytesPerPixel, int nStride)
{
    int nLeft = nWidth, nTop = nHeight, nRight = -1, nBottom = -1;
    auto at = [&](int x, int y) {
        const BYTE* p = &pixels[static_cast<size_t>(y) * nStride + static_cast<size_t>(x) * nBytesPerPixel];
        return nBytesPerPixel == 4 ? RGB(p[2], p[1], p[0]) : RGB(p[0], p[1], p[2]);
    };
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            for (COLORREF c : kFourColours) {
                if (Near(at(x, y), c, 40)) {
                    nLeft = std::min(nLeft, x);
                    nRight = std::max(nRight, x);
                    nTop = std::min(nTop, y);
                    nBottom = std::max(nBottom, y);
                }
            }
        }
    }
    if (nRight < nLeft || nBottom < nTop)
        return 0.0;
    int nRight2 = 0, nAll = 0;
    for (int y = nTop; y <= nBottom; ++y) {
        for (int x = nLeft; x <= nRight; ++x) {
            const int nQuarter = (y - nTop) * 2 / (nBottom - nTop + 1) * 2 + (x - nLeft) * 2 / (nRight - nLeft + 1);
            nRight2 += Near(at(x, y), kFourColours[static_cast<size_t>(nQuarter)], 40) ? 1 : 0;
            ++nAll;
        }
    }
    return static_cast<double>(nRight2) / nAll;
}

// The text of n pictures, each after a line of text.
std::string ManyPictures(const std::string& strPicture, int nPictures)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < nPictures; ++i)
        rtf += "Bild " + std::to_string(i + 1) + " " + strPicture + "\\par\r\n";
    return rtf + "}";
}

// A picture shown at its own size, not at the size the tests' pictures are shown at.
std::string AtOwnSize(std::string strPicture)
{
    const std::string strGoal = "\\picwgoal960\\pichgoal960";
    strPicture.erase(strPicture.find(strGoal), strGoal.size());
    return strPicture;
}

// The size the decoder of the kind reads the picture at: 0 x 0 when it does not read it.
void DecodedSize(const GUID& container, const std::string& data, UINT& nWidth, UINT& nHeight)
{
    nWidth = nHeight = 0;
    IWICImagingFactory* pFactory = nullptr;
    IWICStream* pStream = nullptr;
    IWICBitmapDecoder* pDecoder = nullptr;
    IWICBitmapFrameDecode* pFrame = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&pFactory))) &&
        SUCCEEDED(pFactory->CreateStream(&pStream)) &&
        SUCCEEDED(pStream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.data())), static_cast<DWORD>(data.size()))) &&
        SUCCEEDED(pFactory->CreateDecoder(container, nullptr, &pDecoder)) &&
        SUCCEEDED(pDecoder->Initialize(pStream, WICDecodeMetadataCacheOnDemand)) && SUCCEEDED(pDecoder->GetFrame(0, &pFrame)))
        pFrame->GetSize(&nWidth, &nHeight);
    for (IUnknown* p : { static_cast<IUnknown*>(pFrame), static_cast<IUnknown*>(pDecoder), static_cast<IUnknown*>(pStream),
                         static_cast<IUnknown*>(pFactory) }) {
        if (p != nullptr)
            p->Release();
    }
}

// Whether the prepared text shows the box of a picture of that kind shown 960 x 960 twips.
bool ShowsBox(const std::string& strShown, const char* pszKind)
{
    return strShown.find(RtfHeldGroupBoxPicture(HeldGroupCaption(pszKind).c_str(), 960, 960)) != std::string::npos;
}

bool EndsWith(const std::string& text, const std::string& strEnd)
{
    return text.size() >= strEnd.size() && text.compare(text.size() - strEnd.size(), strEnd.size(), strEnd) == 0;
}

// The text without the groups that begin so.
std::string WithoutGroups(std::string text, const std::string& strStart)
{
    for (size_t at = text.find(strStart); at != std::string::npos; at = text.find(strStart, at)) {
        size_t nEnd = at;
        for (int nDepth = 0; nEnd < text.size(); ++nEnd) {
            if (text[nEnd] == '\\')
                ++nEnd;
            else if (text[nEnd] == '{')
                ++nDepth;
            else if (text[nEnd] == '}' && --nDepth == 0)
                break;
        }
        text.erase(at, nEnd + 1 - at);
    }
    return text;
}

std::string DataOf(const std::string& strPicture)
{
    std::string data;
    ReadRtfPicture(strPicture.c_str(), static_cast<int>(strPicture.size()), 1, &data);
    return data;
}
}

namespace
{
// The hostile pictures, and each that is one picture group with its data as raw bytes after
// "\\binN" instead of hexadecimal digits.
std::vector<SRtfHostilePicture> HostileWithRawBytes()
{
    std::vector<SRtfHostilePicture> all = RtfHostilePictureTexts();
    const size_t nGroups = all.size();
    for (size_t i = 0; i < nGroups; ++i) {
        const std::string& strGroup = all[i].strGroup;
        const size_t nData = strGroup.find("\r\n");
        if (strGroup.compare(0, 6, "{\\pict") != 0 || Count(strGroup, "\\pict") != 1 || nData == std::string::npos)
            continue;
        const std::string data = DataOf(strGroup);
        all.push_back({ all[i].pszName, strGroup.substr(0, nData) + "\\bin" + std::to_string(data.size()) + " " + data + "}",
                        all[i].pszShown });
    }
    return all;
}
}

// Run by HostilePicturesCostTheViewersNoMoreThanPicturesOfOnePixel in a process of its own.
TEST(ShownPicturesTest, DISABLED_HostilePicturesPreparedForTheViewers)
{
    const std::vector<SRtfHostilePicture> all = HostileWithRawBytes();
    ASSERT_LT(RtfHostilePictureTexts().size() + 10, all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const SRtfHostilePicture& hostile = all[i];
        SCOPED_TRACE(std::string(i < RtfHostilePictureTexts().size() ? "" : "after \"\\bin\": ") + hostile.pszName);
        const std::string strShown = Shown(hostile.strGroup);
        EXPECT_TRUE(ShowsBox(strShown, hostile.pszShown)) << strShown.substr(0, 300);
        EXPECT_TRUE(EndsWith(strShown, "\\par Nachher\\par}")) << strShown.substr(strShown.size() - std::min<size_t>(strShown.size(), 100));
        // No picture of the text reaches the control: only the bitmaps drawn for it. It skips the
        // copy for older readers.
        const std::string strRead = WithoutGroups(strShown, "{\\nonshppict");
        EXPECT_EQ(CountRtfPictures(strRead.c_str(), static_cast<int>(strRead.size())), Count(strRead, "{\\pict\\dibitmap0\\picw"));
        for (const char* pszKind : { "\\pngblip", "\\jpegblip", "\\wmetafile", "\\emfblip" })
            EXPECT_EQ(std::string::npos, strRead.find(pszKind)) << pszKind;
    }
}

// Its measure: as many PNGs of 1 x 1 pixel, drawn.
TEST(ShownPicturesTest, DISABLED_PicturesOfOnePixelPreparedForTheViewers)
{
    for (size_t i = 0; i < HostileWithRawBytes().size(); ++i) {
        const std::string strShown = Shown(RtfPngPicture(1, 1));
        EXPECT_FALSE(ShowsBox(strShown, "Bild (PNG)"));
        EXPECT_EQ(1, Count(strShown, "{\\pict\\dibitmap0\\picw64\\pich64"));
    }
}

TEST(ShownPicturesTest, HostilePicturesCostTheViewersNoMoreThanPicturesOfOnePixel)
{
    // A BMP of 32768 x 32768 pixels run-length coded in a PNG's group ended the viewer within a
    // second in Wine's BMP decoder; a JPEG of 20000 x 20000 pixels behind "FF 00", or in a PNG's
    // group, took hundreds of megabytes and seconds.
    const SLimitedRun hostile = RunTestLimited("ShownPicturesTest.DISABLED_HostilePicturesPreparedForTheViewers", kLimitedRunMegabytes, 300);
    const SLimitedRun measure = RunTestLimited("ShownPicturesTest.DISABLED_PicturesOfOnePixelPreparedForTheViewers", kLimitedRunMegabytes, 300);
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    EXPECT_TRUE(CostsNoMoreThan(hostile, measure));
}

TEST(ShownPicturesTest, TheHeaderIsReadAsTheDecoderOfItsKindReadsIt)
{
    // A reader that jumped from segment to segment took "FF 00" for a segment and read a frame
    // header of 8 x 8 pixels inside an application segment; the decoder read the real one.
    const std::string jpeg = DataOf(RtfJpegPicture(24, 16));
    const std::string png = DataOf(RtfPngPicture(24, 16));
    const std::string strSoi = jpeg.substr(0, 2);
    const std::string strRest = jpeg.substr(2);
    const std::string strFakeFrame("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
    const std::string strSecondFrame("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
    const struct
    {
        const char* pszName;
        ERtfPictureKind kind;
        std::string data;
        bool bRead;
    } cases[] = {
        { "JPEG", ERtfPictureKind::Jpeg, jpeg, true },
        { "fill bytes before a marker", ERtfPictureKind::Jpeg, strSoi + "\xFF\xFF" + strRest, true },
        { "a comment holding a frame header", ERtfPictureKind::Jpeg, strSoi + std::string("\xFF\xFE\x00\x0F", 4) + strFakeFrame + strRest, true },
        { "a restart marker between segments", ERtfPictureKind::Jpeg, strSoi + "\xFF\xD0" + strRest, true },
        { "\"FF 00\" and an application segment holding a frame header",
          ERtfPictureKind::Jpeg, strSoi + std::string("\xFF\x00\x00\x06\xFF\xE1\x00\x0F", 8) + strFakeFrame + strRest, false },
        { "a byte between segments", ERtfPictureKind::Jpeg, strSoi + std::string(1, '\0') + strRest, false },
        { "a second frame header", ERtfPictureKind::Jpeg, strSoi + strSecondFrame + strRest, false },
        { "an unknown marker", ERtfPictureKind::Jpeg, strSoi + std::string("\xFF\x02\x00\x02", 4) + strRest, false },
        { "cut short", ERtfPictureKind::Jpeg, jpeg.substr(0, 30), false },
        { "a PNG", ERtfPictureKind::Png, png, true },
        { "a chunk before its header", ERtfPictureKind::Png,
          png.substr(0, 8) + std::string("\x00\x00\x00\x00tEXt\x00\x00\x00\x00", 12) + png.substr(8), false },
        { "a JPEG as a PNG", ERtfPictureKind::Png, jpeg, false },
        { "a PNG as a JPEG", ERtfPictureKind::Jpeg, png, false },
    };
    const HRESULT hrCom = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        long long nWidth = 0, nHeight = 0;
        EXPECT_EQ(c.bRead, RtfPictureDataSize(c.kind, c.data, nWidth, nHeight));
        UINT nDecodedWidth = 0, nDecodedHeight = 0;
        DecodedSize(c.kind == ERtfPictureKind::Png ? GUID_ContainerFormatPng : GUID_ContainerFormatJpeg, c.data, nDecodedWidth, nDecodedHeight);
        if (c.bRead) {
            EXPECT_EQ(24, nWidth);
            EXPECT_EQ(16, nHeight);
            EXPECT_EQ(24u, nDecodedWidth);
            EXPECT_EQ(16u, nDecodedHeight);
        }
        // Drawn when it is read so, else its box.
        const std::string strPicture = std::string("{\\pict\\") + (c.kind == ERtfPictureKind::Png ? "pngblip" : "jpegblip") +
                                       "\\picwgoal960\\pichgoal960 " + RtfPictureHex(c.data) + "}";
        const std::string strShown = Shown(strPicture);
        EXPECT_NE(c.bRead, ShowsBox(strShown, RtfPictureKindName(c.kind)));
    }
    if (SUCCEEDED(hrCom))
        ::CoUninitialize();
}

TEST(ShownPicturesTest, AGreyJpegIsDrawn)
{
    // Wine's imaging component does not convert 8 bits of grey to 24 bits of colour: the JPEG
    // was shown as its box.
    const SShownBitmap bitmap = FirstBitmap(Shown(RtfGreyJpegPicture(16, 16)));
    ASSERT_EQ(64, bitmap.nWidth);
    ASSERT_EQ(64, bitmap.nHeight);
    ASSERT_EQ(24, bitmap.nBits);
    for (int y : { 4, 32, 60 }) {
        EXPECT_TRUE(Near(bitmap.At(8, y), RGB(0, 0, 0), 40)) << y;
        EXPECT_TRUE(Near(bitmap.At(56, y), RGB(255, 255, 255), 40)) << y;
    }
}

TEST(ShownPicturesTest, AnEnlargedBitmapKeepsItsOwnPixelsAsAPngDoes)
{
    // Wine's GDI stretched a small bitmap smeared and shifted (36 % of the pixels right at 2 x 2
    // pixels, 81 % at 8 x 8); the same picture as a PNG came out exact.
    const struct
    {
        int nSide;
        int nGoalTwips;
    } cases[] = { { 2, 120 }, { 2, 960 }, { 8, 960 }, { 3, 120 }, { 5, 1065 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nSide) + " pixels shown " + std::to_string(c.nGoalTwips / 15));
        const SShownBitmap dib = FirstBitmap(Shown(RtfColourPicture(false, c.nSide, c.nSide, kFourColours, c.nGoalTwips)));
        const SShownBitmap png = FirstBitmap(Shown(RtfColourPicture(true, c.nSide, c.nSide, kFourColours, c.nGoalTwips)));
        const int nShown = c.nGoalTwips / 15;
        ASSERT_EQ(nShown, dib.nWidth);
        ASSERT_EQ(nShown, png.nWidth);
        EXPECT_EQ(png.pixels, dib.pixels) << "scaled as the PNG";
        // Every pixel has the colour of one of the picture's, each a block of its own.
        int nOwn = 0;
        for (int y = 0; y < nShown; ++y) {
            for (int x = 0; x < nShown; ++x) {
                const size_t nSource = static_cast<size_t>(y * c.nSide / nShown * c.nSide + x * c.nSide / nShown);
                nOwn += dib.At(x, y) == kFourColours[nSource % kFourColours.size()] ? 1 : 0;
            }
        }
        if (nShown % c.nSide == 0)
            EXPECT_EQ(nShown * nShown, nOwn);
        else
            EXPECT_LE(nShown * nShown * 3 / 4, nOwn);
    }
}

TEST(ShownPicturesTest, TheDrawnBitmapReadsAlikeInWinesControlAndInLibreOffice)
{
    // The bitmap was written with four bytes between its colour table and its pixels, where
    // Wine's control reads them: LibreOffice, reading as the format says, showed it shifted.
    const std::string strText = "{\\rtf1\\ansi " + RtfColourPicture(false, 2, 2, kFourColours, 1920) + "\\par}";
    const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
    const SShownBitmap bitmap = FirstBitmap(strShown);
    EXPECT_EQ(44u, bitmap.nHeaderSize);
    ASSERT_EQ(128u * 3 * 128, bitmap.pixels.size()) << "the pixels right after the header";
    EXPECT_EQ(RGB(255, 0, 0), bitmap.At(0, 0));
    EXPECT_EQ(RGB(255, 200, 0), bitmap.At(127, 127));

    CRichEditProbe control(400, 300);
    ASSERT_TRUE(control.LoadRtf(strShown));
    ::ShowWindow(::GetParent(control.Window()), SW_SHOW);
    ::UpdateWindow(control.Window());
    int nWidth = 0, nHeight = 0;
    std::vector<BYTE> pixels;
    ASSERT_TRUE(CWindowPicture::Capture(control.Window(), nWidth, nHeight, pixels));
    CWindowPicture::SavePng(control.Window(), "shown-picture-wine.png");
    EXPECT_LT(0.95, ShareOfQuarters(pixels, nWidth, nHeight, 4, nWidth * 4)) << "in Wine's control";

    CTestFolder folder;
    folder.WriteFile("bild.rtf", strShown);
    const std::string strFolder = CLinuxCommand::UnixPath(folder.Path());
    int nExitCode = -1;
    std::string strOutput;
    ASSERT_TRUE(CLinuxCommand::Run("cd \"$1\" && soffice -env:UserInstallation=file://$1/profile --headless --convert-to pdf "
                                   "bild.rtf && pdftoppm -r 96 -singlefile bild.pdf bild",
                                   { strFolder }, 120000, nExitCode, strOutput));
    ASSERT_EQ(0, nExitCode) << strOutput;
    const std::string ppm = CTestFolder::ReadFile(folder.Path("bild.ppm"));
    int nPageWidth = 0, nPageHeight = 0, nMax = 0, nRead = 0;
    ASSERT_EQ(3, std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &nPageWidth, &nPageHeight, &nMax, &nRead));
    const std::vector<BYTE> page(ppm.begin() + nRead + 1, ppm.end());
    ASSERT_EQ(static_cast<size_t>(nPageWidth) * nPageHeight * 3, page.size());
    // The page's edges of the picture are smoothed.
    EXPECT_LT(0.95, ShareOfQuarters(page, nPageWidth, nPageHeight, 3, nPageWidth * 3)) << "in LibreOffice";
}

TEST(ShownPicturesTest, ManySmallPngsCostNoMoreThanAsManyBitmaps)
{
    // Each PNG set the imaging component up anew: 5,000 PNGs of 1 x 1 pixel took the viewer 20
    // to 30 s, 20,000 took 89 to 96 s, as many bitmaps 1.5 to 7.7 s.
    const std::string strPng = AtOwnSize(RtfPngPicture(1, 1));
    const std::string strDib = AtOwnSize(RtfDibPicture(1, 1));
    auto prepare = [](const std::string& strPicture) {
        return [strPicture](int nPictures) {
            const std::string strText = ManyPictures(strPicture, nPictures);
            const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
            EXPECT_EQ(nPictures, Count(strShown, "{\\pict\\dibitmap0\\picw1\\pich1"));
        };
    };
    // Thread times, best of three: PNGs against as many bitmaps, 5,000 and 20,000 of each.
    for (int nPictures : { 5000, 20000 }) {
        SCOPED_TRACE(nPictures);
        EXPECT_GT(2.0, CostRatio([&] { prepare(strPng)(nPictures); }, [&] { prepare(strDib)(nPictures); }));
    }
}
