/*
 * Provides the result document's pictures as enhanced-metafile bytes. LoadFile keeps an EMF, cut
 * to the size its header states; any other file goes to BitmapToEmf, which draws it into a
 * metafile between BeginDrawing and EndDrawing. Both paths run ClearFontRecordTails over the
 * result. Every size read from a file is checked against the bytes held before it is used.
 */
#include "CEmfPicture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Files above 64 MiB, and empty ones, are refused before any buffer is sized for them.
const long kMaxFileSize = 64L * 1024 * 1024;

uint32_t ReadU32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Takes the size by seeking to the end. Returns false when the file cannot be opened, has no
// bytes, exceeds the limit or reads short.
bool ReadWholeFile(const std::string& strPath, std::vector<unsigned char>& bytes)
{
    FILE* pFile = fopen(strPath.c_str(), "rb");
    if (!pFile)
        return false;
    bool bOk = false;
    if (fseek(pFile, 0, SEEK_END) == 0) {
        const long nSize = ftell(pFile);
        if (nSize > 0 && nSize <= kMaxFileSize && fseek(pFile, 0, SEEK_SET) == 0) {
            bytes.resize(static_cast<size_t>(nSize));
            bOk = fread(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
        }
    }
    fclose(pFile);
    return bOk;
}

} // namespace

bool CEmfPicture::IsEmf(const std::vector<unsigned char>& bytes)
{
    // The size field at offset 48 must lie between the minimum header and the bytes held, so
    // LoadFile can cut the buffer to it.
    if (bytes.size() < 88 || ReadU32(bytes.data()) != 1 || ReadU32(bytes.data() + 40) != 0x464D4520)
        return false;
    const uint32_t nBytes = ReadU32(bytes.data() + 48);
    return nBytes >= 88 && nBytes <= bytes.size();
}

void CEmfPicture::ClearFontRecordTails(std::vector<unsigned char>& emf)
{
    // EMR_EXTCREATEFONTINDIRECTW: type and size, the font's handle index, then a LOGFONTW of
    // 92 bytes (its face name of 32 characters at offset 28) and the extended description.
    const size_t nLogFont = 12;
    const size_t nFaceName = nLogFont + 28;
    const size_t nLogFontEnd = nLogFont + 92;
    size_t nAt = 0;
    // Walks the records by their size fields. A size below 8, not a multiple of 4, or reaching
    // past the end stops the walk and leaves the rest untouched.
    while (nAt + 8 <= emf.size()) {
        const uint32_t nType = ReadU32(&emf[nAt]);
        const uint32_t nSize = ReadU32(&emf[nAt + 4]);
        if (nSize < 8 || nSize % 4 != 0 || nSize > emf.size() - nAt)
            return;
        if (nType == EMR_EXTCREATEFONTINDIRECTW && nSize >= nLogFontEnd) {
            unsigned char* pRecord = &emf[nAt];
            // The face name runs in UTF-16 units from offset 40 of the record. For "Arial" the
            // loop stops at the terminator at 50, and everything from there to the record's end is
            // zeroed. A name with no terminator is cleared from 104, the end of the LOGFONTW.
            size_t i = nFaceName;
            while (i + 1 < nLogFontEnd && (pRecord[i] || pRecord[i + 1]))
                i += 2;
            memset(pRecord + i, 0, nSize - i);
        }
        nAt += nSize;
    }
}

bool CEmfPicture::BitmapToEmf(const std::vector<unsigned char>& bmp, std::vector<unsigned char>& emf)
{
    // File header (14 bytes), then the info header; every size read is checked against the file.
    if (bmp.size() < 14 + sizeof(BITMAPINFOHEADER) || bmp[0] != 'B' || bmp[1] != 'M')
        return false;
    const uint32_t nBitsOffset = ReadU32(bmp.data() + 10);
    BITMAPINFOHEADER bih;
    memcpy(&bih, bmp.data() + 14, sizeof(bih));
    if (bih.biSize < sizeof(BITMAPINFOHEADER) || bih.biSize > bmp.size() - 14 || bih.biWidth <= 0 ||
        bih.biWidth > 20000 || bih.biHeight == 0 || bih.biHeight > 20000 || bih.biHeight < -20000 ||
        bih.biPlanes != 1 || (bih.biCompression != BI_RGB && bih.biCompression != BI_BITFIELDS))
        return false;
    if (bih.biBitCount != 1 && bih.biBitCount != 4 && bih.biBitCount != 8 && bih.biBitCount != 16 &&
        bih.biBitCount != 24 && bih.biBitCount != 32)
        return false;
    const long long nHeight = bih.biHeight < 0 ? -static_cast<long long>(bih.biHeight) : bih.biHeight;
    // Rows are padded to 4 bytes: 100 pixels at 24 bits give (2400 + 31) / 32 * 4 = 300 bytes.
    const long long nStride = ((static_cast<long long>(bih.biWidth) * bih.biBitCount + 31) / 32) * 4;
    if (nBitsOffset < 14 + bih.biSize || nBitsOffset > bmp.size() ||
        static_cast<long long>(bmp.size() - nBitsOffset) < nStride * nHeight)
        return false;
    // The colour table lies between the info header and the bits, within the file.
    const BITMAPINFO* pInfo = reinterpret_cast<const BITMAPINFO*>(bmp.data() + 14);
    const size_t nColours = bih.biClrUsed ? bih.biClrUsed : (bih.biBitCount <= 8 ? (1u << bih.biBitCount) : 0);
    // With BI_BITFIELDS and a plain 40-byte info header, three colour masks follow the header
    // before any colour table.
    const size_t nMasks = bih.biCompression == BI_BITFIELDS && bih.biSize == sizeof(BITMAPINFOHEADER) ? 3 : 0;
    if (14 + bih.biSize + (nColours + nMasks) * 4 > nBitsOffset)
        return false;

    // Hundredths of a millimetre at 96 dots per inch.
    const int nWidth = static_cast<int>(bih.biWidth * 2540 / 96);
    const int nHeight01Mm = static_cast<int>(nHeight * 2540 / 96);
    HDC hdc = BeginDrawing(nWidth, nHeight01Mm, 1);
    if (!hdc)
        return false;
    StretchDIBits(hdc, 0, 0, nWidth, nHeight01Mm, 0, 0, bih.biWidth, static_cast<int>(nHeight), bmp.data() + nBitsOffset,
                  pInfo, DIB_RGB_COLORS, SRCCOPY);
    std::vector<unsigned char> bytes = EndDrawing(hdc);
    if (bytes.empty())
        return false;
    emf.swap(bytes);
    return true;
}

HDC CEmfPicture::BeginDrawing(int nWidth, int nHeight, int nUnitsPer01Mm)
{
    RECT frame = { 0, 0, nWidth * nUnitsPer01Mm, nHeight * nUnitsPer01Mm };
    HDC hdc = CreateEnhMetaFileA(NULL, NULL, &frame, NULL);
    if (!hdc)
        return NULL;
    // Logical units to the reference device's pixels.
    const long long nPelsX = GetDeviceCaps(hdc, HORZRES);
    const long long nPelsY = GetDeviceCaps(hdc, VERTRES);
    const long long nMmX = GetDeviceCaps(hdc, HORZSIZE);
    const long long nMmY = GetDeviceCaps(hdc, VERTSIZE);
    // The window spans nWidth x nHeight logical units and the viewport spans the frame in the
    // reference device's pixels. One logical unit therefore covers nUnitsPer01Mm hundredths of a
    // millimetre.
    SetMapMode(hdc, MM_ANISOTROPIC);
    SetWindowExtEx(hdc, nWidth, nHeight, NULL);
    SetViewportExtEx(hdc, static_cast<int>(frame.right * nPelsX / (nMmX * 100)), static_cast<int>(frame.bottom * nPelsY / (nMmY * 100)),
                     NULL);
    return hdc;
}

std::vector<unsigned char> CEmfPicture::EndDrawing(HDC hdc)
{
    std::vector<unsigned char> bytes;
    HENHMETAFILE hEmf = CloseEnhMetaFile(hdc);
    if (!hEmf)
        return bytes;
    // The first call only asks for the size. The second copies the bits into the buffer, and a
    // short copy empties it.
    const UINT nSize = GetEnhMetaFileBits(hEmf, 0, NULL);
    bytes.resize(nSize);
    if (nSize == 0 || GetEnhMetaFileBits(hEmf, nSize, bytes.data()) != nSize)
        bytes.clear();
    DeleteEnhMetaFile(hEmf);
    ClearFontRecordTails(bytes);
    return bytes;
}

bool CEmfPicture::LoadFile(const std::string& strPath, std::vector<unsigned char>& emf)
{
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(strPath, bytes))
        return false;
    if (IsEmf(bytes)) {
        // Bytes after the size the header states are dropped.
        bytes.resize(ReadU32(bytes.data() + 48));
        ClearFontRecordTails(bytes);
        emf.swap(bytes);
        return true;
    }
    // A file that is not an EMF is tried as a bitmap; BitmapToEmf refuses anything that is
    // neither.
    return BitmapToEmf(bytes, emf);
}
