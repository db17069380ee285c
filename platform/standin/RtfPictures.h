#pragma once

#include <string>

// Pictures of an RTF text ("{\pict ...}") and what a rich-edit control makes of them. Wine's
// control makes a bitmap of the screen's depth for a device-independent bitmap, as large as its
// header says, whatever data follows (a header of 20000 x 20000 pixels of a few hundred bytes
// took it gigabytes and minutes); it draws metafiles as they are and leaves the other kinds out.
// Another control may make a bitmap of every kind: each one counts as such.

// What a pixel of a picture counts at least, whatever its kind. Wine took some 8 bytes a pixel
// for a device-independent bitmap (the bitmap and a copy made while reading it) and time for its
// making that counts for as much again: a bitmap of 6000 x 6000 pixels took it 9 s and 300 MB,
// one of 8000 x 8000 pixels 29 s and 510 MB.
const long long kRtfPictureBytesPerPixel = 16;

enum class ERtfPictureKind
{
    DeviceIndependentBitmap,   // "\dibitmap"
    DeviceDependentBitmap,     // "\wbitmap"
    Png,                       // "\pngblip"
    Jpeg,                      // "\jpegblip"
    EnhancedMetafile,          // "\emfblip"
    WindowsMetafile,           // "\wmetafile"
    Other,                     // "\macpict", "\pmmetafile", none
};

struct SRtfPicture
{
    ERtfPictureKind kind;
    // The largest of the sizes the picture claims, in pixels: its header's (a bitmap's, a PNG's
    // or JPEG's), "\picw" and "\pich" (a bitmap's), and its shown size ("\picwgoal",
    // "\pichgoal" and their scales) at 96 pixels an inch; 0 for a metafile.
    long long nWidthPixels;
    long long nHeightPixels;
    long long nDataBytes;      // its data (hex digits or "\bin" bytes)
    // Of a metafile: the pixels of the bitmaps its records draw, as their headers claim them
    // (Wine took 17 to 23 s and 2 GB playing a record of 20000 x 20000 pixels in a few bytes).
    long long nDrawnPixels;
    long long nGoalWidth;      // twips as shown, 0 when it does not say
    long long nGoalHeight;
    int nEnd;                  // after the "}" of its group (the text's end when it has none)
    // What each of its pixels counts (RtfPictureBytes), by the pixel format its header gives.
    long long nBytesPerPixel = kRtfPictureBytesPerPixel;
    // The work of a JPEG's scans that its decoder may be given, counted as bytes (see
    // SRtfPictureData); 0 for every other picture.
    long long nScanBytes = 0;
};

// The picture whose "\pict" word begins at nPict: what follows it up to the end of its group;
// its data bytes into pData when it is given. A group that names two kinds ("\pngblip" and
// "\jpegblip") is of kind Other and counts as each of the kinds it names.
SRtfPicture ReadRtfPicture(const char* rtf, int nLength, int nPict, std::string* pData = nullptr);

// What a picture's data makes its decoder do, read before any decoder is given it.
struct SRtfPictureData
{
    long long nWidth = 0;    // pixels, as its header gives them
    long long nHeight = 0;
    // The memory its decoding and drawing take for each pixel of its pixel format, at least
    // kRtfPictureBytesPerPixel (measured in the viewer, see RtfPictures.cpp).
    long long nBytesPerPixel = kRtfPictureBytesPerPixel;
    // A JPEG's scans that its decoder reads: a progressive one, or a sequential one whose first
    // scan lacks a component, reads every scan up to its end before it draws a line, and goes
    // over the picture once for each component of each scan; any other reads its first alone.
    int nScans = 0;
    // Their work counted as bytes: each component of each scan at the frame's size, beyond one
    // pass over each component of the frame.
    long long nScanBytes = 0;
};

// A JPEG of more scans than this is not given to its decoder: no encoder writes as many, and
// each makes it go over the whole picture again (a JPEG of 6000 x 6000 pixels and 2,000 scans
// of 14 bytes each kept the viewer busy for more than a minute).
const int kMaxJpegScans = 100;

// What the data of a picture of that kind makes its decoder do, as that decoder reads it: a
// device-independent bitmap's header; a PNG's header chunk, which must follow its signature; a
// JPEG's frame header among the segments before its first scan, each right after the one before
// (a decoder would pass over other bytes or refuse them, and might read another frame), and its
// scans. False when the data does not begin as its kind does or holds no header read so.
bool ReadRtfPictureData(ERtfPictureKind kind, const std::string& data, SRtfPictureData& read);

// The size in pixels a picture's data gives itself as ReadRtfPictureData reads it. False also
// for a JPEG of more than kMaxJpegScans scans: no decoder is given it.
bool RtfPictureDataSize(ERtfPictureKind kind, const std::string& data, long long& nWidth, long long& nHeight);

// The memory a control makes for a picture, as counted against the bounds: a bitmap kind what
// its pixel format takes for each of its pixels (SRtfPicture::nBytesPerPixel), with a JPEG the
// work of its scans (SRtfPicture::nScanBytes); a metafile kRtfPictureBytesPerPixel for each pixel
// of the bitmaps its records draw; every kind its data.
long long RtfPictureBytes(const SRtfPicture& picture);

// The kind in German words for the user ("Bild (PNG)").
const char* RtfPictureKindName(ERtfPictureKind kind);

// Bytes as a picture's data: hexadecimal digits, a line break before every 64 bytes.
std::string RtfPictureHex(const std::string& bytes);
