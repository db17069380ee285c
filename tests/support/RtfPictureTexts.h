#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Pictures of every kind as RTF groups, and the other groups Wine's rich-edit control reads and
// does not give back as they were, for the tests of the document editor, of the bounds a
// position reads its text within and of the viewers (and their benchmark).

// "{\pict\dibitmap0 ...}": a 24-bit bitmap of w x h pixels with all its pixels.
std::string RtfDibPicture(int nWidth, int nHeight);
// A device-independent bitmap whose header claims w x h pixels, run-length coded with nothing
// but its end mark: a few hundred bytes.
std::string RtfClaimingDibPicture(int nWidth, int nHeight);
// "{\pict\wbitmap0 ...}": a device-dependent bitmap of w x h pixels, 24 bits each.
std::string RtfDeviceBitmapPicture(int nWidth, int nHeight);
// "{\pict\pngblip ...}", "{\pict\jpegblip ...}": made by Windows' imaging component.
std::string RtfPngPicture(int nWidth, int nHeight);
std::string RtfJpegPicture(int nWidth, int nHeight);
// A PNG or JPEG of 8 x 8 pixels whose header claims w x h.
std::string RtfClaimingPngPicture(int nWidth, int nHeight);
std::string RtfClaimingJpegPicture(int nWidth, int nHeight);
// "{\pict\emfblip ...}", "{\pict\wmetafile8 ...}": a rectangle and a word, 1.7 cm square.
std::string RtfEmfPicture();
std::string RtfWmfPicture();
// "{\pict\emfblip ...}" of a rectangle whose GDI comment holds the bytes given.
std::string RtfEmfPictureWithComment(const std::string& comment);

// "{\pict\wmetafile8 ...}" of 102 bytes whose one record draws a 2 x 2 bitmap of 2 bytes, run-length
// coded (META_STRETCHDIB): Wine's control converts it to an enhanced metafile and ends the
// program, as the bitmap's record there is of a length that is no multiple of 4.
std::string RtfOddBitmapRecordWmfPicture();

// Metafiles whose bitmap record claims nWidth x nHeight pixels run-length coded in a few bytes:
// a Windows and an enhanced one.
std::string RtfWmfClaimingBitmapPicture(int nWidth, int nHeight);
std::string RtfEmfClaimingBitmapPicture(int nWidth, int nHeight);

// A group the control loses and what it is.
struct SRtfLostGroupText
{
    const char* pszName;
    std::string strGroup;
};
// Every picture kind (also as a picture with its copy for older readers, and as a picture's
// properties before its kind), the metafiles Wine cannot convert (a bitmap record of odd length,
// an enhanced metafile's record of odd length, a bitmap record claiming 2000 x 2000 pixels), an
// object, a field, a footnote, a comment, a header, a drawing object and an index entry.
std::vector<SRtfLostGroupText> RtfLostGroupTexts();

// Metafiles that Wine cannot convert or play within bounds: each record that draws a bitmap of
// an odd length (META_STRETCHDIB, META_DIBSTRETCHBLT, META_DIBBITBLT, META_SETDIBTODEV), a record
// whose bitmap claims 20000 x 20000 pixels with the data of a few, an enhanced metafile with a
// record of odd length and one whose bitmap record claims 20000 x 20000 pixels.
std::vector<SRtfLostGroupText> RtfHostileMetafileTexts();

// "{\pict\jpegblip ...}" of a JPEG of 8 bits of grey a pixel, w x h pixels: its left half black,
// its right half white.
std::string RtfGreyJpegPicture(int nWidth, int nHeight);
// "{\pict\dibitmap0 ...}" of a 24-bit bitmap, or with bPng "{\pict\pngblip ...}" of a PNG, of
// w x h pixels of the colours given (row after row from the top, over again when there are
// fewer), shown nGoalTwips wide.
std::string RtfColourPicture(bool bPng, int nWidth, int nHeight, const std::vector<COLORREF>& colours, int nGoalTwips);

// A group built to bring a picture's data to a decoder of another kind than its group names, to
// a decoder of its kind with a size its header hides from a simpler reading, or to Wine's own
// picture code past a viewer's preparation; and what a viewer shows for it: the box of that kind.
struct SRtfHostilePicture
{
    const char* pszName;
    std::string strGroup;
    const char* pszShown;   // "Bild (PNG)"
};
// Data of another kind in a PNG's or a JPEG's group (a BMP and a JPEG and a GIF of 20000 x 20000
// pixels, a BMP of 32768 x 32768 run-length coded that ends Wine's BMP decoder), a JPEG with "FF
// 00" before its frame header, a PNG claiming 60000 x 60000 pixels, a group naming two kinds, a
// picture inside a picture, and a metafile Wine cannot convert after text of its group, after
// "\bin", after a picture whose "\bin" data reaches past its group and after a picture outside
// every group but the document's.
std::vector<SRtfHostilePicture> RtfHostilePictureTexts();
// Those groups, each in a paragraph of its own; and as many PNGs of 1 x 1 pixel, shown as large,
// to measure them against.
std::string RtfHostilePictureParagraphs();
std::string RtfOnePixelPictureParagraphs();
