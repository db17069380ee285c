/*
 * Captures a window's client area, its whole frame, or the screen where it lies, as top-down rows
 * of 32-bit BGRX pixels. It writes those pixels as BMP or PNG files, or counts them by colour.
 * Capture redraws the window and copies from its own device context. CaptureScreen waits and then
 * copies from the screen, so ShareShownOnScreen can compare both pictures of one window. The PNG
 * writer builds the file by hand: unfiltered RGB rows in stored deflate blocks, an Adler-32 sum,
 * and a CRC on each chunk.
 */
#include "CWindowPicture.h"

#include <commctrl.h>

#include <algorithm>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Big-endian, as PNG stores its lengths, sizes and checksums.
void Put32(std::vector<BYTE>& out, DWORD v)
{
    out.push_back(static_cast<BYTE>(v >> 24));
    out.push_back(static_cast<BYTE>(v >> 16));
    out.push_back(static_cast<BYTE>(v >> 8));
    out.push_back(static_cast<BYTE>(v));
}

DWORD Crc32(const BYTE* data, size_t size, DWORD crc = 0xFFFFFFFFu)
{
    // The lookup table is built on the first call and kept for every later call.
    static DWORD table[256];
    static bool made = false;
    if (!made) {
        for (DWORD n = 0; n < 256; ++n) {
            DWORD c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

void Chunk(std::vector<BYTE>& out, const char* type, const std::vector<BYTE>& data)
{
    // A chunk is its data length, then the 4-byte type, then the data, then a CRC taken over the
    // type and data only.
    Put32(out, static_cast<DWORD>(data.size()));
    std::vector<BYTE> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// A bare file name goes beside the test program, whatever folder the test has made current.
std::string PicturePath(const char* pszPath)
{
    // A path containing a separator or a drive colon is used as given.
    if (std::strpbrk(pszPath, "\\/:") != nullptr)
        return pszPath;
    char szExe[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string strFolder(szExe);
    return strFolder.substr(0, strFolder.rfind('\\') + 1) + pszPath;
}

bool WriteFile(const char* pszPath, const std::vector<BYTE>& bytes)
{
    FILE* f = std::fopen(PicturePath(pszPath).c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Answers false on a short write or on a failed close, which can report a failed flush.
    return std::fclose(f) == 0 && ok;
}

// Copies nWidth x nHeight pixels from (x, y) of hSource into pixels (top-down rows of 32-bit
// BGRX).
bool CopyPixels(HDC hSource, int x, int y, int nWidth, int nHeight, std::vector<BYTE>& pixels)
{
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = nWidth;
    bmi.bmiHeader.biHeight = -nHeight;   // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC hMem = ::CreateCompatibleDC(hSource);
    HBITMAP hBitmap = ::CreateDIBSection(hSource, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (hMem != nullptr && hBitmap != nullptr) {
        HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
        ok = ::BitBlt(hMem, 0, 0, nWidth, nHeight, hSource, x, y, SRCCOPY) != FALSE;
        ::GdiFlush();
        if (ok) {
            const BYTE* p = static_cast<const BYTE*>(bits);
            // Rows of 32-bit pixels need no padding, so the section holds exactly width times
            // height times 4 bytes.
            pixels.assign(p, p + static_cast<size_t>(nWidth) * nHeight * 4);
        }
        ::SelectObject(hMem, hOld);
    }
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMem != nullptr)
        ::DeleteDC(hMem);
    return ok;
}

}  // namespace

bool CWindowPicture::Capture(HWND hWnd, int& nWidth, int& nHeight, std::vector<BYTE>& pixels, bool bFrame)
{
    RECT rc;
    if (!::IsWindow(hWnd) || !(bFrame ? ::GetWindowRect(hWnd, &rc) : ::GetClientRect(hWnd, &rc)))
        return false;
    nWidth = rc.right - rc.left;
    nHeight = rc.bottom - rc.top;
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The client area as drawn, children included, whatever covers it; the frame only when
    // asked for (Wine draws it on its virtual desktop, not under a window manager).
    HDC hWindow = bFrame ? ::GetWindowDC(hWnd) : ::GetDC(hWnd);
    // Each device context has its origin at the area it covers, so the copy starts at (0, 0).
    const bool ok = hWindow != nullptr && CopyPixels(hWindow, 0, 0, nWidth, nHeight, pixels);
    ::ReleaseDC(hWnd, hWindow);
    return ok;
}

bool CWindowPicture::SaveBmp(HWND hWnd, const char* pszPath)
{
    int w = 0;
    int h = 0;
    std::vector<BYTE> pixels;
    if (!Capture(hWnd, w, h, pixels))
        return false;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = w;
    // A negative height marks top-down rows, the order in which Capture delivers them.
    info.biHeight = -h;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    file.bfType = 0x4D42;   // "BM"
    // The pixels follow the two headers directly, 14 plus 40, so 54 bytes into the file.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
    std::vector<BYTE> bytes(reinterpret_cast<BYTE*>(&file), reinterpret_cast<BYTE*>(&file) + sizeof file);
    bytes.insert(bytes.end(), reinterpret_cast<BYTE*>(&info), reinterpret_cast<BYTE*>(&info) + sizeof info);
    bytes.insert(bytes.end(), pixels.begin(), pixels.end());
    return WriteFile(pszPath, bytes);
}

bool CWindowPicture::CaptureScreen(HWND hWnd, int& nWidth, int& nHeight, std::vector<BYTE>& pixels)
{
    RECT rc;
    if (!::IsWindow(hWnd) || !::GetWindowRect(hWnd, &rc))
        return false;
    nWidth = rc.right - rc.left;
    nHeight = rc.bottom - rc.top;
    if (nWidth <= 0 || nHeight <= 0)
        return false;
    // Windows draw into surfaces of their own that Wine hands to the screen while the thread
    // waits: the screen is read after a wait (messages stay queued).
    const DWORD dwStart = ::GetTickCount();
    while (::GetTickCount() - dwStart < 100)
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    HDC hScreen = ::GetDC(nullptr);
    // The screen is read at the window rectangle, frame included, in screen coordinates.
    const bool ok = hScreen != nullptr && CopyPixels(hScreen, rc.left, rc.top, nWidth, nHeight, pixels);
    ::ReleaseDC(nullptr, hScreen);
    return ok;
}

double CWindowPicture::ShareShownOnScreen(HWND hWnd)
{
    int w = 0;
    int h = 0;
    std::vector<BYTE> own;
    if (!Capture(hWnd, w, h, own, true))
        return 0.0;
    int sw = 0;
    int sh = 0;
    std::vector<BYTE> screen;
    // The two pictures must be the same size, or the share is 0.
    if (!CaptureScreen(hWnd, sw, sh, screen) || sw != w || sh != h)
        return 0.0;
    size_t nSame = 0;
    for (size_t i = 0; i + 3 < own.size(); i += 4) {
        // Only the three colour bytes are compared; the fourth byte is ignored. For a 200 x 100
        // window with 15000 matching pixels, the share is 0.75.
        if (own[i] == screen[i] && own[i + 1] == screen[i + 1] && own[i + 2] == screen[i + 2])
            ++nSame;
    }
    return static_cast<double>(nSame) / (static_cast<double>(w) * h);
}

bool CWindowPicture::SaveScreenPng(HWND hWnd, const char* pszPath)
{
    int w = 0;
    int h = 0;
    std::vector<BYTE> pixels;
    return CaptureScreen(hWnd, w, h, pixels) && WritePng(pszPath, w, h, pixels);
}

bool CWindowPicture::SavePng(HWND hWnd, const char* pszPath, bool bFrame)
{
    int w = 0;
    int h = 0;
    std::vector<BYTE> pixels;
    return Capture(hWnd, w, h, pixels, bFrame) && WritePng(pszPath, w, h, pixels);
}

bool CWindowPicture::WritePng(const char* pszPath, int w, int h, const std::vector<BYTE>& pixels)
{
    // Raw scan lines (filter 0, RGB) in stored deflate blocks: no compression library needed.
    std::vector<BYTE> raw;
    raw.reserve(static_cast<size_t>(h) * (1 + 3 * w));
    for (int y = 0; y < h; ++y) {
        // Each row begins with filter type 0, so the bytes that follow are taken as they are.
        raw.push_back(0);
        const BYTE* row = pixels.data() + static_cast<size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            // BGRX in, RGB out: bytes 2, 1 and 0 of each pixel are kept, and the fourth is
            // dropped.
            raw.push_back(row[x * 4 + 2]);
            raw.push_back(row[x * 4 + 1]);
            raw.push_back(row[x * 4 + 0]);
        }
    }
    std::vector<BYTE> z = { 0x78, 0x01 };
    size_t pos = 0;
    // A do loop, so even empty data gives one empty final block.
    do {
        // A stored block holds at most 65535 bytes. A 300 x 300 picture gives 300 x 901 = 270300
        // raw bytes: four full blocks and a last block of 8160.
        const size_t n = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        const bool last = pos + n == raw.size();
        // The block header byte is 1 for the final block and 0 for any other. LEN and then its
        // complement follow, each low byte first.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<BYTE>(n));
        z.push_back(static_cast<BYTE>(n >> 8));
        z.push_back(static_cast<BYTE>(~n));
        z.push_back(static_cast<BYTE>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    DWORD a = 1;
    DWORD b = 0;
    for (BYTE c : raw) {
        // Adler-32 of the uncompressed data, stored big-endian after the blocks as zlib requires.
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<BYTE> png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    std::vector<BYTE> ihdr;
    Put32(ihdr, static_cast<DWORD>(w));
    Put32(ihdr, static_cast<DWORD>(h));
    ihdr.insert(ihdr.end(), { 8, 2, 0, 0, 0 });   // 8 bits, RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return WriteFile(pszPath, png);
}

int CWindowPicture::CountPixels(HWND hWnd, const RECT& rc, const std::function<bool(const BYTE*)>& counts)
{
    int nWidth = 0, nHeight = 0;
    std::vector<BYTE> pixels;
    if (!Capture(hWnd, nWidth, nHeight, pixels))
        return -1;
    int n = 0;
    // The rectangle is clipped to the captured client area, so a rectangle lying wholly outside it
    // counts 0 pixels.
    for (int y = std::max(0L, rc.top); y < std::min<LONG>(nHeight, rc.bottom); ++y) {
        for (int x = std::max(0L, rc.left); x < std::min<LONG>(nWidth, rc.right); ++x)
            n += counts(&pixels[(static_cast<size_t>(y) * nWidth + x) * 4]) ? 1 : 0;
    }
    return n;
}

int CWindowPicture::RedPixels(HWND hWnd, const RECT& rc)
{
    // The bytes are B, G, R: this counts strong red with weak green and weak blue.
    return CountPixels(hWnd, rc, [](const BYTE* p) { return p[2] > 150 && p[1] < 80 && p[0] < 80; });
}

int CWindowPicture::PixelsOfColour(HWND hWnd, const RECT& rc, COLORREF colour)
{
    return CountPixels(hWnd, rc, [colour](const BYTE* p) {
        // The COLORREF components are compared with the matching bytes of the BGRX pixel; only an
        // exact match counts.
        return p[2] == GetRValue(colour) && p[1] == GetGValue(colour) && p[0] == GetBValue(colour);
    });
}

int CWindowPicture::RedPixelsOfTreeItem(HWND hTree, HTREEITEM hItem)
{
    RECT rc = {};
    // TRUE asks for the rectangle of the item's text only, without its indent and image.
    if (!TreeView_GetItemRect(hTree, hItem, &rc, TRUE))
        return -1;
    return RedPixels(hTree, rc);
}
