#pragma once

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

// A group the control loses and what it is.
struct SRtfLostGroupText
{
    const char* pszName;
    std::string strGroup;
};
// Every picture kind (also as a picture with its copy for older readers, and as a picture's
// properties before its kind), an object, a field, a footnote, a comment, a header, a drawing
// object and an index entry.
std::vector<SRtfLostGroupText> RtfLostGroupTexts();
