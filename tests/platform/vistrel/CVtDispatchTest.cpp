// Checking of dispatch calls against a control's method table: unknown ids, property access,
// wrong counts and types, named arguments and missing arrays; the call list.
#include "CVt2DDispatch.h"

#include <oleauto.h>

#include <cmath>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

namespace {

// The 2D dispatch without a window or file.
class CTestGraph : public CVt2DDispatch
{
protected:
    // Throws instead of writing, so SaveAsEmf (id 38) always fails with this text.
    void OnSaveAsEmf(const std::string&) override { throw CVtError("Datei nicht geschrieben."); }
};

// Only the type is set. These tests check types and counts, so no value is needed unless one is
// assigned afterwards.
VARIANT Arg(VARTYPE vt)
{
    VARIANT v;
    ::VariantInit(&v);
    v.vt = vt;
    return v;
}

}  // namespace

TEST(CVtDispatchTest, RefusesCallsThatDoNotFitTheTable)
{
    CTestGraph graph;
    VARIANT args[4] = { Arg(VT_R8), Arg(VT_R8), Arg(VT_R8), Arg(VT_R8) };
    // Four positional arguments and no named ones.
    DISPPARAMS params = { args, nullptr, 4, 0 };
    struct Case
    {
        DISPID id;
        WORD flags;
        UINT nArgs;
        HRESULT hr;
        const char* why;
    };
    // Id 3 is DrawLine, which takes four doubles. Id 1 takes fewer than four, and id 21 takes two
    // longs.
    const Case cases[] = {
        { 3, DISPATCH_METHOD, 4, S_OK, "DrawLine with four doubles" },
        { 99, DISPATCH_METHOD, 4, DISP_E_MEMBERNOTFOUND, "unknown id" },
        { 3, DISPATCH_PROPERTYGET, 4, DISP_E_MEMBERNOTFOUND, "not a method call" },
        { 3, DISPATCH_METHOD, 3, DISP_E_BADPARAMCOUNT, "too few" },
        { 1, DISPATCH_METHOD, 4, DISP_E_BADPARAMCOUNT, "too many" },
        { 21, DISPATCH_METHOD, 2, DISP_E_TYPEMISMATCH, "doubles for longs" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        params.cArgs = c.nArgs;
        // Dispatch arguments run last to first, so a shorter list is taken from the array's end.
        // With 3 arguments, rgvarg starts at args + 1.
        params.rgvarg = args + (4 - c.nArgs);
        UINT nArgErr = 77;
        EXPECT_EQ(c.hr, graph.Invoke(c.id, IID_NULL, 0, c.flags, &params, nullptr, nullptr, &nArgErr));
    }
    DISPID named = 0;
    DISPPARAMS withNames = { args, &named, 4, 1 };
    // A named argument is refused even when the count is right.
    EXPECT_EQ(DISP_E_NONAMEDARGS, graph.Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &withNames, nullptr, nullptr, nullptr));
    // Refused calls never reach the call list.
    EXPECT_EQ(1u, graph.Calls().size()) << "only the good call is listed";
}

TEST(CVtDispatchTest, PolygonWithoutArraysIsRefusedAndEmptyOneAccepted)
{
    CTestGraph graph;
    VARIANT args[3] = { Arg(VT_BYREF | VT_R8), Arg(VT_BYREF | VT_R8), Arg(VT_I4) };   // last to first
    // args[2] is the first parameter, the point count. The two array pointers stay null.
    args[2].lVal = 3;
    DISPPARAMS params = { args, nullptr, 3, 0 };
    // A count of 3 with null arrays is refused with E_POINTER instead of reading the arrays.
    EXPECT_EQ(E_POINTER, graph.Invoke(5, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr));
    args[2].lVal = 0;
    // A count of 0 reads no array and is listed with empty brackets.
    EXPECT_EQ(S_OK, graph.Invoke(5, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr));
    EXPECT_EQ("DrawPolygon(0, [], [])", graph.Calls().back());
}

TEST(CVtDispatchTest, FailureOfAMethodIsTheDispatchExceptionWithItsText)
{
    CTestGraph graph;
    VARIANT file = Arg(VT_BSTR);
    file.bstrVal = ::SysAllocString(L"x.emf");
    DISPPARAMS params = { &file, nullptr, 1, 0 };
    EXCEPINFO info = {};
    // The CVtError from OnSaveAsEmf becomes DISP_E_EXCEPTION with its text in bstrDescription. The
    // call list line ends with " ! " and the same text.
    EXPECT_EQ(DISP_E_EXCEPTION, graph.Invoke(38, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, &info, nullptr));
    EXPECT_STREQ(L"Datei nicht geschrieben.", info.bstrDescription);
    EXPECT_EQ("SaveAsEmf(\"x.emf\") ! Datei nicht geschrieben.", graph.Calls().back());
    ::SysFreeString(info.bstrDescription);
    ::SysFreeString(info.bstrSource);
    ::SysFreeString(file.bstrVal);
}

TEST(CVtDispatchTest, NamesOfMethodsAndNumbers)
{
    CTestGraph graph;
    LPOLESTR names[] = { const_cast<LPOLESTR>(L"drawline") };
    DISPID id = 0;
    // The lowercase name finds DrawLine's id 3.
    EXPECT_EQ(S_OK, graph.GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    EXPECT_EQ(3, id);
    // Numbers are written in their shortest form: 0.1 and -1e+300. A float 0.1 is also written
    // 0.1, without the extra digits of its double widening, and NaN is written nan.
    EXPECT_EQ("0.1", CVtCall::FormatNumber(0.1));
    EXPECT_EQ("-1e+300", CVtCall::FormatNumber(-1e300));
    EXPECT_EQ("0.1", CVtCall::FormatFloat(0.1f));
    EXPECT_EQ("nan", CVtCall::FormatNumber(NAN));
}

namespace {
// While set, every allocation of this program fails.
bool g_bFailAllocations = false;
}  // namespace

// Replaces the global operator new for the whole test program. A request of 0 bytes takes 1, so
// malloc returns a real block and not possibly null, which would throw.
void* operator new(size_t nSize)
{
    if (g_bFailAllocations)
        throw std::bad_alloc();
    void* p = std::malloc(nSize != 0 ? nSize : 1);
    if (p == nullptr)
        throw std::bad_alloc();
    return p;
}

// The deletes free what the replaced new took from malloc. The sized form is replaced too, since
// the compiler may call either.
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}

TEST(CVtDispatchTest, RunningOutOfMemoryFailsTheCallWithoutAnException)
{
    CTestGraph graph;
    VARIANT args[4] = { Arg(VT_R8), Arg(VT_R8), Arg(VT_R8), Arg(VT_R8) };
    DISPPARAMS params = { args, nullptr, 4, 0 };
    HRESULT hr = S_OK;
    bool bThrown = false;
    // Only the Invoke runs with failing allocations. The flag is cleared before the checks, which
    // allocate.
    g_bFailAllocations = true;
    try {
        hr = graph.Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
    } catch (...) {
        bThrown = true;
    }
    g_bFailAllocations = false;
    EXPECT_FALSE(bThrown) << "an exception left Invoke";
    // The bad_alloc must be turned into E_OUTOFMEMORY inside Invoke.
    EXPECT_EQ(E_OUTOFMEMORY, hr);
    // Memory back: the control works on.
    EXPECT_EQ(S_OK, graph.Invoke(3, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr));
}
