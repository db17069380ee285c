// What a picture costs its decoder, as the bound counts it before any decoder is given it: a
// JPEG's scans counted as its decoder meets them, one of more scans than an encoder writes shown
// as its box, the work of the others counted with its pixels; each pixel format by the memory
// its decoding takes. Checked against Windows' imaging component itself.
#include <gtest/gtest.h>

#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "HeldGroupBoxes.h"
#include "LimitedRun.h"
#include "PictureEncodings.h"
#include "RtfPictureTexts.h"
#include "RtfPictures.h"
#include "RtfPreparation.h"
#include "ScalingRatio.h"
#include "ShownPictures.h"

namespace
{
std::string Group(const char* pszKind, const std::string& data, int nWidth, int nHeight)
{
    return std::string("{\\pict\\") + pszKind + "\\picw" + std::to_string(nWidth) + "\\pich" + std::to_string(nHeight) +
           "\\picwgoal960\\pichgoal960" + RtfPictureHex(data) + "}";
}

std::string Text(const std::string& strGroups)
{
    return "{\\rtf1\\ansi Vorher\\par " + strGroups + "\\par Nachher\\par}";
}

std::string Prepared(const std::string& strText)
{
    return PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The boxes the prepared text shows for pictures of that kind shown 960 x 960 twips.
int Boxes(const std::string& strShown, const char* pszKind)
{
    return Count(strShown, RtfHeldGroupBoxPicture(HeldGroupCaption(pszKind).c_str(), 960, 960));
}

// The imaging component's decoder given the data as it is, past every check of ours (it reads
// the whole picture when it is initialised); whether it read a frame.
bool DecodeDirectly(const GUID& container, const std::string& data)
{
    IWICImagingFactory* pFactory = nullptr;
    IWICStream* pStream = nullptr;
    IWICBitmapDecoder* pDecoder = nullptr;
    IWICBitmapFrameDecode* pFrame = nullptr;
    const bool bRead =
        SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&pFactory))) &&
        SUCCEEDED(pFactory->CreateStream(&pStream)) &&
        SUCCEEDED(pStream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.data())), static_cast<DWORD>(data.size()))) &&
        SUCCEEDED(pFactory->CreateDecoder(container, nullptr, &pDecoder)) &&
        SUCCEEDED(pDecoder->Initialize(pStream, WICDecodeMetadataCacheOnDemand)) && SUCCEEDED(pDecoder->GetFrame(0, &pFrame));
    for (IUnknown* p : { static_cast<IUnknown*>(pFrame), static_cast<IUnknown*>(pDecoder), static_cast<IUnknown*>(pStream),
                         static_cast<IUnknown*>(pFactory) }) {
        if (p != nullptr)
            p->Release();
    }
    return bRead;
}

// The imaging component set up for the thread while a test runs.
class CComForTest
{
public:
    CComForTest() : m_hr(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~CComForTest()
    {
        if (SUCCEEDED(m_hr))
            ::CoUninitialize();
    }
    CComForTest(const CComForTest&) = delete;
    CComForTest& operator=(const CComForTest&) = delete;

private:
    HRESULT m_hr;
};

std::string WithoutEnd(const std::string& jpeg)
{
    return jpeg.substr(0, jpeg.size() - 2);
}

const std::string kEnd("\xFF\xD9", 2);
}

TEST(RtfPicturesTest, TheScansOfAJpegAreCountedAsItsDecoderMeetsThem)
{
    // The decoder went over the whole picture once for each scan header, 14 bytes each; a count
    // that stopped where the decoder goes on ("FF 00", a restart, bytes between segments) would
    // let such scans through, one that took every "FF DA" for a scan would refuse pictures the
    // decoder reads at the cost of one.
    const CComForTest com;
    const int nSide = 1000;
    const int nHidden = 400;
    const std::string head = WithoutEnd(JpegOfShape({ nSide, nSide, 3, EJpegCoding::Progressive, 1, false, false }));
    const std::string scan = head.substr(head.size() - 14);
    ASSERT_EQ(std::string("\xFF\xDA\x00\x0C\x03", 5), scan.substr(0, 5));
    auto repeated = [&](const std::string& before) {
        std::string scans;
        for (int i = 0; i < nHidden; ++i)
            scans += before + scan;
        return scans;
    };
    std::string comment = repeated("");
    comment = std::string("\xFF\xFE", 2) + static_cast<char>((comment.size() + 2) >> 8) + static_cast<char>((comment.size() + 2) & 0xFF) + comment;
    // The start of the image, the quantisation table, the frame and the Huffman tables.
    const std::string frame = head.substr(71, 19);
    const std::string tables = head.substr(90, 40);
    ASSERT_EQ(std::string("\xFF\xC2", 2), frame.substr(0, 2));
    ASSERT_EQ(std::string("\xFF\xC4", 2), tables.substr(0, 2));
    const struct
    {
        const char* pszName;
        std::string jpeg;
        int nScans;   // as its decoder reads them
    } cases[] = {
        { "one scan", head + kEnd, 1 },
        { "scans one after another", head + repeated("") + kEnd, 1 + nHidden },
        { "scans after bytes of data", head + repeated("\x12\x34") + kEnd, 1 + nHidden },
        { "scans after \"FF 00\"", head + repeated(std::string("\xFF\x00", 2)) + kEnd, 1 + nHidden },
        { "scans after fill bytes", head + repeated("\xFF\xFF") + kEnd, 1 + nHidden },
        { "scans after restart markers", head + repeated("\xFF\xD3") + kEnd, 1 + nHidden },
        { "scans after tables", head + repeated(tables) + kEnd, 1 + nHidden },
        { "scans after \"TEM\"", head + repeated(std::string("\xFF\x01", 2)) + kEnd, 1 + nHidden },
        { "scans after empty comments", head + repeated(std::string("\xFF\xFE\x00\x02", 4)) + kEnd, 1 + nHidden },
        { "scans in a comment", head + comment + kEnd, 1 },
        { "scans after the end of the image", head + kEnd + repeated("") + kEnd, 1 },
        { "scans after a second frame", head + frame + repeated("") + kEnd, 1 },
        { "100 scans", head + repeated("").substr(0, 99 * scan.size()) + kEnd, 100 },
        { "a sequential picture's scans after one of all components",
          JpegOfShape({ nSide, nSide, 3, EJpegCoding::Baseline, 1 + nHidden, false, false }), 1 },
        { "a sequential picture's scans of one component",
          JpegOfShape({ nSide, nSide, 3, EJpegCoding::Baseline, 1 + nHidden, true, false }), 1 + nHidden },
        { "an arithmetic sequential picture's scans of one component",
          JpegOfShape({ nSide, nSide, 3, EJpegCoding::ArithmeticSequential, 1 + nHidden, true, false }), 1 + nHidden },
    };
    bool bRead = false;
    const std::string& one = cases[0].jpeg;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SRtfPictureData read;
        ASSERT_TRUE(ReadRtfPictureData(ERtfPictureKind::Jpeg, c.jpeg, read));
        EXPECT_EQ(std::min(c.nScans, kMaxJpegScans + 1), read.nScans);
        long long nWidth = 0, nHeight = 0;
        EXPECT_EQ(c.nScans <= kMaxJpegScans, RtfPictureDataSize(ERtfPictureKind::Jpeg, c.jpeg, nWidth, nHeight));
        // What the decoder does with it: the work of one scan, or of many.
        const double dRatio = CostRatio([&] { bRead = DecodeDirectly(GUID_ContainerFormatJpeg, c.jpeg); },
                                        [&] { DecodeDirectly(GUID_ContainerFormatJpeg, one); });
        std::printf("%-60s %4d scans counted, the decoder's work %5.1f times one scan's\n", c.pszName, read.nScans, dRatio);
        // A scan the decoder meets costs it a part of a first scan's work that differs from one
        // machine and load to the next (401 scans 6.5 to 13.6 times one on one busy machine):
        // twice the highest a picture of one scan reaches tells the two apart.
        if (c.nScans == 1) {
            EXPECT_GT(2.0, dRatio);
        } else if (c.nScans > kMaxJpegScans) {
            EXPECT_LT(4.0, dRatio);
        }
        // Shown as the picture where the decoder reads it, else as its box.
        const std::string strShown = Prepared(Text(Group("jpegblip", c.jpeg, nSide, nSide)));
        EXPECT_EQ(c.nScans > kMaxJpegScans || !bRead ? 1 : 0, Boxes(strShown, "Bild (JPEG)"));
    }
}

TEST(RtfPicturesTest, JpegsOfRepeatedScansAreDrawnOrTheBoxAtTheWorkOfOneScan)
{
    // The viewer stayed busy for minutes on a text of 56 KB: a JPEG of 6000 x 6000 pixels whose
    // scan headers, 14 bytes each, repeat with no data between them.
    const CComForTest com;
    const struct
    {
        const char* pszName;
        SJpegShape shape;
        int nPictures;
        bool bDrawn;
    } cases[] = {
        { "6000 x 6000, progressive, 400 scans", { 6000, 6000, 3, EJpegCoding::Progressive, 400, false, false }, 1, false },
        { "6000 x 6000, progressive, 2000 scans", { 6000, 6000, 3, EJpegCoding::Progressive, 2000, false, false }, 1, false },
        { "6000 x 6000, arithmetic, 400 scans", { 6000, 6000, 3, EJpegCoding::ArithmeticProgressive, 400, false, false }, 1, false },
        { "6000 x 6000, arithmetic, 2000 scans", { 6000, 6000, 3, EJpegCoding::ArithmeticProgressive, 2000, false, false }, 1, false },
        { "10 of 1000 x 1000, progressive, 4000 scans", { 1000, 1000, 3, EJpegCoding::Progressive, 4000, false, false }, 10, false },
        { "6000 x 6000, sequential, 500 scans after one of all components",
          { 6000, 6000, 3, EJpegCoding::Baseline, 500, false, false }, 1, true },
        { "6000 x 6000, sequential, 500 scans of one component", { 6000, 6000, 3, EJpegCoding::Baseline, 500, true, false }, 1, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SJpegShape one = c.shape;
        one.nScans = 1;
        std::string strMany, strOne;
        for (int i = 0; i < c.nPictures; ++i) {
            strMany += Group("jpegblip", JpegOfShape(c.shape), c.shape.nWidth, c.shape.nHeight) + "\\par ";
            strOne += Group("jpegblip", JpegOfShape(one), c.shape.nWidth, c.shape.nHeight) + "\\par ";
        }
        strMany = Text(strMany);
        strOne = Text(strOne);
        const std::string strShown = Prepared(strMany);
        EXPECT_EQ(c.bDrawn ? 0 : c.nPictures, Boxes(strShown, "Bild (JPEG)"));
        EXPECT_EQ(0, Boxes(Prepared(strOne), "Bild (JPEG)"));
        EXPECT_EQ(0, Count(strShown, kPictureNotShown));
        const double dRatio = CostRatio([&] { Prepared(strMany); }, [&] { Prepared(strOne); });
        std::printf("%-65s prepared in %.2f times the work of one scan\n", c.pszName, dRatio);
        EXPECT_GT(2.0, dRatio);
    }
}

TEST(RtfPicturesTest, TheScanWorkTheBoundLetsThroughIsOfTheOrderOfItsPixels)
{
    // Each scan counts for its components at the picture's size: a text of the most scans the
    // viewers' bound lets through costs their decoder a few times what the largest picture of
    // one scan it lets through costs, not hundreds of times. Arithmetic coding gives the decoder
    // the most work for the fewest bytes (every block of a scan of 58 bytes holding one
    // coefficient at its end took it 5 ns a pixel): each of its scans counts eight times a
    // Huffman-coded one.
    const CComForTest com;
    auto largest = [](const std::function<std::string(int)>& group) {
        // The largest side whose picture fits the bound, as the viewers' preparation counts it.
        int nLow = 8, nHigh = 16384;
        while (nHigh - nLow > 8) {
            const int nMiddle = (nLow + nHigh) / 2 / 8 * 8;
            const std::string strGroup = group(nMiddle);
            const SRtfPicture picture = ReadRtfPicture(strGroup.c_str(), static_cast<int>(strGroup.size()), 1);
            long long nWidth = 0, nHeight = 0;
            ShownPictureSize(picture, nWidth, nHeight);
            const bool bFits = RtfPictureBytes(picture) + ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes <= kMaxShownPictureBytes;
            (bFits ? nLow : nHigh) = nMiddle;
        }
        return Text(group(nLow));
    };
    auto jpeg = [](EJpegCoding coding, int nScans, bool bData) {
        return [=](int nSide) { return Group("jpegblip", JpegOfShape({ nSide, nSide, 3, coding, nScans, false, bData }), nSide, nSide); };
    };
    const std::string strPlain = largest(jpeg(EJpegCoding::Baseline, 1, true));
    // As many of the hard scans' pictures as the bound takes, as the viewers' preparation adds
    // them up.
    const std::string hard = Group("jpegblip", JpegOfShape({ 1024, 1024, 3, EJpegCoding::ArithmeticProgressive, kMaxJpegScans, false, false, true }), 1024, 1024);
    const SRtfPicture picture = ReadRtfPicture(hard.c_str(), static_cast<int>(hard.size()), 1);
    long long nWidth = 0, nHeight = 0;
    ShownPictureSize(picture, nWidth, nHeight);
    std::string strHard;
    for (long long n = kMaxShownPictureBytes / (RtfPictureBytes(picture) + ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes); n > 0; --n)
        strHard += hard + "\\par ";
    const struct
    {
        const char* pszName;
        std::string strText;
    } cases[] = {
        { "progressive, 100 scans", largest(jpeg(EJpegCoding::Progressive, kMaxJpegScans, false)) },
        { "progressive, 100 scans with data", largest(jpeg(EJpegCoding::Progressive, kMaxJpegScans, true)) },
        { "arithmetic, 100 scans", largest(jpeg(EJpegCoding::ArithmeticProgressive, kMaxJpegScans, false)) },
        { "arithmetic, hard scans", Text(strHard) },
    };
    EXPECT_EQ(0, Boxes(Prepared(strPlain), "Bild (JPEG)"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(0, Boxes(Prepared(c.strText), "Bild (JPEG)"));
        const double dRatio = CostRatio([&] { Prepared(c.strText); }, [&] { Prepared(strPlain); });
        std::printf("%-40s prepared in %.2f times the work of the largest picture of one scan\n", c.pszName, dRatio);
        EXPECT_GT(8.0, dRatio);
    }
}

namespace
{
// The largest picture of each pixel format the viewers' bound lets through.
std::vector<std::string> LargestOfEachFormat()
{
    const struct
    {
        const char* pszKind;
        std::function<std::string(int)> data;   // of a side
    } formats[] = {
        { "pngblip", [](int n) { return PngOfZeros(n, n, 16, 6); } },
        { "pngblip", [](int n) { return PngOfZeros(n, n, 16, 4); } },
        { "pngblip", [](int n) { return PngOfZeros(n, n, 16, 2); } },
        { "pngblip", [](int n) { return PngOfZeros(n, n, 16, 0); } },
        { "pngblip", [](int n) { return PngOfZeros(n, n, 8, 2); } },
        { "pngblip", [](int n) { return PngOfZeros(n, n, 8, 3); } },
        { "jpegblip", [](int n) { return JpegOfShape({ n, n, 3, EJpegCoding::Baseline, 1, false, true }); } },
        { "jpegblip", [](int n) { return JpegOfShape({ n, n, 4, EJpegCoding::Progressive, 1, false, true }); } },
        { "dibitmap0", [](int n) {
              std::string data;
              const std::string strGroup = RtfClaimingDibPicture(n, n);
              ReadRtfPicture(strGroup.c_str(), static_cast<int>(strGroup.size()), 1, &data);
              return data;
          } },
    };
    std::vector<std::string> texts;
    for (const auto& format : formats) {
        int nLow = 8, nHigh = 16384;
        while (nHigh - nLow > 8) {
            const int nMiddle = (nLow + nHigh) / 2 / 8 * 8;
            const std::string strGroup = Group(format.pszKind, format.data(nMiddle), nMiddle, nMiddle);
            const SRtfPicture picture = ReadRtfPicture(strGroup.c_str(), static_cast<int>(strGroup.size()), 1);
            long long nWidth = 0, nHeight = 0;
            ShownPictureSize(picture, nWidth, nHeight);
            const bool bFits = RtfPictureBytes(picture) + ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes <= kMaxShownPictureBytes;
            (bFits ? nLow : nHigh) = nMiddle;
        }
        texts.push_back(Text(Group(format.pszKind, format.data(nLow), nLow, nLow)));
    }
    return texts;
}
}

// Run by TheLargestPicturesTheBoundLetsThroughTakeNoMoreMemoryThanItCounts in a process of its own.
TEST(RtfPicturesTest, DISABLED_LargestPicturesPreparedForTheViewers)
{
    const CComForTest com;
    for (const std::string& strText : LargestOfEachFormat()) {
        const std::string strShown = Prepared(strText);
        EXPECT_EQ(0, Boxes(strShown, "Bild (PNG)") + Boxes(strShown, "Bild (JPEG)") + Boxes(strShown, "Bild (DIB)")) << strText.substr(0, 60);
    }
}

// Its measure: a PNG of 1 x 1 pixel.
TEST(RtfPicturesTest, DISABLED_PictureOfOnePixelPreparedForTheViewers)
{
    const CComForTest com;
    LargestOfEachFormat();
    EXPECT_EQ(0, Boxes(Prepared(Text(Group("pngblip", PngOfZeros(1, 1, 8, 2), 1, 1))), "Bild (PNG)"));
}

TEST(RtfPicturesTest, TheLargestPicturesTheBoundLetsThroughTakeNoMoreMemoryThanItCounts)
{
    // The largest PNG of 16 bits a sample the bound let through (6400 x 6400 pixels) took the
    // viewer 812 MB: 20 bytes a pixel where it counted 16.
    const SLimitedRun largest = RunTestLimited("RtfPicturesTest.DISABLED_LargestPicturesPreparedForTheViewers", kLimitedRunMegabytes, 600);
    const SLimitedRun measure = RunTestLimited("RtfPicturesTest.DISABLED_PictureOfOnePixelPreparedForTheViewers", kLimitedRunMegabytes, 600);
    ASSERT_TRUE(largest.bRan && largest.nExitCode == 0) << largest.strOutput;
    ASSERT_TRUE(measure.bRan && measure.nExitCode == 0) << measure.strOutput;
    const long nMegabytes = (largest.nPeakKilobytes - measure.nPeakKilobytes) / 1024;
    std::printf("The largest pictures took %ld MB more than a picture of 1 x 1 pixel\n", nMegabytes);
    EXPECT_GE(kMaxShownPictureBytes / 1048576, nMegabytes);
}
