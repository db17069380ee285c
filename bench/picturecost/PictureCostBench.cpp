// What a picture costs its decoder, for the bound of the pictures a viewer shows:
// - each pixel format (PNGs of every colour type and depth, JPEGs grey, colour and CMYK,
//   sequential and progressive, bitmaps): the viewer's (rtfview.exe, unattended, in a process of
//   its own) peak memory on a text of one such picture, in bytes a pixel, and what the bound
//   counts;
// - JPEGs of many scans: the decoder's processor time for each, against one scan of the same
//   picture, in this process (the imaging component asked directly, past the viewers' checks);
// - the viewer on texts of such JPEGs, and on the largest picture of each shape the bound lets
//   through: its time and peak memory.
// Arguments (optional): "formats", "scans" or "viewer" runs that part alone; a number after it
// is the side of the pictures of the first two (4000 pixels).
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeldGroupBoxes.h"
#include "PictureEncodings.h"
#include "RtfPictures.h"
#include "RtfPreparation.h"
#include "ShownPictures.h"
#include "ViewerRun.h"

namespace
{
// Handed to every RunViewer call, so each viewer run is given the same limits in seconds and
// megabytes.
const double kGuardSeconds = 300.0;
const long kGuardMegabytes = 3500;

// Processor time of the calling thread, kernel plus user, so waiting and other processes do not
// count. Decode runs on this thread. Returns 0 when the times cannot be read.
double ThreadSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0.0;
    auto seconds = [](const FILETIME& t) {
        // FILETIME counts 100 ns ticks in two 32-bit halves: 15000000 ticks give 1.5 s.
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) * 1e-7;
    };
    return seconds(kernel) + seconds(user);
}

// The picture's group, shown 960 twips wide or at its own size.
std::string Group(const char* pszKind, const std::string& data, int nWidth, int nHeight, bool bOwnSize = false)
{
    // \picw and \pich carry the picture's own pixel size.
    std::string strGroup = std::string("{\\pict\\") + pszKind + "\\picw" + std::to_string(nWidth) + "\\pich" + std::to_string(nHeight);
    if (!bOwnSize)
        strGroup += "\\picwgoal960\\pichgoal" + std::to_string(std::max(960LL * nHeight / nWidth, 15LL));
    return strGroup + RtfPictureHex(data) + "}";
}

std::string Text(const std::string& strGroups)
{
    // A minimal RTF text: one Arial font at \fs20 (half-points, so 10 pt), one word and a
    // paragraph, then the groups.
    return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\\f0\\fs20 Bild\\par " + strGroups + "\\par}";
}

int Count(const std::string& text, const std::string& what)
{
    // Counts matches that do not overlap, because the search resumes after each match: "aa" is
    // found twice in "aaaa".
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// The text as the viewer's preparation leaves it: how many of its pictures it draws, how many
// it shows as their box.
std::string Prepared(const std::string& strText)
{
    // The prepared text is what the viewer would draw; it is searched for the boxes that stand in
    // for pictures.
    const std::string strShown = PrepareRtfForViewer(strText.c_str(), static_cast<int>(strText.size()), 0);
    int nPictures = 0, nBoxes = 0;
    // Pictures are counted in the text as given, not in the prepared one.
    for (size_t at = strText.find("{\\pict"); at != std::string::npos; at = strText.find("{\\pict", at + 1)) {
        ++nPictures;
        const SRtfPicture picture = ReadRtfPicture(strText.c_str(), static_cast<int>(strText.size()), static_cast<int>(at + 1));
        long long nWidth = 0, nHeight = 0;
        // Builds the exact box text a picture would be replaced with, from its goal size with at
        // least 1 each way, and looks for that text in the prepared output.
        HeldGroupBoxSize(std::max(picture.nGoalWidth, 1LL), std::max(picture.nGoalHeight, 1LL), nWidth, nHeight);
        const std::string strBox = RtfHeldGroupBoxPicture(HeldGroupCaption(RtfPictureKindName(picture.kind)).c_str(), nWidth, nHeight);
        // The maximum is kept rather than a sum: identical pictures yield identical box text, and
        // Count already finds every copy, so adding would count them more than once.
        nBoxes = std::max(nBoxes, Count(strShown, strBox));
    }
    char szLine[80];
    // Occurrences of that second caption text are added to the box count.
    snprintf(szLine, sizeof szLine, "%d pictures, %d as their box", nPictures, nBoxes + Count(strShown, "Bild zu gro"));
    return szLine;
}

// A device-independent bitmap of w x h pixels of the depth given, run-length coded (4 and 8
// bits) or with all its pixels.
std::string Dib(int nWidth, int nHeight, int nBits)
{
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = static_cast<WORD>(nBits);
    // Run-length coding is used only for 4 and 8 bits and widths over 2000. Its data is then two
    // bytes, so the file stays small while the picture still has w x h pixels.
    const bool bRle = (nBits == 4 || nBits == 8) && nWidth > 2000;
    header.biCompression = !bRle ? BI_RGB : nBits == 8 ? BI_RLE8 : BI_RLE4;
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits is 72 bits, and (72 + 31) / 32
    // * 4 gives 12 bytes.
    const size_t nStride = (static_cast<size_t>(nWidth) * nBits + 31) / 32 * 4;
    const std::string bits = bRle ? std::string("\x00\x01", 2) : std::string(nStride * nHeight, '\x55');
    header.biSizeImage = static_cast<DWORD>(bits.size());
    std::string dib(reinterpret_cast<const char*>(&header), sizeof header);
    // Depths up to 8 bits carry a colour table of 2^bits entries of 4 bytes each: 1024 bytes for 8
    // bits, 8 bytes for 1 bit.
    if (nBits <= 8)
        dib.append(static_cast<size_t>(4) << nBits, '\x40');
    return dib + bits;
}

struct SFormat
{
    std::string strName;
    std::function<std::string(int)> group;   // of a side, shown 960 twips wide
    // Side in pixels of the square picture built for this format.
    int nSide;
};

void Formats(int nSide)
{
    printf("== Pixel formats: the viewer's peak memory on a text of one picture shown 960 twips wide, less its\n"
           "   peak on a picture of 1 x 1 pixel and less the text, in bytes a pixel; and what the bound counts a\n"
           "   pixel, its data included\n");
    std::vector<SFormat> formats;
    const struct
    {
        const char* pszName;
        int nDepth;
        // PNG colour type as the PNG standard numbers it: 0 grey, 2 RGB, 3 palette, 4 grey with
        // alpha, 6 RGBA.
        int nType;
        bool bInterlaced;
    } pngs[] = {
        { "PNG grey 1 bit", 1, 0, false },    { "PNG grey 8 bits", 8, 0, false },     { "PNG grey 16 bits", 16, 0, false },
        { "PNG palette 1 bit", 1, 3, false }, { "PNG palette 8 bits", 8, 3, false }, { "PNG RGB 8 bits", 8, 2, false },
        { "PNG RGB 16 bits", 16, 2, false },  { "PNG grey+alpha 8", 8, 4, false },   { "PNG grey+alpha 16", 16, 4, false },
        { "PNG RGBA 8 bits", 8, 6, false },   { "PNG RGBA 16 bits", 16, 6, false },  { "PNG RGBA 16 interlaced", 16, 6, true },
    };
    for (const auto& png : pngs) {
        formats.push_back({ png.pszName, [png](int n) { return Group("pngblip", PngOfZeros(n, n, png.nDepth, png.nType, png.bInterlaced), n, n); },
                            nSide });
    }
    const struct
    {
        const char* pszName;
        int nComponents;
        EJpegCoding coding;
        bool bOneComponent;
    } jpegs[] = {
        { "JPEG grey", 1, EJpegCoding::Baseline, false },
        { "JPEG colour", 3, EJpegCoding::Baseline, false },
        { "JPEG CMYK", 4, EJpegCoding::Baseline, false },
        { "JPEG grey progressive", 1, EJpegCoding::Progressive, false },
        { "JPEG colour progressive", 3, EJpegCoding::Progressive, false },
        { "JPEG CMYK progressive", 4, EJpegCoding::Progressive, false },
        { "JPEG colour arithmetic", 3, EJpegCoding::ArithmeticSequential, false },
        { "JPEG colour arith. progressive", 3, EJpegCoding::ArithmeticProgressive, false },
        { "JPEG colour, scans of one comp.", 3, EJpegCoding::Baseline, true },
    };
    for (const auto& jpeg : jpegs) {
        formats.push_back({ jpeg.pszName, [jpeg](int n) {
                               // With scans of one component the colour JPEG gets 3 scans instead
                               // of 1. The last field true writes the scans with data.
                               return Group("jpegblip", JpegOfShape({ n, n, jpeg.nComponents, jpeg.coding, jpeg.bOneComponent ? 3 : 1,
                                                                      jpeg.bOneComponent, true }), n, n); },
                            nSide });
    }
    for (int nBits : { 1, 8, 16, 24, 32 }) {
        // Bitmaps deeper than 8 bits get half the side, so a quarter of the pixels.
        formats.push_back({ "bitmap " + std::to_string(nBits) + (nBits == 1 ? " bit" : " bits"), [nBits](int n) { return Group("dibitmap0", Dib(n, n, nBits), n, n); }, nBits > 8 ? nSide / 2 : nSide });
    }
    // The process id in the tag keeps two benches running at once apart.
    const std::string tag = "picturecost" + std::to_string(::GetCurrentProcessId());
    // Peak in megabytes on a 1 x 1 PNG. Every format's peak is measured against this base, so the
    // viewer's own memory drops out.
    const long nMeasure = RunViewer(Text(Group("pngblip", PngOfZeros(1, 1, 8, 2), 1, 1)), tag, kGuardSeconds, kGuardMegabytes).nPeakMegabytes;
    for (const SFormat& format : formats) {
        const std::string strGroup = format.group(format.nSide);
        const std::string strText = Text(strGroup);
        // The peak is read while the viewer runs: the most of three runs.
        SViewerRun run = RunViewer(strText, tag, kGuardSeconds, kGuardMegabytes);
        // Two more runs; the run with the higher peak is kept, with its time and text.
        for (int i = 0; i < 2; ++i) {
            const SViewerRun again = RunViewer(strText, tag, kGuardSeconds, kGuardMegabytes);
            if (again.nPeakMegabytes > run.nPeakMegabytes)
                run = again;
        }
        const double dPixels = static_cast<double>(format.nSide) * format.nSide;
        const SRtfPicture picture = ReadRtfPicture(strGroup.c_str(), static_cast<int>(strGroup.size()), 1);
        // Bytes a pixel are ((peak - base) * 1048576 - text size) / pixels. A peak 180 MB over the
        // base with a 10000000-byte text at 4000 x 4000 gives (188743680 - 10000000) / 16000000 ≈
        // 11.2. The second figure is the bound's byte count over the same pixels.
        printf("%-32s %5.1f bytes a pixel besides its text, counted %4.1f (%d x %d, %s); %s", format.strName.c_str(),
               ((run.nPeakMegabytes - nMeasure) * 1048576.0 - static_cast<double>(strText.size())) / dPixels,
               static_cast<double>(RtfPictureBytes(picture)) / dPixels, format.nSide, format.nSide, Prepared(strText).c_str(),
               ViewerRunText(run).c_str());
        fflush(stdout);
    }
}

// The imaging component's decoding of the picture, as the viewer's preparation asks for it.
bool Decode(const GUID& container, const std::string& data)
{
    IWICImagingFactory* pFactory = nullptr;
    IWICStream* pStream = nullptr;
    IWICBitmapDecoder* pDecoder = nullptr;
    IWICBitmapFrameDecode* pFrame = nullptr;
    UINT nWidth = 0, nHeight = 0;
    // The chain stops at the first failing step. bRead is true only when every step succeeded, up
    // to reading frame 0's size. The const_cast is there because InitializeFromMemory takes a
    // non-const pointer.
    const bool bRead =
        SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                     reinterpret_cast<void**>(&pFactory))) &&
        SUCCEEDED(pFactory->CreateStream(&pStream)) &&
        SUCCEEDED(pStream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(data.data())), static_cast<DWORD>(data.size()))) &&
        SUCCEEDED(pFactory->CreateDecoder(container, nullptr, &pDecoder)) &&
        SUCCEEDED(pDecoder->Initialize(pStream, WICDecodeMetadataCacheOnDemand)) && SUCCEEDED(pDecoder->GetFrame(0, &pFrame)) &&
        SUCCEEDED(pFrame->GetSize(&nWidth, &nHeight));
    // Released in reverse order of creation; interfaces a failed step never made stay null and are
    // skipped.
    for (IUnknown* p : { static_cast<IUnknown*>(pFrame), static_cast<IUnknown*>(pDecoder), static_cast<IUnknown*>(pStream),
                         static_cast<IUnknown*>(pFactory) }) {
        if (p != nullptr)
            p->Release();
    }
    return bRead;
}

// The best of three of the processor time the decoding takes.
double DecodeSeconds(const std::string& data, bool& bRead)
{
    // Keeps the smallest of three times; bRead holds the last attempt's outcome.
    double dBest = 1e30;
    for (int i = 0; i < 3; ++i) {
        const double dStart = ThreadSeconds();
        bRead = Decode(GUID_ContainerFormatJpeg, data);
        dBest = std::min(dBest, ThreadSeconds() - dStart);
    }
    return dBest;
}

const char* CodingName(EJpegCoding coding)
{
    switch (coding) {
    case EJpegCoding::Baseline: return "sequential";
    case EJpegCoding::Progressive: return "progressive";
    case EJpegCoding::ArithmeticSequential: return "arithmetic";
    default: return "arith. progressive";
    }
}

// The components the decoder goes over in the shape's scans, as JpegOfShape writes them.
long long ComponentScans(const SJpegShape& shape)
{
    // Hard scans add one scan beyond one per component. A sequential picture without one-component
    // scans is one scan over all components. A progressive picture goes over every component in
    // each scan.
    const bool bProgressive = shape.coding == EJpegCoding::Progressive || shape.coding == EJpegCoding::ArithmeticProgressive;
    if (shape.bHardScans)
        return shape.nComponents + shape.nScans - 1;
    if (!bProgressive && !shape.bFirstScanOneComponent)
        return shape.nComponents;
    if (bProgressive)
        return static_cast<long long>(shape.nScans) * shape.nComponents;
    // Sequential with one-component scans: every scan at a multiple of nComponents covers one
    // component, and the others cover the rest. Three components and 11 scans: i = 0, 3, 6, 9 give
    // 4, the other 7 give 2 each, so 18.
    long long n = 0;
    for (int i = 0; i < shape.nScans; ++i)
        n += i % shape.nComponents == 0 ? 1 : shape.nComponents - 1;
    return n;
}

void Scans(int nSide)
{
    printf("== JPEGs of many scans: the decoder's processor time in this process, best of three, and its time for\n"
           "   each pixel of each component of the scans beyond one of each component\n");
    const struct
    {
        int nSide;
        int nComponents;
        EJpegCoding coding;
        bool bOneComponent;
        bool bData;
        bool bHard;
    } kinds[] = {
        { nSide, 1, EJpegCoding::Progressive, false, false, false },
        { nSide, 3, EJpegCoding::Progressive, false, false, false },
        { nSide, 1, EJpegCoding::Progressive, false, true, false },
        { nSide, 3, EJpegCoding::Progressive, false, true, false },
        { nSide, 3, EJpegCoding::Baseline, false, true, false },
        { nSide, 3, EJpegCoding::Baseline, true, false, false },
        { nSide, 3, EJpegCoding::Baseline, true, true, false },
        { nSide, 1, EJpegCoding::ArithmeticProgressive, false, false, false },
        { nSide, 3, EJpegCoding::ArithmeticProgressive, false, false, false },
        { nSide, 3, EJpegCoding::ArithmeticSequential, false, false, false },
        { nSide, 3, EJpegCoding::ArithmeticSequential, true, false, false },
        { 1024, 3, EJpegCoding::ArithmeticProgressive, false, false, true },
    };
    for (const auto& kind : kinds) {
        // The shape starts with one scan as the reference time; nScans is then raised to 11 and
        // 101.
        SJpegShape shape = { kind.nSide, kind.nSide, kind.nComponents, kind.coding, 1, kind.bOneComponent, kind.bData, kind.bHard };
        const long long nPixels = static_cast<long long>(kind.nSide) * kind.nSide;
        bool bRead = false;
        const double dOne = DecodeSeconds(JpegOfShape(shape), bRead);
        printf("%d x %d, %-18s %d comp.%s%s: 1 scan %.3f s (%s)\n", kind.nSide, kind.nSide, CodingName(kind.coding), kind.nComponents,
               kind.bOneComponent ? ", scans of one comp." : "",
               kind.bHard ? ", hard scans" : kind.bData ? ", data" : ", empty", dOne, bRead ? "read" : "not read");
        for (int nScans : { 11, 101 }) {
            shape.nScans = nScans;
            const std::string data = JpegOfShape(shape);
            const double dMany = DecodeSeconds(data, bRead);
            // The component passes beyond one per component. Progressive with 3 components and 11
            // scans gives 33 - 3 = 30.
            const long long nBeyond = ComponentScans(shape) - kind.nComponents;
            // The count of its scans before any decoder is given it: what the bound's reading costs.
            double dCount = 1e30;
            for (int i = 0; i < 3; ++i) {
                const double dStart = ThreadSeconds();
                SRtfPictureData read;
                for (int j = 0; j < 10; ++j)
                    ReadRtfPictureData(ERtfPictureKind::Jpeg, data, read);
                dCount = std::min(dCount, (ThreadSeconds() - dStart) / 10);
            }
            // The extra time over one scan per pixel and extra component pass. 4000 x 4000 with 30
            // extra passes, 2.0 s against 0.5 s, gives 1.5e9 / 16000000 / 30 ≈ 3.1 ns. dOne is
            // floored at 1e-9 for the ratio; with nothing beyond the figure prints 0.
            printf("    %4d scans (%8zu bytes): %.3f s, %5.2f times one scan; %.2f ns a pixel and component (%s); counted in %.2f ms\n",
                   nScans, data.size(), dMany, dMany / std::max(dOne, 1e-9),
                   nBeyond > 0 ? (dMany - dOne) * 1e9 / nPixels / static_cast<double>(nBeyond) : 0.0, bRead ? "read" : "not read",
                   dCount * 1000);
        }
        fflush(stdout);
    }
}

void Viewer()
{
    printf("== The viewer on texts of JPEGs of many scans, against one scan of the same picture\n");
    const std::string tag = "picturecost" + std::to_string(::GetCurrentProcessId());
    const struct
    {
        const char* pszName;
        int nSide;
        int nPictures;
        int nComponents;
        EJpegCoding coding;
        int nScans;
        bool bOneComponent;
    } cases[] = {
        { "6000 x 6000, progressive, 1 scan", 6000, 1, 3, EJpegCoding::Progressive, 1, false },
        { "6000 x 6000, progressive, 100 scans", 6000, 1, 3, EJpegCoding::Progressive, 100, false },
        { "6000 x 6000, progressive, 400 scans", 6000, 1, 3, EJpegCoding::Progressive, 400, false },
        { "6000 x 6000, progressive, 2000 scans", 6000, 1, 3, EJpegCoding::Progressive, 2000, false },
        { "6000 x 6000, arith. progressive, 100 scans", 6000, 1, 3, EJpegCoding::ArithmeticProgressive, 100, false },
        { "6000 x 6000, arith. progressive, 400 scans", 6000, 1, 3, EJpegCoding::ArithmeticProgressive, 400, false },
        { "10 x 1000 x 1000, progressive, 1 scan", 1000, 10, 3, EJpegCoding::Progressive, 1, false },
        { "10 x 1000 x 1000, progressive, 4000 scans", 1000, 10, 3, EJpegCoding::Progressive, 4000, false },
        { "6000 x 6000, sequential, 500 scans", 6000, 1, 3, EJpegCoding::Baseline, 500, false },
        { "6000 x 6000, sequential, 500 scans of one comp.", 6000, 1, 3, EJpegCoding::Baseline, 500, true },
    };
    for (const auto& c : cases) {
        // The seventh field is false, so these scans are written without data. The field after it
        // is left to aggregate initialisation, which sets it false.
        const SJpegShape shape = { c.nSide, c.nSide, c.nComponents, c.coding, c.nScans, c.bOneComponent, false };
        std::string strGroups;
        // The same picture is repeated nPictures times, each at its own size and followed by a
        // paragraph mark.
        for (int i = 0; i < c.nPictures; ++i)
            strGroups += Group("jpegblip", JpegOfShape(shape), c.nSide, c.nSide, true) + "\\par ";
        const std::string strText = Text(strGroups);
        const SViewerRun run = RunViewer(strText, tag, kGuardSeconds, kGuardMegabytes);
        printf("%-48s (%7zu bytes; %s): %s", c.pszName, strText.size(), Prepared(strText).c_str(), ViewerRunText(run).c_str());
        fflush(stdout);
    }
    // The pictures of most work the bound lets through, each shown at its own size.
    printf("== The viewer on the largest picture of each shape that the bound lets through\n");
    const struct
    {
        const char* pszName;
        std::function<std::string(int)> group;   // of a side
    } largest[] = {
        { "PNG RGBA 16 bits", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 6), n, n, true); } },
        { "PNG RGBA 16 bits interlaced", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 6, true), n, n, true); } },
        { "PNG grey+alpha 16 bits", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 4), n, n, true); } },
        { "PNG grey 16 bits, transparent", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 0, false, true), n, n, true); } },
        { "PNG RGB 16 bits, transparent", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 2, false, true), n, n, true); } },
        { "PNG RGB 16 bits", [](int n) { return Group("pngblip", PngOfZeros(n, n, 16, 2), n, n, true); } },
        { "PNG RGB 8 bits, transparent", [](int n) { return Group("pngblip", PngOfZeros(n, n, 8, 2, false, true), n, n, true); } },
        { "PNG palette 8 bits, transparent", [](int n) { return Group("pngblip", PngOfZeros(n, n, 8, 3, false, true), n, n, true); } },
        { "PNG grey 8 bits, transparent", [](int n) { return Group("pngblip", PngOfZeros(n, n, 8, 0, false, true), n, n, true); } },
        { "PNG RGB 8 bits", [](int n) { return Group("pngblip", PngOfZeros(n, n, 8, 2), n, n, true); } },
        { "bitmap 32 bits", [](int n) { return Group("dibitmap0", Dib(n, n, 32), n, n, true); } },
        { "bitmap 24 bits", [](int n) { return Group("dibitmap0", Dib(n, n, 24), n, n, true); } },
        { "bitmap 16 bits", [](int n) { return Group("dibitmap0", Dib(n, n, 16), n, n, true); } },
        { "bitmap 8 bits", [](int n) { return Group("dibitmap0", Dib(n, n, 8), n, n, true); } },
        { "JPEG colour, 1 scan", [](int n) {
              return Group("jpegblip", JpegOfShape({ n, n, 3, EJpegCoding::Baseline, 1, false, true }), n, n, true); } },
        { "JPEG progressive, 100 scans of 3 comp.", [](int n) {
              return Group("jpegblip", JpegOfShape({ n, n, 3, EJpegCoding::Progressive, 100, false, false }), n, n, true); } },
        { "JPEG progressive, 100 scans with data", [](int n) {
              return Group("jpegblip", JpegOfShape({ n, n, 3, EJpegCoding::Progressive, 100, false, true }), n, n, true); } },
        { "JPEG arith. progressive, 100 scans", [](int n) {
              return Group("jpegblip", JpegOfShape({ n, n, 3, EJpegCoding::ArithmeticProgressive, 100, false, false }), n, n, true); } },
    };
    for (const auto& shape : largest) {
        // The bound as the viewers' preparation counts a picture shown alone.
        auto fits = [&](int nSide) {
            const std::string strGroup = shape.group(nSide);
            const SRtfPicture picture = ReadRtfPicture(strGroup.c_str(), static_cast<int>(strGroup.size()), 1);
            long long nWidth = 0, nHeight = 0;
            ShownPictureSize(picture, nWidth, nHeight);
            // A picture fits when its data bytes, its shown bitmap's bytes and the fixed amount
            // per shown picture together stay within kMaxShownPictureBytes.
            return RtfPictureBytes(picture) + ShownBitmapBytes(nWidth, nHeight) + kShownPictureBytes <= kMaxShownPictureBytes;
        };
        // Binary search over sides that are multiples of 8: nLow is taken to fit and nHigh not.
        // The first middle is (8 + 16384) / 2 = 8196, rounded down to 8192. The search stops when
        // the two are 8 apart, and nLow is the side used.
        int nLow = 8, nHigh = 16384;
        while (nHigh - nLow > 8) {
            const int nMiddle = (nLow + nHigh) / 2 / 8 * 8;
            (fits(nMiddle) ? nLow : nHigh) = nMiddle;
        }
        const std::string strText = Text(shape.group(nLow));
        const SViewerRun run = RunViewer(strText, tag, kGuardSeconds, kGuardMegabytes);
        printf("%-40s %5d x %5d (%7zu bytes; %s): %s", shape.pszName, nLow, nLow, strText.size(), Prepared(strText).c_str(),
               ViewerRunText(run).c_str());
        fflush(stdout);
    }
    // The scans that give the decoder the most work for their bytes.
    for (int nScans : { 1, 25, 100 }) {
        // The last field true asks for hard scans. A single scan gives the reference for 25 and
        // 100.
        const SJpegShape shape = { 1024, 1024, 3, EJpegCoding::ArithmeticProgressive, nScans, false, false, true };
        const std::string strText = Text(Group("jpegblip", JpegOfShape(shape), 1024, 1024, true));
        const SViewerRun run = RunViewer(strText, tag, kGuardSeconds, kGuardMegabytes);
        bool bRead = false;
        // The same picture decoded in this process, so the decoder's own time can be set beside
        // the viewer's run.
        const double dDecode = DecodeSeconds(JpegOfShape(shape), bRead);
        printf("JPEG arith. 1024 x 1024, %3d hard scans (%5zu bytes; %s): decoded in %.3f s; viewer %s", nScans, strText.size(),
               Prepared(strText).c_str(), dDecode, ViewerRunText(run).c_str());
        fflush(stdout);
    }
}
}

int main(int argc, char** argv)
{
    // The imaging component is created through COM. The call is undone at the end only if it
    // succeeded; S_FALSE counts as success and also needs the matching call.
    const HRESULT hrCom = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::string strPart = argc > 1 ? argv[1] : "";
    // The side defaults to 4000; it is used by formats and scans, while the viewer part has fixed
    // sizes.
    const int nSide = argc > 2 ? atoi(argv[2]) : 4000;
    // No argument runs all three parts; any other word than the three names runs none.
    if (strPart.empty() || strPart == "formats")
        Formats(nSide);
    if (strPart.empty() || strPart == "scans")
        Scans(nSide);
    if (strPart.empty() || strPart == "viewer")
        Viewer();
    if (SUCCEEDED(hrCom))
        ::CoUninitialize();
    return 0;
}
