#include "CDocumentPictures.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "ByteOrder.h"
#include "CPictureDecoder.h"
#include "RtfPictures.h"
#include "RtfPreparation.h"
#include "ShownPictures.h"

namespace
{
// Twips per pixel at 96 pixels an inch, per cm, and the longest side a picture is counted at.
const long long kTwipsPerPixel = 15;
const double kTwipsPerCm = 567.0;
const long long kMaxGoalTwips = 1000000000LL;
// The file header of a BMP before its bitmap, and the smallest header of an enhanced metafile.
const size_t kBitmapFileHeader = 14;
const size_t kEmfHeader = 88;

// The kind a file name's extension names; Other for every kind the document does not take.
ERtfPictureKind KindOfExtension(const std::string& strExtension)
{
    std::string strLower;
    for (char c : strExtension)
        strLower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (strLower == ".png")
        return ERtfPictureKind::Png;
    if (strLower == ".jpg" || strLower == ".jpeg" || strLower == ".jpe" || strLower == ".jfif")
        return ERtfPictureKind::Jpeg;
    if (strLower == ".bmp" || strLower == ".dib")
        return ERtfPictureKind::DeviceIndependentBitmap;
    if (strLower == ".emf")
        return ERtfPictureKind::EnhancedMetafile;
    return ERtfPictureKind::Other;
}

// The bitmap of a BMP file as the device-independent bitmap of a picture group: its header and
// colour table (with the masks a header of 40 bytes has after it), then its pixels from where the
// file's header puts them, which may be further on. False when the file does not begin as a BMP
// does or its table reaches past where its pixels begin.
bool BitmapOfFile(const std::string& file, std::string& dib)
{
    const size_t nInfo = kBitmapFileHeader;
    if (file.size() < nInfo + 16 || file[0] != 'B' || file[1] != 'M')
        return false;
    const unsigned long long nPixelsAt = Little32(file, 10);
    const unsigned long long nHeader = Little32(file, nInfo);
    unsigned long long nTable = nHeader;
    if (nHeader == sizeof(BITMAPCOREHEADER)) {
        const unsigned nBits = Little16(file, nInfo + 10);
        nTable += nBits <= 8 ? (1ULL << nBits) * 3 : 0;
    } else if (nHeader >= sizeof(BITMAPINFOHEADER) && file.size() >= nInfo + sizeof(BITMAPINFOHEADER)) {
        const unsigned nBits = Little16(file, nInfo + 14);
        const unsigned long nCompression = Little32(file, nInfo + 16);
        const unsigned long long nUsed = Little32(file, nInfo + 32);
        const unsigned long long nColours = nUsed != 0 ? nUsed : nBits <= 8 ? 1ULL << nBits : 0;
        const bool bMasks = nHeader == sizeof(BITMAPINFOHEADER) && nCompression == BI_BITFIELDS;
        nTable += (bMasks ? 12 : 0) + nColours * 4;
    } else {
        return false;
    }
    if (nInfo + nTable > nPixelsAt || nPixelsAt > file.size())
        return false;
    dib = file.substr(nInfo, static_cast<size_t>(nTable)) + file.substr(static_cast<size_t>(nPixelsAt));
    return true;
}

// The frame of an enhanced metafile in 0.01 mm; false when the data does not begin with its
// header or the frame is empty.
bool MetafileFrame(const std::string& b, long long& nWidth, long long& nHeight)
{
    if (b.size() < kEmfHeader || Little32(b, 0) != EMR_HEADER || Little32(b, 40) != ENHMETA_SIGNATURE)
        return false;
    const auto Signed = [&b](size_t at) { return static_cast<long long>(static_cast<int>(Little32(b, at))); };
    nWidth = Signed(32) - Signed(24);
    nHeight = Signed(36) - Signed(28);
    return nWidth > 0 && nHeight > 0;
}

// The size shown in twips: the one given, or the picture's own (twips) where none is given (0 or
// no length), one side given the other in proportion.
void GoalTwips(double dWidthCm, double dHeightCm, double dOwnWidth, double dOwnHeight, long long& nWidth,
               long long& nHeight)
{
    const bool bWidth = std::isfinite(dWidthCm) && dWidthCm > 0.0;
    const bool bHeight = std::isfinite(dHeightCm) && dHeightCm > 0.0;
    double dWidth = bWidth ? std::min(dWidthCm, 1e7) * kTwipsPerCm : dOwnWidth;
    double dHeight = bHeight ? std::min(dHeightCm, 1e7) * kTwipsPerCm : dOwnHeight;
    if (bWidth && !bHeight)
        dHeight = dOwnHeight * dWidth / dOwnWidth;
    else if (bHeight && !bWidth)
        dWidth = dOwnWidth * dHeight / dOwnHeight;
    const double dMost = static_cast<double>(kMaxGoalTwips);
    nWidth = std::max(std::llround(std::min(dWidth, dMost)), 1LL);
    nHeight = std::max(std::llround(std::min(dHeight, dMost)), 1LL);
}

// The words of a picture group before its data.
std::string GroupHead(const char* pszKind, long long nPicW, long long nPicH, long long nGoalW, long long nGoalH)
{
    return std::string("{\\pict\\") + pszKind + "\\picw" + std::to_string(nPicW) + "\\pich" + std::to_string(nPicH) +
           "\\picwgoal" + std::to_string(nGoalW) + "\\pichgoal" + std::to_string(nGoalH);
}
}

CDocumentPictures::CDocumentPictures() : m_nBytes(0), m_nText(0)
{
}

EDocumentPicture CDocumentPictures::Add(const std::string& bytes, const std::string& strExtension, double dWidthCm,
                                        double dHeightCm, std::string& strRtf)
{
    strRtf.clear();
    const ERtfPictureKind kind = KindOfExtension(strExtension);
    if (kind == ERtfPictureKind::Other)
        return EDocumentPicture::KindNotTaken;
    // Data beyond the bound, whatever pixels its header claims: not read at all.
    if (bytes.size() > kMaxDocumentPictureFileBytes)
        return EDocumentPicture::TooMuchData;

    // The picture's data, the words of its group, its own size in them and in twips.
    std::string bitmap;
    const std::string* pData = &bytes;
    const char* pszKind = nullptr;
    long long nPicW = 0, nPicH = 0;
    double dOwnW = 0.0, dOwnH = 0.0;   // twips
    if (kind == ERtfPictureKind::EnhancedMetafile) {
        if (!MetafileFrame(bytes, nPicW, nPicH))
            return EDocumentPicture::NotOfItsKind;
        pszKind = "emfblip";
        dOwnW = static_cast<double>(nPicW) / 1000.0 * kTwipsPerCm;
        dOwnH = static_cast<double>(nPicH) / 1000.0 * kTwipsPerCm;
    } else {
        if (kind == ERtfPictureKind::DeviceIndependentBitmap) {
            if (!BitmapOfFile(bytes, bitmap))
                return EDocumentPicture::NotOfItsKind;
            pData = &bitmap;
        }
        // Read once: its size, and a JPEG's scans, which no decoder is given beyond kMaxJpegScans.
        SRtfPictureData read;
        if (!ReadRtfPictureData(kind, *pData, read))
            return EDocumentPicture::NotOfItsKind;
        if (read.nScans > kMaxJpegScans)
            return EDocumentPicture::TooManyScans;
        nPicW = read.nWidth;
        nPicH = read.nHeight;
        if (nPicW <= 0 || nPicH <= 0)
            return EDocumentPicture::NotOfItsKind;
        pszKind = kind == ERtfPictureKind::Png ? "pngblip" : kind == ERtfPictureKind::Jpeg ? "jpegblip" : "dibitmap0";
        dOwnW = static_cast<double>(nPicW * kTwipsPerPixel);
        dOwnH = static_cast<double>(nPicH * kTwipsPerPixel);
    }
    long long nGoalW = 0, nGoalH = 0;
    GoalTwips(dWidthCm, dHeightCm, dOwnW, dOwnH, nGoalW, nGoalH);
    const std::string strHead = GroupHead(pszKind, nPicW, nPicH, nGoalW, nGoalH);

    // Counted as a viewer counts the group, read as the viewers read it, before any decoder.
    const std::string strCounted = strHead + "\\bin" + std::to_string(pData->size()) + " " + *pData + "}";
    const SRtfPicture picture = ReadRtfPicture(strCounted.c_str(), static_cast<int>(strCounted.size()), 1);
    const long long nBytes = RtfPictureBytes(picture) + ShownBitmapBytes(nGoalW, nGoalH) + kShownPictureBytes;
    if (nBytes > kMaxShownPictureBytes)
        return EDocumentPicture::TooLarge;
    if (nBytes > kMaxShownPictureBytes - m_nBytes)
        return EDocumentPicture::DocumentFull;

    if (kind == ERtfPictureKind::DeviceIndependentBitmap) {
        // Set up for the one picture: the document holds no state of the imaging component
        // between its calls, nor when it is dropped with the library.
        CPictureDecoder decoder;
        strRtf = RtfShownPicture(picture, bitmap, nGoalW, nGoalH, decoder);
        if (strRtf.empty())
            return EDocumentPicture::NotDrawn;
    } else {
        strRtf = strHead + RtfPictureHex(*pData) + "\r\n}";
    }
    // The group as written: a few pixels may come with data of megabytes (a text chunk, a bitmap
    // of few colours drawn anew at 24 bits a pixel).
    const long long nText = static_cast<long long>(strRtf.size());
    if (nText > kMaxDocumentPictureText || nText > kMaxDocumentPictureText - m_nText) {
        strRtf.clear();
        return nText > kMaxDocumentPictureText ? EDocumentPicture::TooMuchData : EDocumentPicture::DocumentDataFull;
    }
    m_nBytes += nBytes;
    m_nText += nText;
    return EDocumentPicture::Taken;
}
