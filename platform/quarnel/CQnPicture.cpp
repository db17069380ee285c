#include "CQnPicture.h"

#include <CRtfWriter.h>

#include <windows.h>
#include <olectl.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const DWORD kMaxFileSize = 64 * 1024 * 1024;
const size_t kHexPerLine = 128;

bool ReadFileBytes(const char* pszPath, std::vector<BYTE>& bytes)
{
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD dwHigh = 0;
    const DWORD dwSize = GetFileSize(hFile, &dwHigh);
    bool bOk = false;
    if (dwSize != INVALID_FILE_SIZE && dwHigh == 0 && dwSize > 0 && dwSize <= kMaxFileSize) {
        bytes.resize(dwSize);
        DWORD dwRead = 0;
        bOk = ReadFile(hFile, bytes.data(), dwSize, &dwRead, NULL) && dwRead == dwSize;
    }
    CloseHandle(hFile);
    return bOk;
}

bool LooksLikeEmf(const std::vector<BYTE>& bytes)
{
    if (bytes.size() < sizeof(ENHMETAHEADER))
        return false;
    const ENHMETAHEADER* pHeader = reinterpret_cast<const ENHMETAHEADER*>(bytes.data());
    return pHeader->iType == EMR_HEADER && pHeader->dSignature == ENHMETA_SIGNATURE;
}

// A file that starts like a bitmap must hold its two headers and its pixels: the system's picture
// loader reads those headers without looking at the length it is given.
bool IsPlausibleBitmapFile(const std::vector<BYTE>& bytes)
{
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        return true;
    if (bytes.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER))
        return false;
    const BITMAPFILEHEADER* pFile = reinterpret_cast<const BITMAPFILEHEADER*>(bytes.data());
    const BITMAPINFOHEADER* pInfo = reinterpret_cast<const BITMAPINFOHEADER*>(bytes.data() + sizeof(BITMAPFILEHEADER));
    return pInfo->biSize >= sizeof(BITMAPINFOHEADER) && pFile->bfOffBits < bytes.size() &&
           pFile->bfOffBits >= sizeof(BITMAPFILEHEADER) + pInfo->biSize;
}

// A bitmap handle drawn into a new metafile of the given frame (0.01 mm).
HENHMETAFILE BitmapToEmf(HBITMAP hBitmap, LONG nWidthHiMetric, LONG nHeightHiMetric)
{
    BITMAP bm = {};
    if (!GetObjectA(hBitmap, sizeof(bm), &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return NULL;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = bm.bmWidth;
    bmi.bmiHeader.biHeight = bm.bmHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    std::vector<BYTE> bits(static_cast<size_t>(bm.bmWidth) * bm.bmHeight * 4);
    HDC hScreen = GetDC(NULL);
    const int nLines = GetDIBits(hScreen, hBitmap, 0, bm.bmHeight, bits.data(), &bmi, DIB_RGB_COLORS);
    ReleaseDC(NULL, hScreen);
    if (nLines != bm.bmHeight)
        return NULL;
    const RECT frame = { 0, 0, nWidthHiMetric, nHeightHiMetric };
    HDC hEmf = CreateEnhMetaFileA(NULL, NULL, &frame, NULL);
    if (!hEmf)
        return NULL;
    // The frame in pixels of the metafile's reference device.
    const int nDevWidth = MulDiv(nWidthHiMetric, GetDeviceCaps(hEmf, HORZRES), GetDeviceCaps(hEmf, HORZSIZE) * 100);
    const int nDevHeight = MulDiv(nHeightHiMetric, GetDeviceCaps(hEmf, VERTRES), GetDeviceCaps(hEmf, VERTSIZE) * 100);
    StretchDIBits(hEmf, 0, 0, nDevWidth, nDevHeight, 0, 0, bm.bmWidth, bm.bmHeight, bits.data(), &bmi,
                  DIB_RGB_COLORS, SRCCOPY);
    return CloseEnhMetaFile(hEmf);
}

// Any picture OLE can read, as a metafile.
HENHMETAFILE PictureToEmf(const std::vector<BYTE>& bytes)
{
    HGLOBAL hGlobal = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!hGlobal)
        return NULL;
    memcpy(GlobalLock(hGlobal), bytes.data(), bytes.size());
    GlobalUnlock(hGlobal);
    IStream* pStream = NULL;
    if (FAILED(CreateStreamOnHGlobal(hGlobal, TRUE, &pStream))) {
        GlobalFree(hGlobal);
        return NULL;
    }
    IPicture* pPicture = NULL;
    const HRESULT hr = OleLoadPicture(pStream, static_cast<LONG>(bytes.size()), FALSE, IID_IPicture,
                                      reinterpret_cast<void**>(&pPicture));
    pStream->Release();
    if (FAILED(hr) || !pPicture)
        return NULL;
    HENHMETAFILE hEmf = NULL;
    SHORT nType = PICTYPE_NONE;
    OLE_HANDLE hHandle = 0;
    OLE_XSIZE_HIMETRIC nWidth = 0;
    OLE_YSIZE_HIMETRIC nHeight = 0;
    if (SUCCEEDED(pPicture->get_Type(&nType)) && nType == PICTYPE_BITMAP &&
        SUCCEEDED(pPicture->get_Handle(&hHandle)) && SUCCEEDED(pPicture->get_Width(&nWidth)) &&
        SUCCEEDED(pPicture->get_Height(&nHeight)) && nWidth > 0 && nHeight > 0)
        hEmf = BitmapToEmf(reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(hHandle)), nWidth, nHeight);
    pPicture->Release();
    return hEmf;
}

// Size in twips: the requested one, or from the natural size (0.01 mm) where not given.
void GoalSize(double dWidthCm, double dHeightCm, LONG nNaturalWidth, LONG nNaturalHeight, int& nWidth, int& nHeight)
{
    const bool bWidth = std::isfinite(dWidthCm) && dWidthCm > 0.0;
    const bool bHeight = std::isfinite(dHeightCm) && dHeightCm > 0.0;
    const double dNaturalWidth = nNaturalWidth / 1000.0;   // cm
    const double dNaturalHeight = nNaturalHeight / 1000.0;
    double dWidth = dNaturalWidth;
    double dHeight = dNaturalHeight;
    if (bWidth && bHeight) {
        dWidth = dWidthCm;
        dHeight = dHeightCm;
    } else if (bWidth) {
        dWidth = dWidthCm;
        dHeight = dNaturalHeight * dWidthCm / dNaturalWidth;
    } else if (bHeight) {
        dHeight = dHeightCm;
        dWidth = dNaturalWidth * dHeightCm / dNaturalHeight;
    }
    nWidth = CRtfWriter::CmToTwips(dWidth);
    nHeight = CRtfWriter::CmToTwips(dHeight);
}

} // namespace

bool CQnPicture::ToRtf(const char* pszPath, double dWidthCm, double dHeightCm, std::string& strRtf)
{
    std::vector<BYTE> bytes;
    if (!pszPath || !ReadFileBytes(pszPath, bytes))
        return false;
    HENHMETAFILE hEmf = NULL;
    if (LooksLikeEmf(bytes)) {
        hEmf = SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
    } else if (IsPlausibleBitmapFile(bytes)) {
        // Some picture formats are read through COM objects.
        const HRESULT hrCom = CoInitialize(NULL);
        hEmf = PictureToEmf(bytes);
        if (SUCCEEDED(hrCom))
            CoUninitialize();
    }
    if (!hEmf)
        return false;
    ENHMETAHEADER header = {};
    const UINT nSize = GetEnhMetaFileBits(hEmf, 0, NULL);
    std::vector<BYTE> emf(nSize);
    const bool bOk = nSize > 0 && GetEnhMetaFileHeader(hEmf, sizeof(header), &header) &&
                     GetEnhMetaFileBits(hEmf, nSize, emf.data()) == nSize;
    DeleteEnhMetaFile(hEmf);
    const LONG nFrameWidth = header.rclFrame.right - header.rclFrame.left;
    const LONG nFrameHeight = header.rclFrame.bottom - header.rclFrame.top;
    if (!bOk || nFrameWidth <= 0 || nFrameHeight <= 0)
        return false;

    int nGoalWidth = 0;
    int nGoalHeight = 0;
    GoalSize(dWidthCm, dHeightCm, nFrameWidth, nFrameHeight, nGoalWidth, nGoalHeight);
    char buf[160];
    std::snprintf(buf, sizeof(buf), "{\\pict\\emfblip\\picw%ld\\pich%ld\\picwgoal%d\\pichgoal%d\r\n",
                  static_cast<long>(nFrameWidth), static_cast<long>(nFrameHeight), nGoalWidth, nGoalHeight);
    std::string str(buf);
    static const char kHex[] = "0123456789abcdef";
    str.reserve(str.size() + emf.size() * 2 + emf.size() / 64 * 2 + 4);
    for (size_t i = 0; i < emf.size(); ++i) {
        str += kHex[emf[i] >> 4];
        str += kHex[emf[i] & 15];
        if ((i + 1) % (kHexPerLine / 2) == 0 || i + 1 == emf.size())
            str += "\r\n";
    }
    str += "}";
    strRtf.swap(str);
    return true;
}
