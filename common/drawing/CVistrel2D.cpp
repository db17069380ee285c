/*
 * Wraps the 2D graph control as an MFC window: each member makes one late-bound automation call
 * through InvokeHelper, naming the method by a fixed dispatch id and its arguments by a static
 * string of VTS_ codes. InvokeHelper reads the variable arguments in the order and types that
 * string gives, so each call's argument list must match its string exactly, code for code. Every
 * call is invoked as DISPATCH_METHOD, setters included. Calls with a result name its VT type and
 * pass a local to receive it; the rest pass VT_EMPTY and a null result pointer.
 */
#include "CVistrel2D.h"

#include <olectl.h>

#include "afxdisp.h"

// Pairs with DECLARE_DYNCREATE in the header, letting MFC construct the wrapper through its
// CRuntimeClass with the default constructor.
IMPLEMENT_DYNCREATE(CVistrel2D, CWnd)

BOOL CVistrel2D::Create(LPCSTR, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext*)
{
    // The window class is always "Vistrel2D"; the class name and creation context passed in are
    // dropped, and the extended style is fixed at 0, so a caller cannot add extended styles here.
    return CreateEx(0, "Vistrel2D", lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CVistrel2D::GetClientRect(LPRECT lpRect) const
{
    // CWnd::GetClientRect is not virtual, so this version runs only when the call is made through
    // a CVistrel2D; through a CWnd pointer, CWnd's own version runs instead.
    COleControlSite::GetClientRect(this, lpRect);
}

void CVistrel2D::Clear()
{
    // No arguments: a null parameter string, and VT_EMPTY with a null pointer for the missing
    // result.
    InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CVistrel2D::SetAutoExtent(BOOL bOn)
{
    // VTS_BOOL takes a BOOL, and MFC sends any nonzero value as VARIANT_TRUE.
    static const BYTE params[] = VTS_BOOL;
    InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, params, bOn);
}

void CVistrel2D::DrawLine(double x1, double y1, double x2, double y2)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    // Four doubles matching the four VTS_R8 codes in order: first x1, y1, then x2, y2.
    InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2);
}

void CVistrel2D::Reserved4(const VARIANT& a, const VARIANT& b)
{
    static const BYTE params[] = VTS_VARIANT VTS_VARIANT;
    // VTS_VARIANT expects a pointer to a VARIANT, so the addresses of the references are passed
    // rather than the variants themselves.
    InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params, &a, &b);
}

void CVistrel2D::DrawPolygon(long nCount, const double* xs, const double* ys)
{
    static const BYTE params[] = VTS_I4 VTS_PR8 VTS_PR8;
    // Each VTS_PR8 sends its pointer as a by-reference double (VT_R8 | VT_BYREF), here the first
    // element of each array; nCount goes as a 32-bit VTS_I4.
    InvokeHelper(5, DISPATCH_METHOD, VT_EMPTY, nullptr, params, nCount, xs, ys);
}

void CVistrel2D::DrawRectangle(double x1, double y1, double x2, double y2)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2);
}

void CVistrel2D::DrawText(double x, double y, double angle, double height, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR;
    // The text goes as VTS_BSTR, and MFC builds a BSTR from the narrow string for the call.
    InvokeHelper(7, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, angle, height, lpszText);
}

void CVistrel2D::Reserved8(double a, double b, double c, short d, LPCSTR e)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_I2 VTS_BSTR;
    // A short reaches the variable arguments promoted to int; the VTS_I2 code makes MFC read an
    // int and narrow it to 16 bits.
    InvokeHelper(8, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e);
}

void CVistrel2D::DrawTextLine(double x1, double y1, double x2, double y2, double angle, double height, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR;
    // Seven codes, seven arguments: the six doubles first and the text last, as the string lists
    // them.
    InvokeHelper(9, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2, angle, height, lpszText);
}

void CVistrel2D::Reserved10(double a, double b, double c, double d, double e, short f, LPCSTR g)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_I2 VTS_BSTR;
    InvokeHelper(10, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g);
}

void CVistrel2D::DrawDimension(double x1, double y1, double x2, double y2, double offset, double offset2, double refHeight, double textHeight, LPCSTR lpszText, short nKind, BOOL bFlag, short nFlags)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR VTS_I2 VTS_BOOL VTS_I2;
    // Twelve arguments: nKind and nFlags are shorts sent as VTS_I2, and bFlag is a BOOL sent as
    // VTS_BOOL, each in the slot its code holds in the string.
    InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2, offset, offset2, refHeight, textHeight, lpszText, nKind, bFlag, nFlags);
}

void CVistrel2D::Reserved12(double a, double b, double c, double d, double e, double f, short g, double h, LPCSTR i, short j, BOOL k, short l)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_I2 VTS_R8 VTS_BSTR VTS_I2 VTS_BOOL VTS_I2;
    InvokeHelper(12, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g, h, i, j, k, l);
}

void CVistrel2D::Reserved13(double a, double b, double c, double d, double e, double f, double g, double h, LPCSTR i, short j, short k)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR VTS_I2 VTS_I2;
    InvokeHelper(13, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g, h, i, j, k);
}

void CVistrel2D::Reserved14(double a, double b, double c, double d, double e, double f, short g, double h, LPCSTR i, short j, short k)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_I2 VTS_R8 VTS_BSTR VTS_I2 VTS_I2;
    InvokeHelper(14, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g, h, i, j, k);
}

void CVistrel2D::Refresh()
{
    // Same call shape as Clear; only the dispatch id differs.
    InvokeHelper(15, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CVistrel2D::SetWindowRect(short x, short y, short cx, short cy)
{
    static const BYTE params[] = VTS_I2 VTS_I2 VTS_I2 VTS_I2;
    // The pixel values go as 16-bit shorts (VTS_I2), each promoted to int on the way through the
    // variable arguments.
    InvokeHelper(16, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, cx, cy);
}

void CVistrel2D::EnableSelection(BOOL bOn)
{
    static const BYTE params[] = VTS_BOOL;
    InvokeHelper(17, DISPATCH_METHOD, VT_EMPTY, nullptr, params, bOn);
}

void CVistrel2D::Reserved18(long a, double b, double c)
{
    static const BYTE params[] = VTS_I4 VTS_R8 VTS_R8;
    InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c);
}

void CVistrel2D::Reserved19(long a, long b, double c, double d, double e, double f)
{
    static const BYTE params[] = VTS_I4 VTS_I4 VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    InvokeHelper(19, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::Reserved20(long a, long b, double c, double d, short e, short f)
{
    static const BYTE params[] = VTS_I4 VTS_I4 VTS_R8 VTS_R8 VTS_I2 VTS_I2;
    InvokeHelper(20, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::SetObjectTag(long nId, long nKind)
{
    static const BYTE params[] = VTS_I4 VTS_I4;
    // Both values go as 32-bit longs (VTS_I4), in the order id, then kind.
    InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, nId, nKind);
}

void CVistrel2D::DrawArrowText(float x, float y, float hx, float hy, float reach, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_BSTR;
    // VTS_R4 floats reach InvokeHelper promoted to double through the variable arguments; MFC
    // reads a double and narrows it back to float, so the control gets single precision.
    InvokeHelper(22, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, hx, hy, reach, lpszText);
}

void CVistrel2D::DrawLoadBand(float x1, float y1, float x2, float y2, float dx, float dy, float len1, float len2, LPCSTR lpszText1, LPCSTR lpszText2)
{
    static const BYTE params[] = VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_R4 VTS_BSTR VTS_BSTR;
    // Eight floats as VTS_R4, each narrowed back from double, and two texts, each built into its
    // own BSTR.
    InvokeHelper(23, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2, dx, dy, len1, len2, lpszText1, lpszText2);
}

void CVistrel2D::DrawArc(double cx, double cy, double startX, double startY, double endX, double endY)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    // Six doubles in the order centre, start point, end point.
    InvokeHelper(24, DISPATCH_METHOD, VT_EMPTY, nullptr, params, cx, cy, startX, startY, endX, endY);
}

void CVistrel2D::Reserved25(double a, double b, short c)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_I2;
    InvokeHelper(25, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c);
}

void CVistrel2D::Reserved26(BOOL a)
{
    static const BYTE params[] = VTS_BOOL;
    InvokeHelper(26, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::Reserved27(long a)
{
    static const BYTE params[] = VTS_I4;
    InvokeHelper(27, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::Reserved28(long a)
{
    static const BYTE params[] = VTS_I4;
    InvokeHelper(28, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::DrawMarker(double x, double y, double size)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8;
    // Three doubles: the position first, the size last.
    InvokeHelper(29, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, size);
}

void CVistrel2D::SetTitle(LPCSTR lpszText, short nPosition, short nSize)
{
    static const BYTE params[] = VTS_BSTR VTS_I2 VTS_I2;
    // The text comes first as a BSTR, followed by the two shorts as VTS_I2.
    InvokeHelper(30, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszText, nPosition, nSize);
}

double CVistrel2D::GetTextWidth(double height, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_R8 VTS_BSTR;
    double result = 0;
    // VT_R8 tells InvokeHelper to write the control's answer as a double into result, which starts
    // at 0.
    InvokeHelper(31, DISPATCH_METHOD, VT_R8, &result, params, height, lpszText);
    return result;
}

double CVistrel2D::Reserved32(short a, LPCSTR b)
{
    static const BYTE params[] = VTS_I2 VTS_BSTR;
    double result = 0;
    InvokeHelper(32, DISPATCH_METHOD, VT_R8, &result, params, a, b);
    return result;
}

double CVistrel2D::Reserved33(short a, LPCSTR b)
{
    static const BYTE params[] = VTS_I2 VTS_BSTR;
    double result = 0;
    InvokeHelper(33, DISPATCH_METHOD, VT_R8, &result, params, a, b);
    return result;
}

void CVistrel2D::ZoomWindow(double x1, double y1, double x2, double y2)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    // Four doubles for the two corners, in the same order as DrawRectangle's.
    InvokeHelper(34, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x1, y1, x2, y2);
}

void CVistrel2D::SetPen(long colour, long lineStyle, long fillStyle, BOOL bFlag)
{
    static const BYTE params[] = VTS_I4 VTS_I4 VTS_I4 VTS_BOOL;
    // The colour and both styles go as 32-bit VTS_I4 values, and bFlag as VTS_BOOL.
    InvokeHelper(35, DISPATCH_METHOD, VT_EMPTY, nullptr, params, colour, lineStyle, fillStyle, bFlag);
}

void CVistrel2D::Reserved36(double a, double b, double c, double d, long e, long f)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_I4 VTS_I4;
    InvokeHelper(36, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::SetObjectColor(long nId, long colour, long lineStyle, long fillStyle)
{
    static const BYTE params[] = VTS_I4 VTS_I4 VTS_I4 VTS_I4;
    // Four longs in the order id, colour, line style, fill style, matching the four VTS_I4 codes.
    InvokeHelper(37, DISPATCH_METHOD, VT_EMPTY, nullptr, params, nId, colour, lineStyle, fillStyle);
}

void CVistrel2D::SaveAsEmf(LPCSTR lpszFile)
{
    static const BYTE params[] = VTS_BSTR;
    // The file name goes as VTS_BSTR, like every text argument in this class.
    InvokeHelper(38, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszFile);
}

void CVistrel2D::Reserved39(double a, double b, double c, double d, double e, double f)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8;
    InvokeHelper(39, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::Reserved40(double a, double b, double c, double d, double e, LPCSTR f)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR;
    InvokeHelper(40, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::Reserved41(long a, const double* b, double c, double d, long e, long f)
{
    static const BYTE params[] = VTS_I4 VTS_PR8 VTS_R8 VTS_R8 VTS_I4 VTS_I4;
    // Here the VTS_PR8 pointer is a by-reference double placed between plain values; the two
    // trailing longs go as VTS_I4.
    InvokeHelper(41, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::Reserved42(long a, const double* b, double c, double d, long e, long f, LPCSTR g, double h, double i)
{
    static const BYTE params[] = VTS_I4 VTS_PR8 VTS_R8 VTS_R8 VTS_I4 VTS_I4 VTS_BSTR VTS_R8 VTS_R8;
    InvokeHelper(42, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g, h, i);
}

void CVistrel2D::Reserved43(BOOL a, long b)
{
    static const BYTE params[] = VTS_BOOL VTS_I4;
    InvokeHelper(43, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

void CVistrel2D::Reserved44(LPCSTR a)
{
    static const BYTE params[] = VTS_BSTR;
    InvokeHelper(44, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::DrawArrowLine(double x, double y, double dx, double dy, double headSize, double form, double extra, BOOL bFlag)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BOOL;
    // Seven doubles, then the BOOL last as VTS_BOOL.
    InvokeHelper(45, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, dx, dy, headSize, form, extra, bFlag);
}

void CVistrel2D::Reserved46(long a, const double* b, double c, double d, long e)
{
    static const BYTE params[] = VTS_I4 VTS_PR8 VTS_R8 VTS_R8 VTS_I4;
    InvokeHelper(46, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e);
}

long CVistrel2D::Reserved47(double a)
{
    static const BYTE params[] = VTS_R8;
    long result = 0;
    // VT_I4 makes InvokeHelper store the control's 32-bit answer in result.
    InvokeHelper(47, DISPATCH_METHOD, VT_I4, &result, params, a);
    return result;
}

void CVistrel2D::Reserved48(double a, long* b)
{
    static const BYTE params[] = VTS_R8 VTS_PI4;
    // VTS_PI4 sends the long pointer by reference (VT_I4 | VT_BYREF), so the control can write
    // into *b.
    InvokeHelper(48, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

void CVistrel2D::Reserved49()
{
    InvokeHelper(49, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CVistrel2D::Reserved50(double a, long b, const double* c, const double* d)
{
    static const BYTE params[] = VTS_R8 VTS_I4 VTS_PR8 VTS_PR8;
    InvokeHelper(50, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

void CVistrel2D::GetWorldWindow(double* pxMin, double* pyMin, double* pxMax, double* pyMax)
{
    static const BYTE params[] = VTS_PR8 VTS_PR8 VTS_PR8 VTS_PR8;
    // The control writes the world window through these four by-reference doubles, so each pointer
    // must point to a double the caller holds for the duration of the call.
    InvokeHelper(51, DISPATCH_METHOD, VT_EMPTY, nullptr, params, pxMin, pyMin, pxMax, pyMax);
}

void CVistrel2D::Reserved52(BOOL a)
{
    static const BYTE params[] = VTS_BOOL;
    InvokeHelper(52, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::AddMenuItem(LPCSTR lpszText, long nId, BOOL bEnabled, BOOL bChecked)
{
    static const BYTE params[] = VTS_BSTR VTS_I4 VTS_BOOL VTS_BOOL;
    // The text goes as a BSTR, the id as VTS_I4, and both flags as VTS_BOOL.
    InvokeHelper(53, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszText, nId, bEnabled, bChecked);
}

void CVistrel2D::Reserved54(BOOL a, BOOL b, LPCSTR c, BOOL d, LPCSTR e)
{
    static const BYTE params[] = VTS_BOOL VTS_BOOL VTS_BSTR VTS_BOOL VTS_BSTR;
    InvokeHelper(54, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e);
}

void CVistrel2D::ZoomExtent()
{
    // Same call shape as Clear and Refresh.
    InvokeHelper(55, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CVistrel2D::Reserved56(LPCSTR a)
{
    static const BYTE params[] = VTS_BSTR;
    InvokeHelper(56, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel2D::Reserved57(double a, double b, double c, double d, double e, LPCSTR f)
{
    static const BYTE params[] = VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_R8 VTS_BSTR;
    InvokeHelper(57, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel2D::AboutBox()
{
    // DISPID_ABOUTBOX is the standard dispatch id from olectl.h rather than one of the numbered
    // ids, which is why that header is included.
    InvokeHelper(DISPID_ABOUTBOX, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}
