/*
 * Forwards each drawing request to the 3D graph control as one automation method call through
 * CWnd::InvokeHelper, keyed by a dispatch id from 1 to 45 or by DISPID_ABOUTBOX. Each method pairs
 * its argument list with a static VTS_ type string. InvokeHelper reads the variadic arguments by
 * that string alone, so the string's order and types must match the arguments exactly. Array
 * arguments go as VTS_PR4 or VTS_PR8, which passes only the address of the first element, so
 * counts and buffer sizes rest on the caller. Methods that answer a long request VT_I4 and return
 * it through a local preset to 0.
 */
#include "CVistrel3D.h"

#include <olectl.h>

#include "afxdisp.h"

// Gives the class a CRuntimeClass so MFC can construct it dynamically; it pairs with
// DECLARE_DYNCREATE in the header.
IMPLEMENT_DYNCREATE(CVistrel3D, CWnd)

BOOL CVistrel3D::Create(LPCSTR, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                        UINT nID, CCreateContext*)
{
    // The extended style is 0 and the context is unused; CreateEx returns FALSE when no window
    // class of that name is registered.
    return CreateEx(0, "Vistrel3D", lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

void CVistrel3D::UpdateScene()
{
    // With no parameter string, VT_EMPTY and a null result, nothing is passed and no answer is
    // read.
    InvokeHelper(1, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}

void CVistrel3D::DrawLineStrip(short n, const float* points)
{
    // The VTS_ macros are string literals that join into one byte string; static keeps a single
    // copy across calls.
    static const BYTE params[] = VTS_I2 VTS_PR4;
    // The short is promoted to int by the variadic call and read back as a 2-byte integer by
    // VTS_I2; points crosses as a reference to its first float.
    InvokeHelper(2, DISPATCH_METHOD, VT_EMPTY, nullptr, params, n, points);
}

void CVistrel3D::DrawPolygonPtr(short n, const float* points, BOOL bFilled)
{
    static const BYTE params[] = VTS_I2 VTS_PR4 VTS_BOOL;
    // InvokeHelper turns any nonzero BOOL into VARIANT_TRUE for the VTS_BOOL slot.
    InvokeHelper(3, DISPATCH_METHOD, VT_EMPTY, nullptr, params, n, points, bFilled);
}

void CVistrel3D::Reserved4(float* a, BOOL b, BOOL c)
{
    static const BYTE params[] = VTS_PR4 VTS_BOOL VTS_BOOL;
    InvokeHelper(4, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c);
}

long CVistrel3D::AddProfile(long n, const float* points)
{
    static const BYTE params[] = VTS_I4 VTS_PR4;
    long result = 0;
    // The id returned here is what Extrude takes as nStartProfile and nEndProfile.
    InvokeHelper(5, DISPATCH_METHOD, VT_I4, &result, params, n, points);
    return result;
}

void CVistrel3D::Extrude(const float* start, const float* end, long nStartProfile, long nEndProfile, float rotation)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_I4 VTS_I4 VTS_R4;
    // The variadic call promotes each float to double; VTS_R4 makes InvokeHelper narrow rotation
    // back to float, so the string and the argument must agree.
    InvokeHelper(6, DISPATCH_METHOD, VT_EMPTY, nullptr, params, start, end, nStartProfile, nEndProfile, rotation);
}

void CVistrel3D::SetWindowRect(short x, short y, short cx, short cy)
{
    static const BYTE params[] = VTS_I2 VTS_I2 VTS_I2 VTS_I2;
    // All four values are 2-byte integers, so sizes beyond 32767 pixels do not fit.
    InvokeHelper(7, DISPATCH_METHOD, VT_EMPTY, nullptr, params, x, y, cx, cy);
}

void CVistrel3D::Reserved8(short a)
{
    static const BYTE params[] = VTS_I2;
    InvokeHelper(8, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a);
}

void CVistrel3D::Reserved9(float* a, LPCSTR b)
{
    // VTS_BSTR takes the narrow string here, and InvokeHelper converts it to a BSTR for the call.
    static const BYTE params[] = VTS_PR4 VTS_BSTR;
    InvokeHelper(9, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

void CVistrel3D::Reserved10(long a, float* b, long c, float d)
{
    static const BYTE params[] = VTS_I4 VTS_PR4 VTS_I4 VTS_R4;
    InvokeHelper(10, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

void CVistrel3D::DrawQuad(const float* p1, const float* p2, const float* p3, const float* p4, BOOL bFlag)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_BOOL;
    InvokeHelper(11, DISPATCH_METHOD, VT_EMPTY, nullptr, params, p1, p2, p3, p4, bFlag);
}

void CVistrel3D::SetBackground(long colour)
{
    static const BYTE params[] = VTS_I4;
    InvokeHelper(12, DISPATCH_METHOD, VT_EMPTY, nullptr, params, colour);
}

void CVistrel3D::DrawText(const float* position, const float* direction, float height, float referenceSize, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_R4 VTS_R4 VTS_BSTR;
    InvokeHelper(13, DISPATCH_METHOD, VT_EMPTY, nullptr, params, position, direction, height, referenceSize, lpszText);
}

void CVistrel3D::DrawLineLoad(const float* p1, const float* p2, const float* direction, float size, float length1, float length2, long nKind, LPCSTR lpszText1, LPCSTR lpszText2)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_PR4 VTS_R4 VTS_R4 VTS_R4 VTS_I4 VTS_BSTR VTS_BSTR;
    // Nine arguments follow the order of the string: three point addresses, three floats, the kind
    // as a long, then two strings.
    InvokeHelper(14, DISPATCH_METHOD, VT_EMPTY, nullptr, params, p1, p2, direction, size, length1, length2, nKind, lpszText1, lpszText2);
}

void CVistrel3D::DrawLoadArrows(long n, const float* points, const float* direction, float size, const float* lengths, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_I4 VTS_PR4 VTS_PR4 VTS_R4 VTS_PR4 VTS_BSTR;
    // Both points and lengths pass as bare addresses, so nothing here checks that either array
    // holds n entries.
    InvokeHelper(15, DISPATCH_METHOD, VT_EMPTY, nullptr, params, n, points, direction, size, lengths, lpszText);
}

void CVistrel3D::SetStyle(long colour, BOOL bReflective, LPCSTR lpszFont, short nFontSize, float textHeight)
{
    static const BYTE params[] = VTS_I4 VTS_BOOL VTS_BSTR VTS_I2 VTS_R4;
    // The colour goes as a plain long, so its high byte reaches the control unchanged.
    InvokeHelper(16, DISPATCH_METHOD, VT_EMPTY, nullptr, params, colour, bReflective, lpszFont, nFontSize, textHeight);
}

void CVistrel3D::DrawLabel(const float* position, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_PR4 VTS_BSTR;
    InvokeHelper(17, DISPATCH_METHOD, VT_EMPTY, nullptr, params, position, lpszText);
}

void CVistrel3D::DrawDimension(const float* p1, const float* p2, const float* p3, const float* p4, LPCSTR lpszText)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_BSTR;
    InvokeHelper(18, DISPATCH_METHOD, VT_EMPTY, nullptr, params, p1, p2, p3, p4, lpszText);
}

void CVistrel3D::Reserved19(long a, BOOL b, short c, float d)
{
    static const BYTE params[] = VTS_I4 VTS_BOOL VTS_I2 VTS_R4;
    InvokeHelper(19, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

void CVistrel3D::Reserved20(short a, LPCSTR b)
{
    static const BYTE params[] = VTS_I2 VTS_BSTR;
    InvokeHelper(20, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

void CVistrel3D::Reserved21(float* a, float* b, float c, LPCSTR d, LPCSTR e, LPCSTR f)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_R4 VTS_BSTR VTS_BSTR VTS_BSTR;
    InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel3D::DrawDirectionMarker(const float* point, const float* v, const float* w, float size, BOOL bFlag)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_PR4 VTS_R4 VTS_BOOL;
    InvokeHelper(22, DISPATCH_METHOD, VT_EMPTY, nullptr, params, point, v, w, size, bFlag);
}

void CVistrel3D::ShowAxes(BOOL bAxes, BOOL bAxisCross, BOOL bLabels)
{
    static const BYTE params[] = VTS_BOOL VTS_BOOL VTS_BOOL;
    InvokeHelper(23, DISPATCH_METHOD, VT_EMPTY, nullptr, params, bAxes, bAxisCross, bLabels);
}

void CVistrel3D::Reserved24(long a, float* b, long* c, float* d)
{
    static const BYTE params[] = VTS_I4 VTS_PR4 VTS_PI4 VTS_PR4;
    // VTS_PI4 passes the long's address rather than its value.
    InvokeHelper(24, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

void CVistrel3D::Reserved25(long a, long* b, float* c, BOOL d)
{
    static const BYTE params[] = VTS_I4 VTS_PI4 VTS_PR4 VTS_BOOL;
    InvokeHelper(25, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

long CVistrel3D::Reserved26(long a, long* b, float* c)
{
    static const BYTE params[] = VTS_I4 VTS_PI4 VTS_PR4;
    long result = 0;
    InvokeHelper(26, DISPATCH_METHOD, VT_I4, &result, params, a, b, c);
    return result;
}

void CVistrel3D::Reserved27(long a, float* b, float c, float d, long e, long f)
{
    static const BYTE params[] = VTS_I4 VTS_PR4 VTS_R4 VTS_R4 VTS_I4 VTS_I4;
    InvokeHelper(27, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f);
}

void CVistrel3D::Reserved28(long a, const double* b, double c, double d, long e, long f, LPCSTR g, double h)
{
    static const BYTE params[] = VTS_I4 VTS_PR8 VTS_R8 VTS_R8 VTS_I4 VTS_I4 VTS_BSTR VTS_R8;
    // Unlike the other calls, this one uses 8-byte doubles, VTS_PR8 and VTS_R8, for its array and
    // numbers.
    InvokeHelper(28, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e, f, g, h);
}

void CVistrel3D::Reserved29(float* a, LPCSTR b, BOOL c)
{
    static const BYTE params[] = VTS_PR4 VTS_BSTR VTS_BOOL;
    InvokeHelper(29, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c);
}

long CVistrel3D::GetViewStateSize()
{
    long result = 0;
    // Call this before GetViewState or SetViewState to size their buffers.
    InvokeHelper(30, DISPATCH_METHOD, VT_I4, &result, nullptr);
    return result;
}

void CVistrel3D::GetViewState(float* pState)
{
    static const BYTE params[] = VTS_PR4;
    // Only the buffer's address crosses the call, so its length is not checked here.
    InvokeHelper(31, DISPATCH_METHOD, VT_EMPTY, nullptr, params, pState);
}

void CVistrel3D::SetViewState(const float* pState)
{
    static const BYTE params[] = VTS_PR4;
    InvokeHelper(32, DISPATCH_METHOD, VT_EMPTY, nullptr, params, pState);
}

void CVistrel3D::SaveAsBitmap(LPCSTR lpszFile)
{
    static const BYTE params[] = VTS_BSTR;
    // Like every string argument, the path goes as VTS_BSTR and is converted for the call.
    InvokeHelper(33, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszFile);
}

void CVistrel3D::Reserved34(float* a, float* b, float* c, float* d, BOOL e)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_PR4 VTS_PR4 VTS_BOOL;
    InvokeHelper(34, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e);
}

void CVistrel3D::Reserved35(long a, BOOL b, BOOL c)
{
    static const BYTE params[] = VTS_I4 VTS_BOOL VTS_BOOL;
    InvokeHelper(35, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c);
}

void CVistrel3D::AddMenuItem(LPCSTR lpszText, long nId, BOOL bEnabled, BOOL bChecked)
{
    static const BYTE params[] = VTS_BSTR VTS_I4 VTS_BOOL VTS_BOOL;
    InvokeHelper(36, DISPATCH_METHOD, VT_EMPTY, nullptr, params, lpszText, nId, bEnabled, bChecked);
}

void CVistrel3D::Reserved37(float* a, float* b, float c, float d)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_R4 VTS_R4;
    InvokeHelper(37, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d);
}

void CVistrel3D::SetAxisLabels(BOOL bShow, LPCSTR lpszX, LPCSTR lpszY, LPCSTR lpszZ)
{
    static const BYTE params[] = VTS_BOOL VTS_BSTR VTS_BSTR VTS_BSTR;
    // The BOOL comes first in both the string and the argument list, ahead of the three captions.
    InvokeHelper(38, DISPATCH_METHOD, VT_EMPTY, nullptr, params, bShow, lpszX, lpszY, lpszZ);
}

long CVistrel3D::Triangulate(long n, const float* points)
{
    static const BYTE params[] = VTS_I4 VTS_PR4;
    long result = 0;
    // GetTriangles should get a buffer of at least this many floats, because nothing here bounds
    // the copy.
    InvokeHelper(39, DISPATCH_METHOD, VT_I4, &result, params, n, points);
    return result;
}

long CVistrel3D::GetTriangles(float* pTriangles)
{
    static const BYTE params[] = VTS_PR4;
    long result = 0;
    InvokeHelper(40, DISPATCH_METHOD, VT_I4, &result, params, pTriangles);
    return result;
}

void CVistrel3D::Reserved41(float* a, float* b, float c, LPCSTR d, BOOL e)
{
    static const BYTE params[] = VTS_PR4 VTS_PR4 VTS_R4 VTS_BSTR VTS_BOOL;
    InvokeHelper(41, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b, c, d, e);
}

void CVistrel3D::Reserved42(long a, long b)
{
    static const BYTE params[] = VTS_I4 VTS_I4;
    InvokeHelper(42, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

long CVistrel3D::Reserved43(long* a)
{
    static const BYTE params[] = VTS_PI4;
    long result = 0;
    // Returns the VT_I4 answer and passes the address of a as VTS_PI4.
    InvokeHelper(43, DISPATCH_METHOD, VT_I4, &result, params, a);
    return result;
}

void CVistrel3D::Reserved44(long a, long* b)
{
    static const BYTE params[] = VTS_I4 VTS_PI4;
    InvokeHelper(44, DISPATCH_METHOD, VT_EMPTY, nullptr, params, a, b);
}

long CVistrel3D::Reserved45(long a)
{
    static const BYTE params[] = VTS_I4;
    long result = 0;
    InvokeHelper(45, DISPATCH_METHOD, VT_I4, &result, params, a);
    return result;
}

void CVistrel3D::AboutBox()
{
    // DISPID_ABOUTBOX comes from olectl.h and is the standard dispatch id of a control's about
    // box.
    InvokeHelper(DISPID_ABOUTBOX, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr);
}
